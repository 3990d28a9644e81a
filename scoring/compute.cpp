#include "compute.h"

#include "entryreading.h"

namespace scoring {

void compute(ComputeWindow& window)
{
    // The first refused entry in control order decides the one message, and nothing is written.
    for (int item : window.controlOrder()) {
        if (item == 0)
            continue;
        const EntryCheck check = checkEntry(window.entryText(item));
        if (check != EntryCheck::Accepted) {
            window.showMessage(checkMessage(check));
            return;
        }
    }

    Entries entries;
    for (int item = 1; item <= kItemCount; ++item)
        entries[static_cast<std::size_t>(item - 1)] = window.entryText(item);
    writeResults(entries, window);

    window.setPanelVisible(Panel::Instructions, false);
    window.setPanelVisible(Panel::Results, true);
}

} // namespace scoring
