// Placing a window on the screen's available area, and a window that grows around its form.
#include "ui/common/placement.h"

#include <QTest>
#include <QWidget>

#include <vector>

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    // Rows give the available area, the window size and the expected top left; e.g. 1280 by 1024
    // with 625 by 561 gives x = (1280 − 625) / 2 = 327 and y = (1024 − 561) / 2 = 231, with
    // integer division.
    void centredPlace_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("place");

        const QSize main(625, 561);
        QTest::newRow("fits: centred") << QRect(0, 0, 1280, 1024) << main << QPoint(327, 231);
        // The offset is added to the area's top: 32 + (992 − 561) / 2 = 247.
        QTest::newRow("fits below a top panel") << QRect(0, 32, 1280, 992) << main << QPoint(327, 247);
        QTest::newRow("splash on a short screen") << QRect(0, 0, 1024, 500) << QSize(526, 261)
                                                  << QPoint(249, 119);
        QTest::newRow("exactly fits") << QRect(0, 0, 625, 561) << main << QPoint(0, 0);
        // In a direction where the window is larger than the area, the place is the area's edge,
        // never negative; across it is still (1024 − 625) / 2 = 199.
        QTest::newRow("too short: top on the area, still centred across")
            << QRect(0, 0, 1024, 500) << main << QPoint(199, 0);
        QTest::newRow("too short, below a top panel") << QRect(0, 27, 910, 485) << main
                                                      << QPoint(142, 27);
        QTest::newRow("too narrow: left edge on the area, still centred down")
            << QRect(0, 0, 600, 768) << main << QPoint(0, 103);
        // Both sides too large, so the place is the second screen's own top left.
        QTest::newRow("too small both ways, on a second screen")
            << QRect(1280, 100, 600, 400) << main << QPoint(1280, 100);
    }

    void centredPlace()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, window);
        QFETCH(QPoint, place);
        QCOMPARE(ui::centredPlace(available, window), place);
    }

    void formStaysCentredInAGrownWindow_data()
    {
        // The shift is half the growth over the designed 625 by 561, taken from the last size
        // only: 1024 by 740 gives (399 / 2, 179 / 2) = (199, 89).
        QTest::addColumn<std::vector<QSize>>("sizes"); // resized to each in turn
        QTest::addColumn<QPoint>("shift");             // of the form at the last one

        QTest::newRow("grown both ways") << std::vector<QSize>{{900, 700}} << QPoint(137, 69);
        QTest::newRow("grown in width only") << std::vector<QSize>{{627, 561}} << QPoint(1, 0);
        QTest::newRow("grown twice") << std::vector<QSize>{{700, 600}, {1024, 740}}
                                     << QPoint(199, 89);
        QTest::newRow("back to the designed size") << std::vector<QSize>{{1024, 740}, {625, 561}}
                                                   << QPoint(0, 0);
        // A window smaller than the form gives no negative shift; the form stays at (0, 0).
        QTest::newRow("smaller than the form stays at its corner")
            << std::vector<QSize>{{800, 600}, {500, 400}} << QPoint(0, 0);
    }

    void formStaysCentredInAGrownWindow()
    {
        QFETCH(std::vector<QSize>, sizes);
        QFETCH(QPoint, shift);

        // Children are placed at their designed spots before centreFormWhenGrown is given the
        // designed size 625 by 561.
        QWidget window;
        window.resize(625, 561);
        auto* heading = new QWidget(&window);
        heading->setGeometry(63, 7, 358, 29);
        auto* panel = new QWidget(&window);
        panel->setGeometry(5, 290, 380, 152);
        auto* inPanel = new QWidget(panel);
        inPanel->setGeometry(10, 10, 50, 20);
        // A Qt::Dialog child is a window of its own, so it is expected to keep its geometry.
        auto* dialog = new QWidget(&window, Qt::Dialog);
        dialog->setGeometry(40, 40, 100, 100);
        ui::centreFormWhenGrown(window, QSize(625, 561));
        window.show();

        // Resizes happen after show, so each one arrives as a real resize of the shown window.
        for (const QSize& size : sizes)
            window.resize(size);

        QCOMPARE(heading->geometry(), QRect(63, 7, 358, 29).translated(shift));
        QCOMPARE(panel->geometry(), QRect(5, 290, 380, 152).translated(shift));
        // Only direct children move; a grandchild keeps its place inside its parent.
        QCOMPARE(inPanel->geometry(), QRect(10, 10, 50, 20));
        QCOMPARE(dialog->geometry(), QRect(40, 40, 100, 100));
    }

    void fixedWhereTheDesktopKeepsSizes()
    {
        QWidget window;
        // holdSize fixes the size by setting the minimum and the maximum to the same value.
        ui::holdSize(window, QSize(526, 261));
        QCOMPARE(window.minimumSize(), QSize(526, 261));
        QCOMPARE(window.maximumSize(), QSize(526, 261));
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
