// The program's one error type. An error carries a number, the source it arose in and a
// description; it is raised as an exception and, when no handler traps it, reported at the
// top level before the program ends.
#pragma once

#include <exception>
#include <string>

namespace platform {

class Error : public std::exception {
public:
    Error(int number, std::string source, std::string description);

    int number() const { return number_; }
    const std::string& source() const { return source_; }
    const std::string& description() const { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    int number_;
    std::string source_;
    std::string description_;
};

// The error being handled in a catch block, as an Error: an Error as it is; running out of
// memory as error 7; anything else as error 51, described by what it says of itself.
Error currentError();

} // namespace platform
