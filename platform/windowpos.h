// Moving a window into or out of the band of windows kept above all others, without moving or
// sizing it. The window is named by its window-system id, as QWidget::winId() gives it.
#pragma once

#include "platform/seam.h"

#include <qwindowdefs.h>

namespace platform {

class WindowPositioner {
public:
    virtual ~WindowPositioner() = default;
    // False when the window system was not asked, as for an id that names no window of ours.
    virtual bool keepOnTop(WId window, bool onTop) = 0;
};

template <>
WindowPositioner* const Seam<WindowPositioner>::desktop_;

inline bool keepOnTop(WId window, bool onTop)
{
    return Seam<WindowPositioner>::current().keepOnTop(window, onTop);
}

} // namespace platform
