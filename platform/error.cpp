#include "error.h"

#include <utility>

namespace platform {

Error::Error(int number, std::string source, std::string description)
    : number_(number), source_(std::move(source)), description_(std::move(description))
{
}

} // namespace platform
