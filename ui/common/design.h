// A window's controls as data. Each window lists its controls in one table, a row per control in
// creation order, giving the control's kind, its container, its place and size in twips
// (1/1440 inch, relative to the container's top-left corner), its tab index, its text and its
// look. buildControls() makes the Qt widgets from such a table, converting twips to pixels in
// this one place, and chains the window's tab order by tab index.
#pragma once

#include <QRect>

#include <cstdint>
#include <span>
#include <vector>

class QFont;
class QColor;
class QPalette;
class QWidget;

namespace ui {

// A colour as 0x00BBGGRR (red in the low byte), or one of the desktop's colours by role, which
// follow the user's colour scheme.
using Colour = std::uint32_t;
inline constexpr Colour kNavy = 0x00800000;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kGrey = 0x00808080;
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kWindowBackground = 0x80000005;
inline constexpr Colour kWindowText = 0x80000008;
inline constexpr Colour kButtonFace = 0x8000000F;
inline constexpr Colour kButtonText = 0x80000012;

QColor toQColor(Colour colour, const QPalette& scheme);

struct FontDesign {
    const char* family;
    double points;
    bool bold = false;
    bool italic = false;
};
inline constexpr FontDesign kWindowFont{"MS Sans Serif", 8.25};
inline constexpr FontDesign kBoldFont{"MS Sans Serif", 8.25, true};

// The font asked for; where a family is missing, a free family of the same measure stands in.
QFont toQFont(const FontDesign& design);

enum class Kind {
    EntryBox,   // editable drop-down box, list "1" to "5"
    Button,
    Label,      // opaque, word-wrapped static text
    ResultBox,  // single-line, centred, flat and borderless text box
    TextBlock,  // several lines, flat and borderless
    SunkenText, // several lines in the normal sunken border on the window background
    Panel,      // untitled group frame
    Line,       // one pixel wide, from the top-left to the bottom-right of its place
    StatusBar,
    Picture,    // picture box with a sunken border
};

enum Flag : unsigned {
    ReadOnly = 1,
    NoTabStop = 2, // takes the focus by mouse only
    Hidden = 4,
    Dotted = 8,    // a dotted line
    AutoSize = 16, // sized to its text
};

struct Twips {
    int left;
    int top;
    int width;
    int height;
};

// What assistive technology announces for a control that its own text does not say, and the
// control a label names.
struct Accessible {
    const char* name = nullptr;
    const char* description = nullptr;
    const char* buddy = nullptr;
};

struct Design {
    const char* name;
    Kind kind;
    const char* container; // the panel that holds the control, nullptr for the window
    Twips at;
    int tabIndex = -1;     // place in the window-wide tab order, -1 for none
    const char* text = "";
    FontDesign font = kWindowFont;
    Qt::Alignment align = Qt::AlignLeft;
    Colour colour = kButtonText;
    Colour background = kButtonFace;
    unsigned flags = 0;
    Accessible accessible = {};
};

// A window itself: its name, caption, client area in twips and background. Every window has
// the window font and the program's icon, and cannot be resized, unless the desktop may resize
// any window (see placement.h).
struct WindowDesign {
    const char* name;
    const char* caption;
    int width;
    int height;
    Colour background = kButtonFace;
};

void setUpWindow(QWidget& window, const WindowDesign& design);

// 15 twips make one pixel at 96 dots per inch; Qt scales pixels for denser screens.
int toPixels(int twips);
QRect toPixels(const Twips& twips);

// Creates the controls of `window` row by row and returns them in creation order.
std::vector<QWidget*> buildControls(QWidget& window, std::span<const Design> designs);

} // namespace ui
