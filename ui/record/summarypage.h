// The summary printed as one page: the HTML form laid out for the printer's page, black on
// white, and made smaller only if it would not fit that page whole.
#pragma once

#include "ui/record/summary.h"

class QPrinter;

namespace record {

// What every printing of the summary starts from; the print dialog may change any of it.
void setUpPrinter(QPrinter& printer);

// Prints the summary on the printer (or into its PDF file); false when the printer refused.
bool printSummary(const Summary& summary, QPrinter& printer);

} // namespace record
