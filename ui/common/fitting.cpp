#include "ui/common/fitting.h"

#include "ui/common/controls.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>

namespace ui {
namespace {

// Below this a substitute font would no longer read at a glance; a text that does not fit
// even so is drawn at this size and cut as it would be anyway.
constexpr double kSmallestPoints = 6.0;
constexpr double kPointStep = 0.25;

// Qt's line edits keep this many pixels clear at either side of their text.
constexpr int kLineEditSideMargin = 2;

bool fitsBox(const QFont& font, const QRect& box, int flags, const QString& text)
{
    const QRect needed = QFontMetrics(font).boundingRect(box, flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

bool labelFits(const QLabel& label, const QFont& font, bool sizedToText)
{
    QRect box = label.contentsRect().marginsRemoved(
        QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
    if (sizedToText) {
        // A label sized to its text may grow as far as its container's inner edge.
        const QWidget* container = label.parentWidget();
        const int right = container->contentsRect().right() - label.x();
        box.setWidth(right - box.left() + 1);
    }
    const int flags = static_cast<int>(label.alignment())
        | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return fitsBox(font, box, flags, label.text());
}

bool lineEditFits(const QLineEdit& box, const QFont& font)
{
    if (box.text().isEmpty())
        return true;
    const QRect area = box.contentsRect().marginsRemoved(box.textMargins());
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(box.text()) <= area.width() - 2 * kLineEditSideMargin
        && metrics.height() <= area.height();
}

bool textEditFits(const QTextEdit& box, const QFont& font)
{
    const QRect area = box.contentsRect();
    std::unique_ptr<QTextDocument> copy(box.document()->clone());
    copy->setDefaultFont(font);
    copy->setTextWidth(area.width());
    if (copy->idealWidth() > area.width())
        return false; // a word longer than the box is wide
    // A text ended by a line break has an empty last line; only lines with text must show,
    // each down to its baseline: the designed warning box, at its designed font, already
    // leaves the tails of its last line's letters on its lower edge.
    QTextBlock last = copy->lastBlock();
    while (last.isValid() && last.text().trimmed().isEmpty())
        last = last.previous();
    if (!last.isValid())
        return true;
    const QTextLine line = last.layout()->lineAt(last.layout()->lineCount() - 1);
    const qreal top = copy->documentLayout()->blockBoundingRect(last).top();
    return top + line.y() + line.ascent() <= area.height();
}

bool fits(const QWidget& control, const QFont& font, bool sizedToText)
{
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return labelFits(*label, font, sizedToText);
    if (auto* button = dynamic_cast<const CaptionButton*>(&control))
        return fitsBox(font, button->captionArea(), Qt::AlignCenter | Qt::TextWordWrap,
                       button->text());
    if (auto* box = qobject_cast<const QLineEdit*>(&control))
        return lineEditFits(*box, font);
    if (auto* box = qobject_cast<const QTextEdit*>(&control))
        return textEditFits(*box, font);
    return true;
}

// Remembers the control's designed font, so that a text that fits again after a change gets
// the designed size back.
class TextFitter : public QObject {
public:
    TextFitter(QWidget& control, bool sizedToText)
        : QObject(&control), control_(control), designed_(control.font()),
          sizedToText_(sizedToText)
    {
    }

    void fit()
    {
        QFont font = designed_;
        double points = designed_.pointSizeF();
        while (points - kPointStep >= kSmallestPoints && !fits(control_, font, sizedToText_)) {
            points -= kPointStep;
            font.setPointSizeF(points);
        }
        if (font != control_.font())
            control_.setFont(font);
        if (sizedToText_)
            control_.resize(control_.sizeHint());
    }

private:
    QWidget& control_;
    const QFont designed_;
    const bool sizedToText_;
};

// The windows are laid out for the family asked for and for the families of the same measure
// set up to stand in for it (design.cpp); texts need fitting only in some other family that the
// font matching found in their place.
bool inDesignedFamily(const QFont& font)
{
    const QString shown = QFontInfo(font).family();
    return shown == font.family() || QFont::substitutes(font.family()).contains(shown);
}

} // namespace

void keepTextFitted(QWidget& control, bool sizedToText)
{
    if (inDesignedFamily(control.font()))
        return;
    auto* fitter = new TextFitter(control, sizedToText);
    fitter->fit();
    if (auto* line = qobject_cast<QLineEdit*>(&control))
        QObject::connect(line, &QLineEdit::textChanged, fitter, &TextFitter::fit);
    else if (auto* lines = qobject_cast<QTextEdit*>(&control))
        QObject::connect(lines, &QTextEdit::textChanged, fitter, &TextFitter::fit);
}

} // namespace ui
