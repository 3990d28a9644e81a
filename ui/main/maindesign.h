// The main window as designed: its 76 controls in creation order (each panel before the controls
// it holds), with their places, tab indexes, texts and looks, and the texts it shows.
#pragma once

#include "ui/common/design.h"

#include <span>

namespace mainwindow {

std::span<const ui::Design> design();

// The instructions shown in Text1: eleven lines, each ended by CR LF.
extern const char* const kInstructions;
// txtWarning's text when the window is created.
extern const char* const kInitialWarning;
// txtWarning's text after Start Again, worded a little differently on purpose.
extern const char* const kStartAgainWarning;

} // namespace mainwindow
