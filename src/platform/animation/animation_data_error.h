#pragma once

#include <stdexcept>

namespace Platform {

/// Animation designer data that cannot be used. The message names the file and the field
/// ("assets/animations/Hero.json: states[2].transitions[0].to: unknown state 'Jump'").
class AnimationDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform
