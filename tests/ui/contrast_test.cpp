// How a designed colour is made readable on the face it is drawn on: kept where it reads as
// well as the designed red on light grey, otherwise moved in lightness only, just far enough.
#include "ui/common/contrast.h"

#include <QTest>

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void ratioOfKnownPairs_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black, either order")
            << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a colour on itself") << QColor(0x80, 0, 0) << QColor(0x80, 0, 0) << 1.0;
        QTest::newRow("red on the light face")
            << QColor(Qt::red) << QColor(0xef, 0xef, 0xef) << 3.48;
        QTest::newRow("navy on a dark face")
            << QColor(0, 0, 0x80) << QColor(0x32, 0x32, 0x32) << 1.25;
    }
    void ratioOfKnownPairs()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(std::round(ui::contrastRatio(a, b) * 100) / 100, ratio);
    }

    void readableOn_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<bool>("kept");
        const QColor light(0xef, 0xef, 0xef), dark(0x32, 0x32, 0x32), white(Qt::white);
        const QColor navy(0, 0, 0x80), red(Qt::red), blue(Qt::blue), grey(0x80, 0x80, 0x80);
        QTest::newRow("navy on the light face") << navy << light << true;
        QTest::newRow("red on the light face") << red << light << true;
        QTest::newRow("blue on the light face") << blue << light << true;
        QTest::newRow("grey line on the light face") << grey << light << true;
        QTest::newRow("navy on a dark face") << navy << dark << false;
        QTest::newRow("red on a dark face, above 3:1 but below the designed red")
            << red << dark << false;
        QTest::newRow("blue on a dark face") << blue << dark << false;
        QTest::newRow("grey line on a dark face") << grey << dark << false;
        QTest::newRow("a dark theme's light text on a white face") << QColor(0xf0, 0xf0, 0xf0)
                                                                    << white << false;
        QTest::newRow("red on a darker light face") << red << QColor(0xd4, 0xd0, 0xc8) << false;
    }
    void readableOn()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, face);
        QFETCH(bool, kept);
        const QColor shown = ui::readableOn(text, face);
        if (kept) {
            QCOMPARE(shown, text);
            return;
        }
        // Readable, yet no further from the designed colour than it takes.
        const double contrast = ui::contrastRatio(shown, face);
        QVERIFY2(contrast >= 4.5 && contrast < 4.7, qPrintable(QString::number(contrast)));
        // The same hue, so navy stays a blue and red a red.
        QCOMPARE(shown.toHsl().hslHue(), text.toHsl().hslHue());
        // Lightened on a dark face, darkened on a light one.
        QCOMPARE(shown.lightnessF() > text.lightnessF(), face.lightnessF() < 0.5);
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
