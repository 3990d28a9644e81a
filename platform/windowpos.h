// Moving a window into or out of the top-most band without moving or sizing it, shaped like
// Windows' SetWindowPos, the call the program was designed around: the result is nonzero on
// success and 0 on failure.
#pragma once

#include <cstdint>

class QWidget;

namespace platform {

using WindowHandle = std::int32_t;

inline constexpr WindowHandle kTopMost = -1;    // HWND_TOPMOST
inline constexpr WindowHandle kNotTopMost = -2; // HWND_NOTOPMOST
inline constexpr unsigned kNoSize = 1;          // SWP_NOSIZE
inline constexpr unsigned kNoMove = 2;          // SWP_NOMOVE

class WindowPositioner {
public:
    virtual ~WindowPositioner() = default;
    virtual std::int32_t setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y,
                                      int width, int height, unsigned flags) = 0;
};

// The desktop's, or the one a test has put in its place.
WindowPositioner& windowPositioner();
// Puts `replacement` in the desktop's place; nullptr puts the desktop's back.
void setWindowPositioner(WindowPositioner* replacement);

// A top-level window's handle as setWindowPos takes it.
WindowHandle windowHandle(QWidget& window);

} // namespace platform
