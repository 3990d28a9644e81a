#include "app/application.h"
#include "platform/session.h"

int main(int argc, char** argv)
{
    platform::preferXWindows();
    if (!platform::desktopMayBeReached()) {
        platform::reportNoDesktop();
        return Application::kErrorExitStatus;
    }
    // The program reads no command line, and Qt sees none of it either: only the program's name.
    static char fallbackName[] = "quillmark";
    static char* programOnly[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    static int programOnlyCount = 1;
    Application application(programOnlyCount, programOnly);
    return platform::leaveSession(application.start());
}
