// Every text of every window reads at no less than 3:1 against what it is drawn on, measured on
// the drawn pixels, under the desktop theme of the run (see tests/CMakeLists.txt): Qt's own
// light look, or GTK's Adwaita, Adwaita dark and high-contrast themes. QUILLMARK_FACE says
// whether the theme's button face is light or dark, so that a run whose theme failed to load
// fails instead of passing for the wrong reason.
#include "ui/common/contrast.h"
#include "tests/support/platformdoubles.h"
#include "tests/support/scenes.h"

#include <QImage>

#include <map>

namespace {

constexpr double kLeastContrast = 3.0;

bool faceIsDark()
{
    return qEnvironmentVariable("QUILLMARK_FACE", QStringLiteral("light")) == "dark";
}

// Where a control draws its text, in its window's coordinates.
QRect textArea(const QWidget* control, const QWidget* window)
{
    QRect area = control->contentsRect();
    const QWidget* drawnOn = control;
    if (auto* button = dynamic_cast<const ui::CaptionButton*>(control))
        area = button->captionArea();
    if (auto* box = qobject_cast<const QTextEdit*>(control)) {
        drawnOn = box->viewport();
        area = drawnOn->rect();
    }
    return QRect(drawnOn->mapTo(window, area.topLeft()), area.size());
}

struct Measure {
    QColor background; // the colour most pixels of the area have
    QColor text;       // the pixel that stands out most from it
    double contrast;
};

Measure measure(const QImage& shot, const QRect& area)
{
    std::map<QRgb, int> seen;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++seen[shot.pixel(x, y)];
    QRgb background = seen.begin()->first;
    for (const auto& [colour, count] : seen)
        if (count > seen[background])
            background = colour;
    Measure found{QColor(background), QColor(background), 1.0};
    for (const auto& [colour, count] : seen) {
        const double contrast = ui::contrastRatio(QColor(colour), found.background);
        if (contrast > found.contrast)
            found = {found.background, QColor(colour), contrast};
    }
    return found;
}

} // namespace

class ThemeContrastTest : public QObject {
    Q_OBJECT

private:
    // The scenes are only built and read, never asked of the desktop, so one set of doubles
    // stands in for the whole run, in case a scene ever reaches a desktop service.
    PlatformDoubles doubles_;

private slots:

    void runsUnderTheExpectedTheme()
    {
        const QColor face = QApplication::palette().color(QPalette::Button);
        QCOMPARE(face.lightnessF() < 0.5, faceIsDark());
    }

    void everyTextReads_data() { addSceneRows(); }
    void everyTextReads()
    {
        QFETCH(Scene, scene);
        const auto window = showScene(scene);
        const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(qFuzzyCompare(window->grab().devicePixelRatio(), 1.0));
        QString lowest;
        double least = 21;
        for (const QWidget* control : textControls(*window)) {
            const Measure seen = measure(shot, textArea(control, window.get()));
            const QString what = QStringLiteral("%1 \"%2\": %3 on %4 at %5:1")
                                     .arg(control->objectName(), textOf(control).left(30),
                                          seen.text.name(), seen.background.name())
                                     .arg(seen.contrast, 0, 'f', 2);
            QVERIFY2(seen.contrast >= kLeastContrast, qPrintable(what));
            if (seen.contrast <= least) {
                least = seen.contrast;
                lowest = what;
            }
        }
        qInfo("lowest: %s", qPrintable(lowest));
    }

    // On a light face the designed colours are drawn exactly as designed.
    void designedColoursOnALightFace_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("colour");
        const QColor navy(0x00, 0x00, 0x80), red(Qt::red), blue(Qt::blue);
        QTest::newRow("warning, navy") << Scene::MainAtStart << "txtWarning" << navy;
        QTest::newRow("cluster score, navy") << Scene::MainCutOffReached << "txtI" << navy;
        QTest::newRow("total row label, red") << Scene::MainCutOffReached << "Label18" << red;
        QTest::newRow("total score, red") << Scene::MainCutOffReached << "txtTotal" << red;
        QTest::newRow("whole criterion, blue") << Scene::MainCutOffReached << "txtCriteriaTotal"
                                                << blue;
        QTest::newRow("cut-off reached, red") << Scene::MainCutOffReached << "txt50" << red;
        QTest::newRow("cut-off missed, blue") << Scene::MainCutOffMissed << "txt50" << blue;
    }
    void designedColoursOnALightFace()
    {
        if (faceIsDark())
            QSKIP("the face is dark");
        QFETCH(Scene, scene);
        QFETCH(QString, control);
        QFETCH(QColor, colour);
        const auto window = showScene(scene);
        const QWidget* found = findControl(window.get(), control);
        const auto role =
            qobject_cast<const QLabel*>(found) ? QPalette::WindowText : QPalette::Text;
        QCOMPARE(found->palette().color(role), colour);
    }
};

QTEST_MAIN(ThemeContrastTest)
#include "themecontrast_test.moc"
