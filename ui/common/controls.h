// What the windows share beyond their designs: the program's icon, and two controls that Qt has
// no exact match for, a button whose caption wraps onto further lines at word breaks when wider
// than the button, and a straight line one pixel wide.
#pragma once

#include <QIcon>
#include <QPushButton>
#include <QWidget>

namespace ui {

// The chart picture of the main and credits windows, in the sizes a window shows.
QIcon programIcon();

class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class LineControl : public QWidget {
public:
    LineControl(const QColor& colour, Qt::PenStyle style, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    Qt::PenStyle style_;
};

} // namespace ui
