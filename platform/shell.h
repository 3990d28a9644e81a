// Handing a web address to the desktop, which opens it in the user's default browser without
// the program waiting for it. Shaped like the Windows shell's ShellExecuteA, the call the
// program was designed around: the result is above 32 on success, and callers do not look at it.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr int kShowNormal = 1; // SW_SHOWNORMAL

class Shell {
public:
    virtual ~Shell() = default;
    // `owner` is a window handle or 0; only the operation "open" is known.
    virtual std::intptr_t execute(std::int32_t owner, std::string_view operation,
                                  std::string_view file, std::string_view parameters,
                                  std::string_view directory, int showCommand) = 0;
};

// The desktop's shell, or the one a test has put in its place.
Shell& shell();
// Puts `replacement` in the desktop's place; nullptr puts the desktop's back.
void setShell(Shell* replacement);

} // namespace platform
