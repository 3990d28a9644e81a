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

// Whether a graphical desktop may be reached, asked before Qt tries: Qt ends a program it cannot
// connect with an abort and advice about reinstalling, which is wrong when the machine simply
// has no desktop running. False only when the window systems Qt will try (those chosen in
// QT_QPA_PLATFORM, or X and Wayland) are certain to be missing: none of their displays named or
// present. Another platform chosen there is left for Qt to judge.
bool desktopMayBeReached();

// Says on standard error that the program needs a graphical desktop and found none.
void reportNoDesktop();

// Whether the windows are native Wayland windows, which the compositor may resize at will.
bool windowsMayBeResized();

// Called with the exit status while the application object still exists; returns it, or ends
// the process at once where closing the connection to the desktop could hang.
int leaveSession(int exitStatus);

} // namespace platform
