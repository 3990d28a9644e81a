/*
 * Turns a window's table of control rows into Qt widgets. make() picks a builder by kind; each
 * builder sets the widget's own look, and setColours() passes the text colour through readableOn()
 * against the resolved face. buildControls() walks the rows in order, resolves each container from
 * rows already built, converts twips to pixels, sets focus and accessibility, fits text, and
 * finally chains the collected tab stops by tab index. Colours given by role are resolved against
 * the palette at build time, and fonts pass through substitutions installed once on first use.
 */
#include "ui/common/design.h"

#include "ui/common/contrast.h"
#include "ui/common/controls.h"
#include "ui/common/placement.h"
#include "ui/common/fitting.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

namespace ui {
namespace {

constexpr double kTwipsPerPixel = 15.0;

void installFontSubstitutes()
{
    // The static initialiser runs once, so the substitutions are inserted only on the first
    // toQFont() call and later calls do nothing.
    static const bool installed = [] {
        // Each list is tried in order when the family asked for is missing.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        QFont::insertSubstitutions(QStringLiteral("Monotype Corsiva"),
                                   {QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
        return true;
    }();
    Q_UNUSED(installed);
}

// The face is resolved first so that the text colour is judged against the colour actually
// painted; both come from the widget's current palette, so role colours follow its scheme.
void setColours(QWidget& widget, QPalette::ColorRole foreground, Colour text,
                QPalette::ColorRole background, Colour fill)
{
    QPalette palette = widget.palette();
    const QColor face = toQColor(fill, palette);
    palette.setColor(foreground, readableOn(toQColor(text, palette), face));
    palette.setColor(background, face);
    widget.setPalette(palette);
}

QComboBox* makeEntryBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // Giving the box its text field makes it editable without building its drop-down list
    // before it is first opened, which setEditable() would.
    box->setLineEdit(new QLineEdit(box));
    // With NoInsert and no completer, typed text neither joins the list nor is completed from "1"
    // to "5".
    box->setInsertPolicy(QComboBox::NoInsert); // Enter never adds to the list
    box->setCompleter(nullptr);
    box->addItems({"1", "2", "3", "4", "5"});
    // Adding the first item selects it; clearing the index and the edit text makes the box start
    // empty instead of showing "1".
    box->setCurrentIndex(-1);
    box->clearEditText();
    return box;
}

QWidget* makeTextBlock(const Design& design, QWidget* parent)
{
    auto* box = new MultiLineTextBox(parent);
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setReadOnly(design.flags & ReadOnly);
    // A read-only block still lets its text be selected by mouse and keyboard, for copying.
    if (design.flags & ReadOnly)
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Alignment goes on the document's default option so it covers every paragraph, not only the
    // one holding the cursor.
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(design.align);
    box->document()->setDefaultTextOption(option);
    // Only TextBlock is made borderless; SunkenText keeps the text edit's default frame.
    if (design.kind == Kind::TextBlock)
        box->setFrameShape(QFrame::NoFrame);
    setColours(*box, QPalette::Text, design.colour, QPalette::Base, design.background);
    box->setText(QString::fromUtf8(design.text));
    return box;
}

QWidget* makeLabel(const Design& design, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(design.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // AlignTop keeps wrapped text at the top when the label's place is taller than its text.
    label->setAlignment(design.align | Qt::AlignTop);
    label->setAutoFillBackground(true);
    setColours(*label, QPalette::WindowText, design.colour, QPalette::Window, design.background);
    return label;
}

QWidget* makeResultBox(const Design& design, QWidget* parent)
{
    auto* box = new QLineEdit(QString::fromUtf8(design.text), parent);
    box->setFrame(false);
    box->setAlignment(design.align);
    box->setReadOnly(design.flags & ReadOnly);
    setColours(*box, QPalette::Text, design.colour, QPalette::Base, design.background);
    return box;
}

QWidget* makePanel(const Design& design, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken); // an etched 3D border
    panel->setAutoFillBackground(true);
    setColours(*panel, QPalette::WindowText, design.colour, QPalette::Window, design.background);
    return panel;
}

QWidget* make(const Design& design, QWidget* parent)
{
    switch (design.kind) {
    case Kind::EntryBox:
        return makeEntryBox(parent);
    case Kind::Button: {
        auto* button = new CaptionButton(QString::fromUtf8(design.text), parent);
        // Neither flag is set, so the button is not pressed by Enter as a default button.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case Kind::Label:
        return makeLabel(design, parent);
    case Kind::ResultBox:
        return makeResultBox(design, parent);
    case Kind::TextBlock:
    case Kind::SunkenText:
        return makeTextBlock(design, parent);
    case Kind::Panel:
        return makePanel(design, parent);
    case Kind::Line:
        // A line has no face of its own, so its colour is made readable on the parent's window
        // colour.
        return new LineControl(readableOn(toQColor(design.colour, parent->palette()),
                                          parent->palette().color(QPalette::Window)),
                               design.flags & Dotted ? Qt::DotLine : Qt::SolidLine, parent);
    case Kind::StatusBar: {
        auto* bar = new QStatusBar(parent);
        bar->setSizeGripEnabled(false);
        return bar;
    }
    case Kind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    }
    return nullptr;
}

// Label, Panel, Line, StatusBar and Picture return false here and are given NoFocus by
// buildControls().
bool takesFocus(Kind kind)
{
    return kind == Kind::EntryBox || kind == Kind::Button || kind == Kind::ResultBox
        || kind == Kind::TextBlock || kind == Kind::SunkenText;
}

// EntryBox, Panel, Line, StatusBar and Picture return false here, so their fonts are never fitted.
bool showsText(Kind kind)
{
    return kind == Kind::Button || kind == Kind::Label || kind == Kind::ResultBox
        || kind == Kind::TextBlock || kind == Kind::SunkenText;
}

} // namespace

// Role values map to palette roles, with kWindowBackground taking Base, the colour behind entry
// text. Any other value is unpacked as 0x00BBGGRR: kNavy, 0x00800000, gives red 0, green 0, blue
// 128.
QColor toQColor(Colour colour, const QPalette& scheme)
{
    switch (colour) {
    case kWindowBackground:
        return scheme.color(QPalette::Base);
    case kWindowText:
        return scheme.color(QPalette::WindowText);
    case kButtonFace:
        return scheme.color(QPalette::Button);
    case kButtonText:
        return scheme.color(QPalette::ButtonText);
    default:
        return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                      static_cast<int>((colour >> 16) & 0xFF));
    }
}

QFont toQFont(const FontDesign& design)
{
    installFontSubstitutes();
    QFont font(QString::fromUtf8(design.family));
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

// The background is resolved against the window's own palette; a design width of 4800 twips holds
// the window at 320 pixels.
void setUpWindow(QWidget& window, const WindowDesign& design)
{
    window.setObjectName(QString::fromUtf8(design.name));
    window.setWindowTitle(QString::fromUtf8(design.caption));
    window.setWindowIcon(programIcon());
    window.setFont(toQFont(kWindowFont));
    holdSize(window, QSize(toPixels(design.width), toPixels(design.height)));
    QPalette scheme = window.palette();
    scheme.setColor(QPalette::Window, toQColor(design.background, scheme));
    window.setPalette(scheme);
    window.setAutoFillBackground(true);
}

int toPixels(int twips)
{
    // lround rounds to the nearest pixel: 22 twips (1.47) give 1 pixel, 23 (1.53) give 2, and 7
    // give 0.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect toPixels(const Twips& twips)
{
    return QRect(toPixels(twips.left), toPixels(twips.top), toPixels(twips.width),
                 toPixels(twips.height));
}

std::vector<QWidget*> buildControls(QWidget& window, std::span<const Design> designs)
{
    std::vector<QWidget*> controls;
    // Holds only rows already built, so a container or buddy must appear in an earlier row; at()
    // throws std::out_of_range otherwise.
    std::map<std::string_view, QWidget*> byName;
    std::vector<std::pair<int, QWidget*>> tabStops;

    for (const Design& design : designs) {
        QWidget* parent = design.container ? byName.at(design.container) : &window;
        QWidget* control = make(design, parent);
        control->setObjectName(QString::fromUtf8(design.name));
        // The font is set before sizing and fitting so that sizeHint() and keepTextFitted()
        // measure the designed font.
        control->setFont(toQFont(design.font));

        QRect place = toPixels(design.at);
        // A horizontal line designed 2400 by 0 twips becomes 160 by 0 pixels and would draw
        // nothing; it is widened to 160 by 1.
        if (design.kind == Kind::Line)
            place.setSize(place.size().expandedTo(QSize(1, 1)));
        control->setGeometry(place);
        // AutoSize keeps the designed top-left corner and takes the width and height from the
        // control's text.
        if (design.flags & AutoSize)
            control->resize(control->sizeHint());
        if (showsText(design.kind))
            keepTextFitted(*control, design.flags & AutoSize);

        if (!takesFocus(design.kind))
            control->setFocusPolicy(Qt::NoFocus);
        else if (design.flags & NoTabStop)
            control->setFocusPolicy(Qt::ClickFocus);
        else
            tabStops.emplace_back(design.tabIndex, control);

        if (design.flags & Hidden)
            control->hide();
        if (design.accessible.name)
            control->setAccessibleName(QString::fromUtf8(design.accessible.name));
        if (design.accessible.description)
            control->setAccessibleDescription(QString::fromUtf8(design.accessible.description));
        if (design.accessible.buddy)
            static_cast<QLabel*>(control)->setBuddy(byName.at(design.accessible.buddy));
        controls.push_back(control);
        byName.emplace(design.name, control);
    }

    // stable_sort keeps table order among equal indices: rows with indices 2, 0, 2 chain as 0, the
    // first 2, then the second 2; an index of -1 sorts before 0.
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each pair links one stop to the next, so Tab moves through the sorted list in order.
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    return controls;
}

} // namespace ui
