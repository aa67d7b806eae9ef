#pragma once

#include <cstdint>

#include "platform/animation/string_to_hash.h"

namespace Game::Constants {

/// Animation flag ids (the animation system's id of each flag's name).
struct Flags {
    Flags() = delete;

    static constexpr std::int32_t IsDead = Platform::StringToHash("IsDead");
};

} // namespace Game::Constants
