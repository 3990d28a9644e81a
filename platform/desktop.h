// Whether the program can hope to find a graphical desktop before Qt tries to reach one. Qt
// ends a program it cannot connect with an abort and advice about reinstalling, which is wrong
// when the machine simply has no desktop running, so start-up asks here first.
#pragma once

namespace platform {

// False only when the window system Qt will use is certain to be missing: on Linux, the X11 or
// Wayland platform chosen (or Qt's default) and none of their displays named or present.
// Another platform chosen through QT_QPA_PLATFORM is left for Qt to judge.
bool desktopMayBeReached();

// Says on standard error that the program needs a graphical desktop and found none.
void reportNoDesktop();

} // namespace platform
