// The desktop's stand-in for SetWindowPos: into and out of the top-most band, for a real
// window, without moving or sizing it.
#include "platform/windowpos.h"
#include "support/qtsupport.h"

#include <QTest>
#include <QWindow>

class WindowPosTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(openWindows().isEmpty()); }

    void topMostAndBack()
    {
        QWidget window;
        window.setGeometry(40, 50, 300, 200);
        window.show();
        const platform::WindowHandle handle = platform::windowHandle(window);
        auto& positioner = platform::windowPositioner();

        QVERIFY(positioner.setWindowPos(handle, platform::kTopMost, 0, 0, 0, 0, 3) != 0);
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), QRect(40, 50, 300, 200));

        QVERIFY(positioner.setWindowPos(handle, platform::kNotTopMost, 0, 0, 0, 0, 3) != 0);
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
    }

    void failsWithoutEffect_data()
    {
        QTest::addColumn<bool>("knownWindow");
        QTest::addColumn<int>("insertAfter");
        QTest::addColumn<unsigned>("flags");
        QTest::newRow("no such window") << false << -1 << 3u;
        QTest::newRow("would move it") << true << -1 << 1u;
        QTest::newRow("would size it") << true << -1 << 2u;
        QTest::newRow("another band") << true << 0 << 3u;
    }

    void failsWithoutEffect()
    {
        QFETCH(bool, knownWindow);
        QFETCH(int, insertAfter);
        QFETCH(unsigned, flags);
        QWidget window;
        window.show();
        const platform::WindowHandle handle = knownWindow ? platform::windowHandle(window) : 0x7fff0001;

        QCOMPARE(platform::windowPositioner().setWindowPos(handle, insertAfter, 0, 0, 0, 0, flags), 0);
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
    }
};

QTEST_MAIN(WindowPosTest)
#include "windowpos_test.moc"
