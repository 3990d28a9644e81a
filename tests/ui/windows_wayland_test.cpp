// The main and credits windows as native Wayland windows, inside a compositor that
// wayland_test.py starts. The compositor maximises each, as the maximise button of Qt's own
// title bar asks, while the window (and the main window's status clock) repaints: what the
// window shows stays, entries and results included, and the designed form stays whole and
// centred in the larger window, and back in place when the window is restored.
#include "platform/session.h"
#include "ui/credits/frmcredits.h"
#include "ui/main/frmmain.h"
#include "ui/main/statusclock.h"
#include "tests/support/platformdoubles.h"
#include "tests/support/qtsupport.h"

#include <QGuiApplication>
#include <QMap>
#include <QStatusBar>
#include <QTest>

#include <memory>

class WindowsWaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

    void survivesAMaximise_data()
    {
        QTest::addColumn<bool>("credits");
        QTest::newRow("main window, filled in and computed") << false;
        QTest::newRow("credits window") << true;
    }

    void survivesAMaximise()
    {
        QFETCH(bool, credits);
        PlatformDoubles doubles;
        auto main = std::make_unique<frmMain>();
        std::unique_ptr<QWidget> owned;
        QWidget* window = main.get();
        if (credits) {
            owned = std::make_unique<frmCredits>(main.get());
            window = owned.get();
        } else {
            fillIn(*main);
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QSize designed = window->size();
        QMap<QWidget*, QRect> places;
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            places.insert(control, control->geometry());
        const QStringList shown = texts(*window);

        window->showMaximized();
        QTRY_VERIFY(window->width() > designed.width() && window->height() > designed.height());
        auto* clock = window->findChild<StatusClock*>();
        for (int frame = 0; frame < 10; ++frame) {
            if (clock)
                clock->refresh();
            window->repaint();
            QTest::qWait(100);
        }
        QCOMPARE(texts(*window), shown);
        const QPoint centring((window->width() - designed.width()) / 2,
                              (window->height() - designed.height()) / 2);
        for (auto place = places.cbegin(); place != places.cend(); ++place)
            QCOMPARE(place.key()->geometry(), place.value().translated(centring));

        window->showNormal();
        QTRY_COMPARE(window->size(), designed);
        for (auto place = places.cbegin(); place != places.cend(); ++place)
            QCOMPARE(place.key()->geometry(), place.value());
        QCOMPARE(texts(*window), shown);
        QVERIFY(doubles.messageBox.prompts.empty());
    }

private:
    static void fillIn(frmMain& window)
    {
        for (int item = 1; item <= 17; ++item)
            findControl<QComboBox>(&window, QStringLiteral("Combo%1").arg(item))
                ->setEditText(QString::number(item % 5 + 1));
        window.cmdCompute_Click();
    }

    static QStringList texts(const QWidget& window)
    {
        QStringList found;
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            // The status bar's date and time move on by themselves, at a minute's turn.
            if (!control->objectName().isEmpty() && !qobject_cast<QStatusBar*>(control->parent()))
                found << control->objectName() + "=" + textOf(control);
        }
        return found;
    }
};

// Ends the way the program does, past the Wayland connection's closing, which can hang.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    WindowsWaylandTest test;
    return platform::leaveSession(QTest::qExec(&test, argc, argv));
}

#include "windows_wayland_test.moc"
