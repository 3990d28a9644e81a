// The program's three windows in every state in which a user reads them: the main window at
// start, with results that reach and that miss the cut-off (the two sentences of txt50, red and
// blue), and after Start Again; the credits window; the splash window. Tests that look at every
// text of every window walk these scenes.
#pragma once

#include "ui/credits/frmcredits.h"
#include "ui/main/frmmain.h"
#include "ui/splash/frmsplash.h"
#include "tests/support/qtsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <memory>

enum class Scene {
    MainAtStart,
    MainCutOffReached,
    MainCutOffMissed,
    MainStartedAgain,
    Credits,
    Splash,
};

inline void addSceneRows(bool otherWindows = true)
{
    QTest::addColumn<Scene>("scene");
    QTest::newRow("main window at start") << Scene::MainAtStart;
    QTest::newRow("main window, cut-off reached") << Scene::MainCutOffReached;
    QTest::newRow("main window, cut-off missed") << Scene::MainCutOffMissed;
    QTest::newRow("main window after Start Again") << Scene::MainStartedAgain;
    if (!otherWindows)
        return;
    QTest::newRow("credits window") << Scene::Credits;
    QTest::newRow("splash window") << Scene::Splash;
}

inline void computeAll(frmMain& window, const QString& rating)
{
    for (int item = 1; item <= 17; ++item)
        window.findChild<QComboBox*>(QStringLiteral("Combo%1").arg(item))->setEditText(rating);
    window.cmdCompute_Click();
}

// The window of `scene`, shown; the caller owns it. Needs the platform doubles in place.
inline std::unique_ptr<QWidget> showScene(Scene scene)
{
    std::unique_ptr<QWidget> window;
    switch (scene) {
    case Scene::Credits:
        window = std::make_unique<frmCredits>(nullptr);
        break;
    case Scene::Splash:
        // Only the splash window itself is looked at: its start-up sequence is not run.
        window = std::make_unique<frmSplash>([]() -> QWidget* { return nullptr; });
        break;
    default: {
        auto main = std::make_unique<frmMain>();
        if (scene == Scene::MainCutOffReached || scene == Scene::MainStartedAgain)
            computeAll(*main, QStringLiteral("3")); // a total of 51
        if (scene == Scene::MainCutOffMissed)
            computeAll(*main, QStringLiteral("1")); // a total of 17
        if (scene == Scene::MainStartedAgain)
            main->cmdNew_Click();
        window = std::move(main);
    }
    }
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not shown");
    return window;
}

// The window's controls that show a text the user reads, as they stand now: labels, buttons,
// text boxes and the entry boxes' text fields, visible and not empty.
inline QWidgetList textControls(const QWidget& window)
{
    QWidgetList found;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool showsText = qobject_cast<QLabel*>(control)
            || qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)
            || qobject_cast<QTextEdit*>(control);
        if (showsText && control->isVisibleTo(&window) && !textOf(control).isEmpty())
            found.append(control);
    }
    return found;
}
