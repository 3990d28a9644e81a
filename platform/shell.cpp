#include "platform/shell.h"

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

DesktopShell desktopShell;

} // namespace

template <> Shell* const Seam<Shell>::desktop_ = &desktopShell;

} // namespace platform
