// The main window as a native Wayland window, inside a compositor that wayland_test.py starts.
// The compositor maximises it, as the maximise button of Qt's own title bar asks, while the
// window and its status clock repaint: the entries and results stay, and the designed form
// stays whole and centred in the larger window, and back in place when the window is restored.
#include "ui/main/frmmain.h"
#include "ui/main/statusclock.h"
#include "platform/session.h"
#include "support/platformdoubles.h"
#include "support/qtsupport.h"

#include <QGuiApplication>
#include <QMap>
#include <QTest>

class FrmMainWaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void entriesAndFormSurviveAMaximise()
    {
        PlatformDoubles doubles;
        frmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize designed = window.size();
        QMap<QWidget*, QRect> places;
        for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            places.insert(control, control->geometry());

        for (int item = 1; item <= 17; ++item)
            findControl<QComboBox>(&window, QStringLiteral("Combo%1").arg(item))
                ->setEditText(QString::number(item % 5 + 1));
        window.cmdCompute_Click();
        const QStringList shown = texts(window);
        QVERIFY(doubles.messageBox.prompts.empty());

        window.showMaximized();
        QTRY_VERIFY(window.width() > designed.width() && window.height() > designed.height());
        auto* clock = window.findChild<StatusClock*>();
        QVERIFY(clock);
        for (int frame = 0; frame < 10; ++frame) {
            clock->refresh();
            window.repaint();
            QTest::qWait(100);
        }
        QCOMPARE(texts(window), shown);
        const QPoint centring((window.width() - designed.width()) / 2,
                              (window.height() - designed.height()) / 2);
        for (auto place = places.cbegin(); place != places.cend(); ++place)
            QCOMPARE(place.key()->geometry(), place.value().translated(centring));

        window.showNormal();
        QTRY_COMPARE(window.size(), designed);
        for (auto place = places.cbegin(); place != places.cend(); ++place)
            QCOMPARE(place.key()->geometry(), place.value());
        QCOMPARE(texts(window), shown);
    }

private:
    static QStringList texts(const frmMain& window)
    {
        QStringList found;
        for (const QWidget* control : window.controls())
            found << control->objectName() + "=" + textOf(control);
        return found;
    }
};

// Ends the way the program does, past the Wayland connection's closing, which can hang.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FrmMainWaylandTest test;
    return platform::leaveSession(QTest::qExec(&test, argc, argv));
}
#include "frmmain_wayland_test.moc"
