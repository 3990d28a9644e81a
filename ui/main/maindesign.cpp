/*
 * Holds the main window's fixed texts and the design table its controls are built from, in table
 * order. Table order matters twice: a panel comes before the controls placed in it, and the order
 * of the entry boxes is the order in which Compute checks them, so it decides which refused item
 * is reported first. Positions are in twips; helper functions derive the entry-box, question-label
 * and result-box rectangles so that every row shares one vertical centre. Control names are the
 * contract with the rest of the window, which finds controls by these names.
 */
#include "ui/main/maindesign.h"

namespace mainwindow {

// Shown in Text1 when the window is built and written back into it by Start Again, so the
// instructions panel never comes back empty.
const char* const kInstructions =
    "Enter your data in the above boxes by selecting an option from each drop-down \r\n"
    "menu or by typing 1, 2, 3, 4 or 5 into the box. The tab key will make data entry \r\n"
    "easier. Enter data in every box before selecting \"Compute\".\r\n"
    "\r\n"
    "NOTE: The recommended cut-offs were derived from post-war, military samples \r\n"
    "(Talbrin, Moskell& Verrant, 2001; Weathers et al., 1991, 1993).\r\n"
    "\r\n"
    "The Weathers et al stipulation of needing to score above 2 for any item to meet criteria \r\n"
    "is based upon a trade-off between sensitivity and specificity for the best hit-rate. \r\n"
    "They are NOT DSM-IV criteria, for which any score above 1 would meet \r\n"
    "the criteria for that specific item. \r\n";

// txtWarning's first text. Start Again replaces it with kStartAgainWarning, whose wording and
// spacing differ, so the box does not return to this exact text.
const char* const kInitialWarning =
    "WARNING: Please do not use this programme to self-diagnose.  Psychologists and "
    "psychiatrists use many sources of information in forming a diagnosis and this programme is "
    "to be used by mental health professionals to aid in their practice.  Using these scores to "
    "self-assess can be misleading and potentially dangerous.  If you are worried by your "
    "emotional status see a qualified mental health professional.\r\n";

// Written into txtWarning by frmMain::cmdNew_Click; unlike the first warning it has single spaces
// between sentences and no closing line break.
const char* const kStartAgainWarning =
    "WARNING: Please do not use this programme to self-diagnose. Psychologists and"
    " psychiatrists use many sources of information in forming a diagnosis and this"
    " programme is to be used by mental health professionals to aid in their practice. Using"
    " these scores to self-assess can be misleading and potentially dangerous. If you are"
    " worried by your mood status see a qualified mental health professional.";

namespace {

using ui::Design;
using ui::Kind;

// Panel contents name their panel instead, as "Frame1" or "Frame2".
constexpr const char* kWindow = nullptr;
// Used only by the title label Label22.
constexpr ui::FontDesign kHeadingFont{"MS Sans Serif", 12, true};
constexpr auto kCentre = Qt::AlignHCenter;
constexpr auto kRight = Qt::AlignRight;

// An entry box, its question label and a result box differ only in place and a few details.
// An entry box is described to assistive technology by its question ("Question 5"), and the
// question label beside it names it.
constexpr Design entryBox(const char* name, int left, int top, int tabIndex, const char* question)
{
    // Every entry box is 855 by 315 twips and starts empty; its accessibility entry leaves the
    // first slot null and puts the question text in the second.
    return {name, Kind::EntryBox, kWindow, {left, top, 855, 315}, tabIndex, "", ui::kWindowFont,
            Qt::AlignLeft, ui::kButtonText, ui::kButtonFace, 0, {nullptr, question}};
}

// The label's top is the box's top plus 45, so its 225-high text centres on the 315-high box: for
// Combo5 at 2205 the box centre is 2205 + 157.5 = 2362.5, and the label runs 2250 to 2475, centre
// 2362.5. Each label column ends 90 twips before its boxes (0 + 1065 against 1155, 3405 + 1065
// against 4560, 6930 + 1065 against 8085). The last slot names the box the label belongs to.
constexpr Design question(const char* name, const char* caption, int left, int boxTop, int tabIndex,
                          const char* entryBox)
{
    return {name, Kind::Label, kWindow, {left, boxTop + 45, 1065, 225}, tabIndex, caption,
            ui::kWindowFont, kRight, ui::kButtonText, ui::kButtonFace, 0, {nullptr, nullptr, entryBox}};
}

// The results grid: the first three columns' boxes are 225 high, the two DSM-IV columns' boxes
// 315 high and 45 higher, so that every box of a row shares one vertical centre.
constexpr int kScore = 2085, kWeathersCount = 3263, kWeathersMet = 4823, kDsmCount = 6585,
              kDsmMet = 7965;
// The row-name labels Label23 to Label25 and Label18 use these same tops, so each lines up with
// its row. The dotted line at 2415 falls between the Hyperarousal row (2025 to 2250) and the total
// row at 2625. The blue vertical line at 5880 stands between the Weathers columns, which end at
// 4823 + 435 = 5258, and the DSM-IV count column at 6585.
constexpr int kRowI = 945, kRowA = 1500, kRowH = 2025, kRowTotal = 2625;

// A result box is named to assistive technology by its row and column.
constexpr Design resultBox(const char* name, int left, int rowTop, int tabIndex, ui::Colour colour,
                           const char* rowAndColumn)
{
    // Only the left edge decides the taller form, so any box placed at kDsmCount or kDsmMet gets
    // it. For txtItemHDSM on row 2025 the box runs from 1980 with height 315, centre 2137.5,
    // matching txtH's 2025 + 112.5.
    const bool dsm = left == kDsmCount || left == kDsmMet;
    // Every result box sits inside Frame1, is 435 wide and centres its text. Compute builds result
    // names as txt, txtItem or txtCriteria, then I, A, H or Total, then DSM for the DSM-IV
    // columns, and throws when a name it builds is missing here.
    return {name, Kind::ResultBox, "Frame1",
            {left, dsm ? rowTop - 45 : rowTop, 435, dsm ? 315 : 225}, tabIndex, "",
            ui::kWindowFont, kCentre, colour, ui::kButtonFace, 0, {rowAndColumn}};
}

// Short local names for the ui colours, so the table rows stay short.
constexpr ui::Colour kNavy = ui::kNavy, kRed = ui::kRed, kBlue = ui::kBlue;

// Because items 2 and 3 come before item 1, a refusal in item 2 or 3 is reported ahead of one in
// item 1; reordering these rows changes which refusal appears. Frame2 and Frame1 cover nearly the
// same area and are shown one at a time. The status bar ends at 8085 + 330 = 8415, the window's
// designed height.
const Design kDesign[] = {
    // On the window: the entry boxes (items 2 and 3 before item 1), buttons, warning, status
    // bar and the instructions panel.
    entryBox("Combo2", 1155, 945, 2, "Question 2"),
    entryBox("Combo3", 1155, 1365, 3, "Question 3"),
    entryBox("Combo1", 1155, 525, 1, "Question 1"),
    entryBox("Combo4", 1155, 1785, 4, "Question 4"),
    entryBox("Combo5", 1155, 2205, 5, "Question 5"),
    entryBox("Combo6", 1155, 2625, 6, "Question 6"),
    entryBox("Combo7", 1155, 3045, 7, "Question 7"),
    entryBox("Combo8", 4560, 525, 8, "Question 8"),
    entryBox("Combo9", 4560, 945, 9, "Question 9"),
    entryBox("Combo10", 4560, 1365, 10, "Question 10"),
    entryBox("Combo11", 4560, 1785, 11, "Question 11"),
    entryBox("Combo12", 4560, 2205, 12, "Question 12"),
    entryBox("Combo13", 4560, 2625, 13, "Question 13"),
    entryBox("Combo14", 4560, 3045, 14, "Question 14"),
    entryBox("Combo15", 8085, 525, 15, "Question 15"),
    entryBox("Combo16", 8085, 945, 16, "Question 16"),
    entryBox("Combo17", 8085, 1365, 17, "Question 17"),
    {"cmdCompute", Kind::Button, kWindow, {7035, 1785, 1905, 330}, 18, "Compute", ui::kBoldFont},
    {"cmdNew", Kind::Button, kWindow, {7035, 2205, 1905, 330}, 19, "Start Again"},
    {"cmdExit", Kind::Button, kWindow, {7035, 3045, 1905, 330}, 20, "Exit"},
    {"cmdCredits", Kind::Button, kWindow, {7035, 2625, 1905, 330}, 21, "Credits / More Software"},
    {"txtWarning", Kind::TextBlock, kWindow, {105, 7140, 8955, 825}, 0, kInitialWarning,
     ui::kWindowFont, kCentre, kNavy, ui::kButtonFace, ui::ReadOnly | ui::NoTabStop, {"Warning"}},
    {"StatusBar1", Kind::StatusBar, kWindow, {0, 8085, 9375, 330}, 47},
    {"Frame2", Kind::Panel, kWindow, {105, 3465, 8955, 3615}, 28},

    // In the instructions panel.
    {"Text1", Kind::TextBlock, "Frame2", {330, 795, 8175, 2220}, 60, kInstructions,
     ui::kWindowFont, kCentre, ui::kWindowText, ui::kButtonFace, 0, {"Instructions"}},

    // The results panel, hidden until a Compute passes its check, and its grid.
    {"Frame1", Kind::Panel, kWindow, {120, 3480, 8955, 3585}, 22, "", ui::kWindowFont,
     Qt::AlignLeft, ui::kButtonText, ui::kButtonFace, ui::Hidden},
    resultBox("txtItemHDSM", kDsmCount, kRowH, 73, kNavy,
              "Hyperarousal, Number Of Items > 1"),
    resultBox("txtCriteriaHDSM", kDsmMet, kRowH, 72, kNavy,
              "Hyperarousal, DSM-IV Criteria Met?"),
    resultBox("txtH", kScore, kRowH, 71, kNavy,
              "Hyperarousal, Score"),
    resultBox("txtItemH", kWeathersCount, kRowH, 70, kNavy,
              "Hyperarousal, Number Of Items > 2"),
    resultBox("txtCriteriaH", kWeathersMet, kRowH, 69, kNavy,
              "Hyperarousal, Weathers et al. (1991) Criteria Met?"),
    resultBox("txtItemIDSM", kDsmCount, kRowI, 66, kNavy,
              "Intrusions, Number Of Items > 1"),
    resultBox("txtCriteriaIDSM", kDsmMet, kRowI, 65, kNavy,
              "Intrusions, DSM-IV Criteria Met?"),
    resultBox("txtItemADSM", kDsmCount, kRowA, 64, kNavy,
              "Avoidance & Numbing, Number Of Items > 1"),
    resultBox("txtCriteriaADSM", kDsmMet, kRowA, 63, kNavy,
              "Avoidance & Numbing, DSM-IV Criteria Met?"),
    resultBox("txtItemTotalDSM", kDsmCount, kRowTotal, 62, kRed,
              "Total Score, Number Of Items > 1"),
    resultBox("txtCriteriaTotalDSM", kDsmMet, kRowTotal, 61, kRed,
              "Total Score, DSM-IV Criteria Met?"),
    {"txt50", Kind::ResultBox, "Frame1", {840, 3030, 7905, 285}, 59, "", ui::kWindowFont, kCentre,
     ui::kWindowText, ui::kButtonFace, 0, {"Total score cut-off of 50"}},
    resultBox("txtCriteriaTotal", kWeathersMet, kRowTotal, 57, kBlue,
              "Total Score, Weathers et al. (1991) Criteria Met?"),
    resultBox("txtItemTotal", kWeathersCount, kRowTotal, 56, kRed,
              "Total Score, Number Of Items > 2"),
    resultBox("txtCriteriaA", kWeathersMet, kRowA, 55, kNavy,
              "Avoidance & Numbing, Weathers et al. (1991) Criteria Met?"),
    resultBox("txtItemA", kWeathersCount, kRowA, 54, kNavy,
              "Avoidance & Numbing, Number Of Items > 2"),
    resultBox("txtCriteriaI", kWeathersMet, kRowI, 53, kNavy,
              "Intrusions, Weathers et al. (1991) Criteria Met?"),
    resultBox("txtItemI", kWeathersCount, kRowI, 52, kNavy,
              "Intrusions, Number Of Items > 2"),
    resultBox("txtTotal", kScore, kRowTotal, 48, kRed,
              "Total Score, Score"),
    resultBox("txtI", kScore, kRowI, 24, kNavy,
              "Intrusions, Score"),
    resultBox("txtA", kScore, kRowA, 23, kNavy,
              "Avoidance & Numbing, Score"),
    // Lines run from their first point to their second: x, y, then the width and height between.
    {"Line1(1)", Kind::Line, "Frame1", {5880, 240, 0, 2640}, -1, "", ui::kWindowFont, Qt::AlignLeft,
     kBlue},
    {"Label27", Kind::Label, "Frame1", {6000, 315, 1590, 225}, 68, "Number Of Items > 1",
     ui::kWindowFont, kCentre},
    {"Label26", Kind::Label, "Frame1", {7620, 195, 1125, 465}, 67, "DSM-IV Criteria Met?",
     ui::kWindowFont, kCentre},
    {"Line1(0)", Kind::Line, "Frame1", {1890, 2415, 6870, 0}, -1, "", ui::kWindowFont, Qt::AlignLeft,
     ui::kGrey, ui::kButtonFace, ui::Dotted},
    {"Label21", Kind::Label, "Frame1", {1980, 315, 645, 225}, 58, "Score", ui::kWindowFont, kCentre},
    {"Label20", Kind::Label, "Frame1", {4305, 195, 1470, 465}, 51,
     "Weathers et al. (1991) Criteria Met?", ui::kWindowFont, kCentre},
    {"Label19", Kind::Label, "Frame1", {2685, 315, 1590, 225}, 50, "Number Of Items > 2",
     ui::kWindowFont, kCentre},
    {"Label18", Kind::Label, "Frame1", {105, kRowTotal, 1800, 225}, 49, "Total Score:",
     ui::kWindowFont, kRight, kRed},
    {"Label23", Kind::Label, "Frame1", {105, kRowI, 1800, 225}, 27, "Intrusions:", ui::kWindowFont,
     kRight},
    {"Label24", Kind::Label, "Frame1", {105, kRowA, 1800, 225}, 26, "Avoidance & Numbing:",
     ui::kWindowFont, kRight},
    {"Label25", Kind::Label, "Frame1", {105, kRowH, 1800, 225}, 25, "Hyperarousal:",
     ui::kWindowFont, kRight},

    // The question labels beside the entry boxes; Label5 to Label7 and Label12 to Label14 carry
    // other items' captions and stand beside those items' boxes.
    question("Label2", "Question 2:", 0, 945, 46, "Combo2"),
    question("Label3", "Question 3:", 0, 1365, 45, "Combo3"),
    question("Label1", "Question 1:", 0, 525, 44, "Combo1"),
    question("Label4", "Question 4:", 0, 1785, 43, "Combo4"),
    question("Label5", "Question 6:", 0, 2625, 42, "Combo6"),
    question("Label6", "Question 7:", 0, 3045, 41, "Combo7"),
    question("Label7", "Question 5:", 0, 2205, 40, "Combo5"),
    question("Label8", "Question 8:", 3405, 525, 39, "Combo8"),
    question("Label9", "Question 9:", 3405, 945, 38, "Combo9"),
    question("Label10", "Question 10:", 3405, 1365, 37, "Combo10"),
    question("Label11", "Question 11:", 3405, 1785, 36, "Combo11"),
    question("Label12", "Question 13:", 3405, 2625, 35, "Combo13"),
    question("Label13", "Question 14:", 3405, 3045, 34, "Combo14"),
    question("Label14", "Question 12:", 3405, 2205, 33, "Combo12"),
    question("Label15", "Question 15:", 6930, 525, 32, "Combo15"),
    question("Label16", "Question 16:", 6930, 945, 31, "Combo16"),
    question("Label17", "Question 17:", 6930, 1365, 30, "Combo17"),
    {"Label22", Kind::Label, kWindow, {945, 105, 5370, 435}, 29, "Quillmark", kHeadingFont, kCentre},
};

} // namespace

// Returns a view of the static table, so the span stays valid for the whole program and readers
// see the controls in table order.
std::span<const ui::Design> design()
{
    return kDesign;
}

} // namespace mainwindow
