// The main window's Compute command.
//
// compute() takes the window's control collection, in creation order, and needs nothing else
// of the window. It reads each entry box once, and the order in which the entry boxes stand in
// the collection is the order in which the scoring library checks them. The first refusal is
// shown in the message box and changes nothing else. Otherwise every result of the scorecard
// is written into its result box in the order a user watching would see them arrive, and the
// instructions panel gives way to the results panel. What an accepted press read and worked
// out is handed back to the caller.
#pragma once

#include "scoring/scorecard.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

class QWidget;

namespace mainwindow {

struct AcceptedCompute {
    std::array<QString, scoring::kItemCount> entries; // as read, item 1 first
    scoring::Ratings ratings;
    scoring::Scorecard card;
    QString cutOff; // the sentence written into txt50
};

// None when an entry was refused. A result box or panel missing from `controls` throws
// std::runtime_error when its turn comes, and what was written before it stays written.
std::optional<AcceptedCompute> compute(std::span<QWidget* const> controls);

} // namespace mainwindow
