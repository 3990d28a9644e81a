#include "ui/common/controls.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

QIcon programIcon()
{
    // Built once: every QIcon made from files decodes them anew, and Qt's pixmap cache would
    // keep each window's copies.
    static const QIcon icon = [] {
        QIcon built;
        // The sizes a title bar, task switcher or taskbar shows; the desktop's launchers take
        // the larger ones from the installed icon theme.
        for (int size : {16, 32, 48})
            built.addFile(QStringLiteral(":/icons/quillmark-%1.png").arg(size), QSize(size, size));
        return built;
    }();
    return icon;
}

QString MultiLineTextBox::text() const
{
    return toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void MultiLineTextBox::setText(const QString& text)
{
    setPlainText(text);
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    painter.drawItemText(captionArea(), Qt::AlignCenter | Qt::TextWordWrap, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}

QRect CaptionButton::captionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

LineControl::LineControl(const QColor& colour, Qt::PenStyle style, QWidget* parent)
    : QWidget(parent), colour_(colour), style_(style)
{
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(colour_, 0, style_));
    if (width() >= height())
        painter.drawLine(0, 0, width() - 1, 0);
    else
        painter.drawLine(0, 0, 0, height() - 1);
}

} // namespace ui
