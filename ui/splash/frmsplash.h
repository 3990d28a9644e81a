// The splash window, where the program starts. Loading it runs Form_Load, which shows it, makes
// it top-most, brings up the main window beneath it and starts Timer1; Timer1's first tick
// unloads the splash window (and the timer with it), 2000 ms after Form_Load to the millisecond
// as far as the event loop allows. SetTopMostWindow asks the platform layer's stand-in for
// SetWindowPos to move a window into or out of the top-most band. Having no title bar, the
// window draws its own one-pixel dialog border.
#pragma once

#include <QWidget>

#include <cstdint>

class QTimer;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();

    // Returns SetWindowPos's result when asked for top-most, otherwise 0. Any error of its
    // steps comes back with "+modAPIStuff/SetTopMostWindow" after its source.
    std::int32_t SetTopMostWindow(const std::int32_t& hwnd, const bool& Topmost);

public slots:
    void Form_Load();
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* Timer1 = nullptr;
};
