/*
 * Builds the credits window from a constant design table and wires its six link buttons to
 * handlers that each pass one fixed web address to the desktop shell, leaving the window open.
 * Captions and citation texts are assembled at startup from the maker constants, and the table
 * keeps pointers into those strings, so they are defined above it and live as long as the program.
 * The constructor creates every control first and then finds the buttons by the names the table
 * gives them. Escape is swallowed, and showing the window skips the dialog's placement over its
 * owner.
 */
#include "ui/credits/frmcredits.h"

#include "platform/shell.h"
#include "ui/common/design.h"
#include "ui/common/maker.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

#include <string>
#include <string_view>

namespace {

using ui::Design;
using ui::Kind;

// Each site constant is handed unchanged to openWebAddress by exactly one button handler below.
constexpr const char* kNcptsdSite = "https://www.ptsd.va.gov";
constexpr const char* kAstssSite = "https://www.astss.org.au";
constexpr const char* kIstssSite = "https://istss.org";
// The Australian Centre for Posttraumatic Mental Health now goes by this name. The address has
// no scheme; the desktop shell still opens it as a web address.
constexpr const char* kAcpmhSite = "www.phoenixaustralia.org";
// A forwarding page on the maker's site, so the Victims' Web can move without a new release; the
// final slash belongs to the address.
const std::string kVictimsSite = std::string(maker::kWebSite) + "/victims/redirect.html/";

// Built at startup; kDesign keeps only its c_str() pointer, which stays valid because this const
// string is never changed and lives until the program ends.
const std::string kMakerButton =
    std::string("Visit ") + maker::kName + " Website For More Software";

const std::string kSoftwareCitation = std::string("Ashdown, R. (2009). ") + maker::kSoftware
    + ": Quillmark.\r\n" + maker::kHost;

constexpr const char* kChecklistCitation =
    "Weathers, F. W., Huska, J. A., & Keane, T. M. (1991). The PTSD Checklist Military Version "
    "(PCL-M). Boston, Mass: National Center for PTSD.\r\n";

constexpr const char* kOrganisations =
    "Visit the Australian (ASTSS) or International (ISTSS) Society for Traumatic Stress Studies "
    "(ISTSS), the Australian Centre for Posttraumatic Mental Health (ACPMH), or the Victims' Web.";

// Broken by hand so that each line fits the box at the window font; the box has no scroll bars.
const std::string kTermsOfUse = std::string(
    "I. Summary\r\n"
    "Quillmark is provided as is and free of charge. You may use it, copy it and pass it on to \r\n"
    "others, as long as the program is passed on whole and every credit shown in it stays in place.\r\n"
    "Please tell the maker about any fault you find in it, so that it can be put right for all.\r\n"
    "\r\n"
    "II. Limitations\r\n"
    "The terms below set out what the maker of this software promises and what it does not.\r\n"
    "II. a. Good Faith\r\n"
    "This software was written in good faith. On request, its source code may be shown to a \r\n"
    "trusted organisation, such as a university, for review under limits agreed beforehand.\r\n"
    "II. b. Warranty\r\n"
    "No code has been placed in this software to cause harm to your computer or your data, \r\n"
    "and it holds no spyware or other hidden programs of any kind. No other warranty is given.\r\n"
    "II.c. Liability\r\n"
    "You use this software at your own risk. No liability is accepted for any damage or loss, \r\n"
    "direct or indirect, that arises from using this software or from being unable to use it, \r\n"
    "however that damage or loss was caused.\r\n"
    "II.d. Use of application in whole\r\n"
    "Only the application as a whole may be used. Its parts, such as its code, its pictures and \r\n"
    "its texts, may not be taken out of it and used on their own or built into other programs.\r\n"
    "\r\n"
    "Copyright (C) 2009 ") + maker::kSoftware + "\r\n";

// A null parent name in a design puts the control directly on the window rather than inside a
// panel.
constexpr const char* kWindow = nullptr;
constexpr ui::FontDesign kBold = ui::kBoldFont;
constexpr ui::FontDesign kRegular = ui::kWindowFont;
constexpr auto kLeft = Qt::AlignLeft;

// Labels default to the bold font; the organisations paragraph passes kRegular so it reads as body
// text.
constexpr Design label(const char* name, ui::Twips at, int tabIndex, const char* caption,
                       ui::FontDesign font = kBold)
{
    return {name, Kind::Label, kWindow, at, tabIndex, caption, font};
}

constexpr Design button(const char* name, ui::Twips at, int tabIndex, const char* caption)
{
    return {name, Kind::Button, kWindow, at, tabIndex, caption, kBold};
}

// A citation is a read-only text block on the button-face background, so it blends with the window
// but cannot be edited; accessibleName is what assistive technology reads for it.
constexpr Design citation(const char* name, ui::Twips at, int tabIndex, const char* text,
                          const char* accessibleName)
{
    return {name, Kind::TextBlock, kWindow, at, tabIndex, text, kRegular, kLeft, ui::kWindowText,
            ui::kButtonFace, ui::ReadOnly, {accessibleName}};
}

// Each rectangle is left, top, width and height in twips, and table order is creation order.
// Objects at namespace scope in one file are built in the order they are defined, so this table is
// built after the strings above it and every c_str() here points into a finished string; moving a
// string below the table would break that.
const Design kDesign[] = {
    label("Label4", {105, 90, 4740, 225}, 3, "Quillmark"),
    citation("Text3", {105, 405, 6315, 540}, 11, kSoftwareCitation.c_str(), "How to cite Quillmark"),
    button("cmdVeltrixWebsite", {6510, 405, 2115, 540}, 1, kMakerButton.c_str()),
    button("cmdASTSS", {6510, 1320, 2115, 330}, 12, "ASTSS"),
    label("Label6", {105, 1485, 3795, 225}, 6, "Further Information On PTSD"),
    button("cmdISTSS", {6510, 1725, 2115, 330}, 7, "ISTSS"),
    label("Label5", {105, 1800, 5850, 660}, 5, kOrganisations, kRegular),
    button("cmdACPMH", {6510, 2145, 2115, 330}, 8, "ACPMH"),
    button("cmdVictims", {6510, 2565, 2115, 330}, 9, "Victims' Web"),
    label("Label2", {105, 2865, 3795, 225}, 4, "PTSD Checklist"),
    citation("Text2", {105, 3180, 6315, 540}, 10, kChecklistCitation, "PTSD Checklist reference"),
    button("cmdNCPTSDWebsite", {6510, 3300, 2115, 330}, 2, "Visit NCPTSD Website"),
    label("Label1", {105, 3960, 3795, 225}, 13, "License:"),
    {"Text1", Kind::SunkenText, kWindow, {105, 4245, 8730, 4845}, 0, kTermsOfUse.c_str(), kRegular,
     kLeft, ui::kWindowText, ui::kWindowBackground, ui::ReadOnly, {"Terms of use"}},
};

// Converts through UTF-8 because every address here is a narrow string; the window neither waits
// for nor checks the outcome.
void openWebAddress(std::string_view address)
{
    platform::openAddress(QString::fromUtf8(address));
}

} // namespace

// CustomizeWindowHint drops the default title-bar buttons, so only the hints listed here apply: a
// title bar and a close box, with no minimise or maximise button.
frmCredits::frmCredits(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
{
    ui::setUpWindow(*this, {"frmCredits", "Credits", 8970, 9210});

    ui::buildControls(*this, kDesign);
    // Each lookup uses the name the table gave the button; if a name here stops matching the
    // table, findChild returns null and that button's click is never connected.
    const auto connectButton = [this](const char* name, void (frmCredits::*handler)()) {
        connect(findChild<QPushButton*>(QString::fromUtf8(name)), &QPushButton::clicked, this,
                handler);
    };
    connectButton("cmdVeltrixWebsite", &frmCredits::cmdVeltrixWebsite_Click);
    connectButton("cmdNCPTSDWebsite", &frmCredits::cmdNCPTSDWebsite_Click);
    connectButton("cmdASTSS", &frmCredits::cmdASTSS_Click);
    connectButton("cmdISTSS", &frmCredits::cmdISTSS_Click);
    connectButton("cmdACPMH", &frmCredits::cmdACPMH_Click);
    connectButton("cmdVictims", &frmCredits::cmdVictims_Click);

    // Text1 is the one control in the table with tab index 0, and starting focus there means the
    // window opens with no link button focused.
    findChild<QTextEdit*>(QStringLiteral("Text1"))->setFocus();
}

void frmCredits::cmdVeltrixWebsite_Click()
{
    openWebAddress(maker::kWebSite);
}

void frmCredits::cmdNCPTSDWebsite_Click()
{
    openWebAddress(kNcptsdSite);
}

void frmCredits::cmdASTSS_Click()
{
    openWebAddress(kAstssSite);
}

void frmCredits::cmdISTSS_Click()
{
    openWebAddress(kIstssSite);
}

void frmCredits::cmdACPMH_Click()
{
    openWebAddress(kAcpmhSite);
}

void frmCredits::cmdVictims_Click()
{
    openWebAddress(kVictimsSite);
}

void frmCredits::keyPressEvent(QKeyEvent* event)
{
    // Only the close box closes this window.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        // Returning before QDialog::keyPressEvent keeps its reject-on-Escape from running, and
        // accepting stops the key from reaching the owner window.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmCredits::showEvent(QShowEvent* event)
{
    // QDialog would centre the window over its owner; this one goes wherever the window system
    // puts new windows.
    QWidget::showEvent(event);
}
