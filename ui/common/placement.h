// Where a window goes on the screen and how it keeps its designed size. A window that fits the
// screen's available area is centred on it; a larger one is moved just far enough that its
// frame's top-left corner lies on the area, so its title bar and left edge can be reached.
// Where the desktop may resize any window (native Wayland), a window cannot insist on a fixed
// size: it takes its designed size as its least, and its designed form stays centred in it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The top-left corner of a window's frame, as QWidget::move() takes it.
QPoint centredPlace(const QRect& available, const QSize& window);

// Places the window on the primary screen's available area.
void placeOnScreen(QWidget& window);

// Keeps the window at `size`, or, where the desktop may resize it, at least at `size`.
void holdSize(QWidget& window, const QSize& size);

// Lets the window grow beyond `size` while the controls on it stay centred as one form.
void centreFormWhenGrown(QWidget& window, const QSize& size);

} // namespace ui
