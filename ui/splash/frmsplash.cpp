/*
 * Builds the splash window from a fixed design table: a white panel holding a logo picture and
 * calligraphic labels. The constructor only builds and places the window. Form_Load must be called
 * afterwards. It shows the splash window and keeps it on top, creates and shows the main window
 * through the supplied function, then starts Timer1. Timer1's tick closes the splash window, which
 * deletes itself and its timer.
 */
#include "ui/splash/frmsplash.h"

#include "platform/error.h"
#include "platform/windowpos.h"
#include "ui/common/design.h"
#include "ui/common/maker.h"
#include "ui/common/placement.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace {

using ui::Design;
using ui::Kind;

constexpr ui::FontDesign calligraphic(double points)
{
    return {"Monotype Corsiva", points, true, true};
}

// Every label sits in fraMainFrame with the same font face and colours. Labels differ only in
// name, position, point size, alignment, text and flags.
constexpr Design label(const char* name, ui::Twips at, double points, Qt::Alignment align,
                       const char* text, unsigned flags = 0)
{
    return {name, Kind::Label, "fraMainFrame", at, -1, text, calligraphic(points), align,
            ui::kButtonText, ui::kWhite, flags};
}

// Positions are in twips. The panel starts at 120,120 and is 7620 by 3615, so it ends at 7740 by
// 3735, inside the 7890 by 3915 window.
const Design kDesign[] = {
    {"fraMainFrame", Kind::Panel, nullptr, {120, 120, 7620, 3615}, -1, "", ui::kWindowFont,
     Qt::AlignLeft, ui::kButtonText, ui::kWhite},
    {"picLogo", Kind::Picture, "fraMainFrame", {945, 840, 2460, 2460}},
    label("Label2", {240, 240, 5415, 375}, 14.25, Qt::AlignLeft,
          "Software for the helping professions"),
    label("Label1", {4680, 480, 1785, 615}, 24, Qt::AlignHCenter, maker::kName),
    label("lblProductName", {3885, 1155, 3675, 450}, 18, Qt::AlignHCenter, "Quill", ui::AutoSize),
    label("Label3", {3885, 1755, 3675, 450}, 15.75, Qt::AlignHCenter, " mark"),
    label("lblCopyright", {4080, 2400, 3375, 495}, 14.25, Qt::AlignLeft,
          "\u00a9 2009 Veltrix Software"),
    label("lblCompanyName", {4200, 3000, 3135, 330}, 14.25, Qt::AlignLeft, maker::kHost,
          ui::AutoSize),
};

} // namespace

frmSplash::frmSplash(std::function<QWidget*()> loadMainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) // no title bar, no taskbar entry
    , loadMainWindow_(std::move(loadMainWindow))
{
    ui::setUpWindow(*this, {"frmSplash", "", 7890, 3915, ui::kWhite});
    setAttribute(Qt::WA_DeleteOnClose);
    // The program lives until its last window is unloaded, the splash window included.
    setAttribute(Qt::WA_QuitOnClose, true);

    ui::buildControls(*this, kDesign);
    // This lookup depends on kDesign still holding an entry named picLogo; otherwise findChild
    // returns null.
    findChild<QLabel*>(QStringLiteral("picLogo"))->setPixmap(QPixmap(QStringLiteral(":/logo.jpg")));

    // Parented to the window, so the timer is deleted along with it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    // A coarse timer may fire up to 5 % early or late; the splash window's two seconds are exact.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);

    ui::placeOnScreen(*this);
}

void frmSplash::Form_Load()
{
    show();
    // The result is ignored, but a platform failure throws, so Form_Load stops before the main
    // window is created.
    SetTopMostWindow(winId(), true);

    QWidget* main = loadMainWindow_();
    main->show();

    Timer1->start();
    Timer1->setInterval(2000);
}

void frmSplash::paintEvent(QPaintEvent*)
{
    // Frameless, the window would have no edge against a white desktop: a dialog border one
    // pixel wide, in the frame colour of the desktop's palette.
    QPainter painter(this);
    painter.setPen(QApplication::palette(this).color(QPalette::Dark));
    // Shrinking by one pixel keeps the right and bottom edges inside the widget. A 100 by 50
    // window gets a border from 0,0 to 99,49.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmSplash::Timer1_Timer()
{
    close();
}

std::int32_t frmSplash::SetTopMostWindow(const WId& hwnd, const bool& Topmost)
{
    try {
        const bool asked = platform::keepOnTop(hwnd, Topmost);
        // Asking to leave the top-most band always returns 0, even when it succeeds.
        return Topmost && asked ? 1 : 0;
    } catch (...) {
        // Rethrows with the same number and description, adding this function's location to the
        // source.
        const platform::Error trapped = platform::currentError();
        throw platform::Error(trapped.number(), trapped.source() + "+modAPIStuff/SetTopMostWindow",
                              trapped.description());
    }
}
