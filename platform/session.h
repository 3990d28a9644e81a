// The kind of desktop session the windows live in. On Linux a Wayland session usually also
// offers X windows through XWayland, and there the windows keep what they were designed with:
// a fixed size, a place of their own and the splash window on top. Natively, Wayland gives a
// client neither place nor stacking, and its compositor may ask any window to fill the screen.
#pragma once

namespace platform {

// Called before the application object exists: unless the user has chosen a window system
// (QT_QPA_PLATFORM), X is tried first and native Wayland after it. The choice is not handed on
// to programs started from ours, such as the web browser.
void preferXWindows();

// Whether the windows are native Wayland windows, which the compositor may resize at will.
bool windowsMayBeResized();

// Called with the exit status while the application object still exists; returns it, or ends
// the process at once where closing the connection to the desktop could hang.
int leaveSession(int exitStatus);

} // namespace platform
