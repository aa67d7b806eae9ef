#pragma once
// The one exception type for misuse of the framework: a missing or duplicate binding, a locked
// container, a controller created before initialisation, ... Its message is the framework's
// fixed English text and is meant to be read by the developer who made the mistake.

#include <stdexcept>
#include <string>

namespace Tavix {

class TavixException : public std::runtime_error {
public:
    explicit TavixException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Tavix
