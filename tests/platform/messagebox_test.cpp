/*
 * Drives the desktop message box through platform::showMessage and inspects the real box from
 * inside it. whenModalOpens registers a callback that runs once the modal box appears. The
 * callback checks the caption, text, format, icon, modality, owner and the single OK button, then
 * clicks OK. Because the test expects showMessage to return only after the box closes, the seen
 * flag set inside the callback shows that the box opened before the call returned. Each data row
 * runs under its own style and owner combination, and cleanup requires every window to be closed
 * afterwards.
 */
#include "platform/messagebox.h"
#include "tests/support/qtsupport.h"

#include <QMessageBox>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

// As the styles of several Linux desktops do: a check mark on OK, a cross on Cancel.
class IconsOnButtonsStyle : public QProxyStyle {
public:
    // Answers 1 only for the hint asking whether dialog button boxes carry icons, so a standard OK
    // button would normally get one; every other hint is answered by the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, and fails if a box was left open.
    void cleanup() { QVERIFY(openWindows().isEmpty()); }

    void desktopBoxWaitsForOk_data()
    {
        QTest::addColumn<bool>("iconsOnButtons");
        QTest::addColumn<bool>("withOwner");
        QTest::newRow("the platform's style, no owner") << false << false;
        QTest::newRow("a style with icons on buttons, over its owner") << true << true;
    }

    // The desktop's box is modal, captioned "Quillmark", shows the prompt as it stands with one
    // plain OK button whatever the style, stands over its owner, and returns only once closed.
    void desktopBoxWaitsForOk()
    {
        QFETCH(bool, iconsOnButtons);
        QFETCH(bool, withOwner);
        // The style is restored by name because QApplication::setStyle takes ownership of the
        // style object it is given, so the earlier style object cannot be kept and handed back.
        const QString styleBefore = QApplication::style()->name();
        if (iconsOnButtons)
            QApplication::setStyle(new IconsOnButtonsStyle);
        const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(styleBefore); });
        // In the first row the owner is null, so the box must have no parent widget at all.
        std::unique_ptr<QWidget> owner(withOwner ? new QWidget : nullptr);
        bool seen = false;
        whenModalOpens([&](QWidget* modal) {
            // A failing QVERIFY or QCOMPARE returns early from the lambda; closing the box here
            // still lets showMessage return instead of waiting forever.
            const auto closeEvenOnFailure = qScopeGuard([modal] { modal->close(); });
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), "Quillmark");
            // The prompt holds an ampersand and tags; with PlainText format they must appear
            // literally rather than as markup.
            QCOMPARE(box->text(), "Scores & <b>items</b>");
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QCOMPARE(box->parentWidget(), owner.get());
            QCOMPARE(box->buttons().size(), 1);
            QAbstractButton* ok = box->buttons().first();
            QCOMPARE(box->standardButton(ok), QMessageBox::Ok);
            // The button must have no icon even when IconsOnButtonsStyle asks for icons on dialog
            // buttons.
            QVERIFY(ok->icon().isNull());
            seen = true;
            ok->click();
        });

        platform::showMessage(owner.get(), QStringLiteral("Scores & <b>items</b>"));

        // This fails if showMessage returned without the box ever opening modally.
        QVERIFY(seen);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "messagebox_test.moc"
