// The splash window, where the program starts. Loading it runs Form_Load, which shows it, makes
// it top-most, brings up the main window beneath it and starts Timer1; Timer1's first tick
// unloads the splash window (and the timer with it), 2000 ms after Form_Load to the millisecond
// as far as the event loop allows. The program's start says which window is the main window, by
// the function that loads it. SetTopMostWindow asks the platform layer to move a window into or
// out of the top-most band. Having no title bar, the window draws its own one-pixel dialog
// border.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QTimer;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // `loadMainWindow` creates the main window, not yet shown and owned by no one.
    explicit frmSplash(std::function<QWidget*()> loadMainWindow);

    // Returns 1 when asked for top-most and the window system was asked, otherwise 0. Any error
    // of its steps comes back with "+modAPIStuff/SetTopMostWindow" after its source.
    std::int32_t SetTopMostWindow(const WId& hwnd, const bool& Topmost);

public slots:
    void Form_Load();
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QWidget*()> loadMainWindow_;
    QTimer* Timer1 = nullptr;
};
