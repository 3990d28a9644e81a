/*
 * Turns the exception being handled into an Error by rethrowing it and catching it by type, so it
 * must run inside a catch block. Error and std::bad_alloc both derive from std::exception, so they
 * are caught before it.
 */
#include "platform/error.h"

#include <new>
#include <utility>

namespace platform {

Error::Error(int number, std::string source, std::string description)
    : number_(number), source_(std::move(source)), description_(std::move(description))
{
}

Error currentError()
{
    try {
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return Error(7, "", "Out of memory");
    } catch (const std::exception& error) {
        return Error(51, "", error.what());
    } catch (...) {
        return Error(51, "", "Internal error");
    }
}

} // namespace platform
