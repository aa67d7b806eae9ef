#pragma once

#include <stdexcept>

namespace Platform {

/// A designer asset that cannot be found, is refused, or fails to load. The message names the
/// logical path and the file(s) tried.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform
