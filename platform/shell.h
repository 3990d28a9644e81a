// Handing a web address to the desktop shell, which opens it in the user's default browser. The
// program does not wait for the browser, and a failure to open the address is silent.
#pragma once

#include "platform/seam.h"

#include <QString>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    // An address without a scheme, such as "www.example.org", is a web address all the same.
    virtual void openAddress(const QString& address) = 0;
};

template <>
Shell* const Seam<Shell>::desktop_;

inline void openAddress(const QString& address)
{
    Seam<Shell>::current().openAddress(address);
}

} // namespace platform
