#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Constants {

/// What a rewarded video is for. Its member name travels to the ads SDK as the placement and
/// to analytics as the event identifier.
enum class RewardedVideoTrigger : std::int32_t {
    Unknown = 0,
    /// The win popup's multiplied claim (value 0).
    GemsDoubled = 1,
    /// The upgrade offered for an advert, and the upgrade popup (value 0).
    FreeUpgrade = 2,
    /// The skin unlock's call to action (value 0).
    FreeSkin = 3,
    /// The skin shop's earn-gems button (value: the gems offered).
    EarnGems = 4,
    /// The feature modules' videos: more keys, or the multiplied prize, in the chest room (value 0).
    ChestRoom = 5,
};

/// The member's name ("GemsDoubled"); "Unknown" for a value that names no member.
std::string_view RewardedVideoTriggerName(RewardedVideoTrigger trigger);

} // namespace Game::Constants
