#include "application.h"
#include "platform/session.h"

int main(int argc, char** argv)
{
    platform::preferXWindows();
    Application application(argc, argv);
    return platform::leaveSession(application.start());
}
