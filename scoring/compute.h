// The Compute command: checks the seventeen entries of a window and, when all are accepted,
// writes every result into it and swaps the instructions panel for the results panel.
//
// The command keeps nothing of its own. It works through ComputeWindow, which is all it needs of
// the main window, so it runs just as well against a plain table of texts.
#pragma once

#include "checklist.h"

#include <string>
#include <string_view>
#include <vector>

namespace scoring {

enum class Panel {
    Results,      // Frame1
    Instructions, // Frame2
};

class ComputeWindow : public ResultBoxes {
public:
    // The window's controls in control order: the checklist item of each entry box, and 0 for
    // every other control.
    virtual std::vector<int> controlOrder() const = 0;
    virtual std::string entryText(int item) const = 0;
    virtual void setPanelVisible(Panel panel, bool visible) = 0;
    // The program's modal message box; returns when the user has closed it.
    virtual void showMessage(std::string_view prompt) = 0;
};

void compute(ComputeWindow& window);

} // namespace scoring
