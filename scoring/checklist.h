// The checklist's scoring rules.
//
// Seventeen items fall into three clusters: Intrusions (items 1 to 5), Avoidance & Numbing (6 to
// 12) and Hyperarousal (13 to 17). From seventeen accepted entry texts, writeResults() fills the
// twenty-one result boxes: each cluster's score and the total from the ratings; under the
// Weathers rule (an item counts as a symptom from 3) and the DSM-IV rule (from 2) each cluster's
// symptom count and whether its criterion is met, the total count and the whole criterion; and
// the cut-off sentence with its colour. It writes through ResultBoxes and decides the whole
// criteria and the cut-off from what it reads back, so the main window and the plain table of
// results() are filled by the very same steps.
#pragma once

#include "scoring/scorecard.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace scoring {

// Entry texts in item order: element 0 is item 1.
using Entries = std::array<std::string, kItemCount>;

// A 24-bit colour, red in the low byte (0x00BBGGRR).
using Colour = std::uint32_t;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kBlue = 0xFF0000;

enum class ResultBox {
    I, A, H, Total,
    ItemI, ItemA, ItemH, ItemTotal,
    CriteriaI, CriteriaA, CriteriaH, CriteriaTotal,
    ItemIDSM, ItemADSM, ItemHDSM, ItemTotalDSM,
    CriteriaIDSM, CriteriaADSM, CriteriaHDSM, CriteriaTotalDSM,
    Txt50,
};
inline constexpr std::size_t kResultBoxCount = 21;

// The box's control name in the main window, such as "txtItemADSM".
std::string_view boxName(ResultBox box);

inline constexpr std::string_view kCutOffReached =
    "The suggested total score cut-off of 50 (Weathers et al., 1991) has been reached.";
inline constexpr std::string_view kCutOffNotReached =
    "Warning: The suggested total score cut-off of 50 (Weathers et al., 1991) has NOT been reached.";

// Where results are written and read back from.
class ResultBoxes {
public:
    virtual ~ResultBoxes() = default;
    virtual std::string text(ResultBox box) const = 0;
    virtual void setText(ResultBox box, std::string_view text) = 0;
    virtual void setForeColor(ResultBox box, Colour colour) = 0;
};

// Writes every result for accepted entries, in the order a user would see them arrive.
void writeResults(const Entries& entries, ResultBoxes& boxes);

struct Results {
    std::array<std::string, kResultBoxCount> texts;
    Colour cutOffColour = 0;

    const std::string& text(ResultBox box) const { return texts[static_cast<std::size_t>(box)]; }
};

Results results(const Entries& entries);

} // namespace scoring
