#pragma once

#include <string_view>

namespace Game::Constants {

/// The scene-object tags that contact triggers compare.
struct Tags {
    Tags() = delete;

    static constexpr std::string_view Hero = "Hero";
    static constexpr std::string_view Mob = "Mob";
    static constexpr std::string_view Wall = "Wall";
    static constexpr std::string_view Painter = "Painter";
};

} // namespace Game::Constants
