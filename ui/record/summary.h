// The summary of one accepted Compute, as it goes into a client's record.
//
// A Summary holds what the press was given and what it gave: the seventeen entry texts as they
// stood, the ratings used, the scorecard, the cut-off sentence as shown, the moment of the
// press, the warning then on view and the program's version. plainText() and html() turn it
// into the two forms that go on the clipboard; summarypage.h prints the HTML form as a page.
// All three are pure: they read nothing of any window, so a result box the user typed into
// after the press never reaches the record.
#pragma once

#include "scoring/scorecard.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace record {

struct Summary {
    std::array<QString, scoring::kItemCount> entries; // as entered, item 1 first
    scoring::Ratings ratings{};
    scoring::Scorecard card;
    QString cutOffSentence;
    QDateTime computedAt; // shown in the system's locale
    QString warning;
    QString version;
};

// Aligned columns for a plain-text note; lines end with "\n".
QString plainText(const Summary& summary);

// A whole HTML document whose items and results stand in tables, for word processors and record
// systems, which paste it as tables.
QString html(const Summary& summary);

// How an entry text shows beside its rating; empty when the text is the rating's single digit.
QString enteredAs(const QString& entry);

} // namespace record
