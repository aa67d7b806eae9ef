/*
 * Turns a captured exception into text by rethrowing it and catching by type; the pointer must not
 * be null.
 */
#include "platform/loop/exception_text.h"

namespace Platform {

std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

} // namespace Platform
