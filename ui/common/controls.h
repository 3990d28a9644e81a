// What the windows share beyond their designs: the program's icon, and three controls that Qt
// has no exact match for: a multi-line text box whose text ends its lines with CR LF, a button
// whose caption wraps onto further lines at word breaks when wider than the button, and a
// straight line one pixel wide.
#pragma once

#include <QIcon>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

namespace ui {

// The chart picture of the main and credits windows, in the sizes a window shows; one icon,
// shared by every window.
QIcon programIcon();

// QTextEdit keeps lines as paragraphs and gives them back ended by LF; a text box's text ends
// each line with CR LF, as it was given.
class MultiLineTextBox : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText USER true)
public:
    using QTextEdit::QTextEdit;

    QString text() const;
    void setText(const QString& text);
};

class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // Where the caption is drawn: the button's face inside its bevel.
    QRect captionArea() const;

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
