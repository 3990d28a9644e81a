// Keeping every text whole in its designed box. The windows are laid out for fonts of a known
// width; where a wider family stands in for a missing one, a text that would run past its
// control, or wrap onto a line the control has no room for, is drawn in a smaller size of the
// same font instead. The control's place and size never change, a text that fits at the
// designed size keeps it, and in the designed families nothing is measured at all.
#pragma once

class QWidget;

namespace ui {

// Fits the control's current text now and, for a text box, again whenever its text changes.
// `sizedToText` marks a label that grows to its text; it must stay inside its container.
void keepTextFitted(QWidget& control, bool sizedToText);

} // namespace ui
