#include "shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {
namespace {

class DesktopShell final : public Shell {
public:
    void openAddress(const QString& address) override
    {
        // A plain QUrl would take "www.example.org" for a relative file path.
        QDesktopServices::openUrl(QUrl::fromUserInput(address));
    }
};

} // namespace

template <>
Shell& Seam<Shell>::desktop()
{
    static DesktopShell shell;
    return shell;
}

} // namespace platform
