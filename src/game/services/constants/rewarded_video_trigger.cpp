/*
 * Maps each trigger to fixed text; the returned views point at string literals, so they stay valid
 * for the whole run.
 */
#include "game/services/constants/rewarded_video_trigger.h"

namespace Game::Constants {

std::string_view RewardedVideoTriggerName(RewardedVideoTrigger trigger) {
    switch (trigger) {
    case RewardedVideoTrigger::Unknown: return "Unknown";
    case RewardedVideoTrigger::GemsDoubled: return "GemsDoubled";
    case RewardedVideoTrigger::FreeUpgrade: return "FreeUpgrade";
    case RewardedVideoTrigger::FreeSkin: return "FreeSkin";
    case RewardedVideoTrigger::EarnGems: return "EarnGems";
    case RewardedVideoTrigger::ChestRoom: return "ChestRoom";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

} // namespace Game::Constants
