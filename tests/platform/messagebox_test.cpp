#include "platform/messagebox.h"
#include "support/qtsupport.h"

#include <QMessageBox>
#include <QTest>

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(openWindows().isEmpty()); }

    // The desktop's box is modal, captioned "Quillmark", shows the prompt as it stands with one
    // OK button, and show() returns only once it is closed.
    void desktopBoxWaitsForOk()
    {
        bool seen = false;
        whenModalOpens([&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), "Quillmark");
            QCOMPARE(box->text(), "Scores & <b>items</b>");
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
            seen = true;
            box->buttons().first()->click();
        });

        platform::messageBox().show("Scores & <b>items</b>");

        QVERIFY(seen);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "messagebox_test.moc"
