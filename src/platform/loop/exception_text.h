#pragma once

#include <exception>
#include <string>

namespace Platform {

/// The text of a caught exception: what() of a std::exception, otherwise a note that it was not
/// one.
std::string ExceptionText(const std::exception_ptr& error);

} // namespace Platform
