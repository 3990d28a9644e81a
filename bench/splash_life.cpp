// How long the splash window stays up: 20 start-ups in one process, each timed from just before
// Form_Load until the splash window is hidden by its timer's tick, and from the end of Form_Load
// (when Timer1 starts) until then. Run it on a real X server: xvfb-run -a splash_life [RUNS].
#include "ui/main/frmmain.h"
#include "ui/splash/frmsplash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Records when the watched window is first hidden and ends that run's event loop; it returns
// false, so the hide itself goes ahead.
class HideWatch : public QObject {
public:
    HideWatch(const QElapsedTimer& clock, QEventLoop& loop) : clock_(clock), loop_(loop) {}
    double hiddenAt = -1; // ms

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // hiddenAt starts at -1, so only the first Hide is timed and any later one is ignored.
        if (event->type() == QEvent::Hide && hiddenAt < 0) {
            hiddenAt = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
            loop_.quit();
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
    QEventLoop& loop_;
};

void summarise(const char* what, std::vector<double> lives)
{
    std::sort(lives.begin(), lives.end());
    // Under 2000 ms counts as early and over 2020 ms as more than 20 ms late. The median is
    // lives[size / 2], so for 20 runs it is the 11th of the sorted lives.
    const auto early = std::count_if(lives.begin(), lives.end(), [](double ms) { return ms < 2000; });
    const auto late = std::count_if(lives.begin(), lives.end(), [](double ms) { return ms > 2020; });
    std::printf("%-44s min %8.2f  median %8.2f  max %8.2f ms; early %ld, over 20 ms late %ld of %zu\n",
                what, lives.front(), lives[lives.size() / 2], lives.back(), static_cast<long>(early),
                static_cast<long>(late), lives.size());
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    int noArguments = 1;
    QApplication application(noArguments, argv);
    // Without this, closing every window at the end of a run could make the application quit while
    // runs remain.
    application.setQuitOnLastWindowClosed(false);

    std::vector<double> fromFormLoad, fromTimerStart;
    for (int run = 0; run < runs; ++run) {
        QEventLoop loop;
        QElapsedTimer clock;
        HideWatch watch(clock, loop);
        // The factory is how the splash window makes the main window when its time is up.
        auto* splash = new frmSplash([]() -> QWidget* { return new frmMain; });
        splash->installEventFilter(&watch);

        clock.start();
        splash->Form_Load();
        const double loaded = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        splash->show();
        // Blocks until HideWatch sees the splash hidden.
        loop.exec();

        fromFormLoad.push_back(watch.hiddenAt);
        // Subtracting the Form_Load time gives the life counted from Timer1's start.
        fromTimerStart.push_back(watch.hiddenAt - loaded);
        std::printf("run %2d: Form_Load took %6.2f ms; hidden %8.2f ms after Form_Load began, "
                    "%8.2f ms after it ended\n",
                    run + 1, loaded, watch.hiddenAt, watch.hiddenAt - loaded);
        // Both the splash and any main window it made are closed, so each run starts with no
        // windows.
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QApplication::processEvents();
        // Deletions asked for with deleteLater are carried out here, before the next run begins.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    summarise("From the start of Form_Load to hidden:", fromFormLoad);
    summarise("From the end of Form_Load (Timer1 on) to hidden:", fromTimerStart);
    return 0;
}
