// The desktop's way of keeping a window on top: into and out of the top-most band, for a real
// window found by its id, without moving or sizing it.
#include "platform/windowpos.h"
#include "tests/support/qtsupport.h"

#include <QTest>
#include <QWindow>

class WindowPosTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(openWindows().isEmpty()); }

    // keepOnTop returns true on success, and the effect is checked on both the widget's flags and
    // its native window handle's flags.
    void topMostAndBack()
    {
        QWidget window;
        window.setGeometry(40, 50, 300, 200);
        window.show();
        // This takes the desktop implementation directly rather than the current one, so any
        // replacement put in place elsewhere cannot answer instead.
        auto& positioner = platform::Seam<platform::WindowPositioner>::desktop();

        QVERIFY(positioner.keepOnTop(window.winId(), true));
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.isVisible());
        // The geometry must be exactly what was set before showing, so raising the window neither
        // moves nor resizes it.
        QCOMPARE(window.geometry(), QRect(40, 50, 300, 200));

        QVERIFY(positioner.keepOnTop(window.winId(), false));
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), QRect(40, 50, 300, 200));
    }

    void failsWithoutEffect_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("topLevel");
        // The second row passes a child control's native id: it is a real id, but not one of a
        // top-level window.
        QTest::newRow("no such window") << false << true;
        QTest::newRow("a control, not a window") << true << false;
    }

    void failsWithoutEffect()
    {
        QFETCH(bool, known);
        QFETCH(bool, topLevel);
        QWidget window;
        auto* control = new QWidget(&window);
        window.show();
        QWidget& target = topLevel ? window : *control;
        // An unknown id is formed by shifting the shown window's id, so no window is expected to
        // answer to it.
        const WId id = known ? target.winId() : window.winId() + 0x10000;

        // A failed request returns false and must leave the hint off both the target and its
        // top-level window.
        QVERIFY(!platform::Seam<platform::WindowPositioner>::desktop().keepOnTop(id, true));
        QVERIFY(!(target.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
    }
};

QTEST_MAIN(WindowPosTest)
#include "windowpos_test.moc"
