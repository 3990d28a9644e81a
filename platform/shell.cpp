#include "shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {
namespace {

constexpr std::intptr_t kOpened = 42;
constexpr std::intptr_t kNoAssociation = 31; // SE_ERR_NOASSOC

class DesktopShell final : public Shell {
public:
    std::intptr_t execute(std::int32_t, std::string_view operation, std::string_view file,
                          std::string_view, std::string_view, int) override
    {
        if (operation != "open")
            return kNoAssociation;
        // An address without a scheme ("www.example.org") is still a web address, not a file.
        const QUrl url = QUrl::fromUserInput(
            QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
        return QDesktopServices::openUrl(url) ? kOpened : kNoAssociation;
    }
};

Shell* replacement_ = nullptr;

} // namespace

Shell& shell()
{
    static DesktopShell desktop;
    return replacement_ ? *replacement_ : desktop;
}

void setShell(Shell* replacement)
{
    replacement_ = replacement;
}

} // namespace platform
