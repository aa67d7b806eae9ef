#pragma once
// The win popup's tuning, designer data in assets/settings/WinPopupSettings.json: how much a
// rewarded video multiplies the reward, and the popup's delays.

#include <cstdint>
#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct WinPopupSettings {
    /// The factor of the multiplied claim (1 would offer a video for nothing).
    std::int32_t RewardsMultiplier = 0;
    /// Seconds from LevelCompleted to the popup.
    float PopupShowDelay = 0.0f;
    /// Seconds from a claim to the popup's hiding and the next screen.
    float PopupHideDelay = 0.0f;
    /// Seconds before the plain claim button shows beside the multiplied one.
    float SecondButtonDelay = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("RewardsMultiplier", &WinPopupSettings::RewardsMultiplier).Min(2),
                          Field("PopupShowDelay", &WinPopupSettings::PopupShowDelay).Min(0),
                          Field("PopupHideDelay", &WinPopupSettings::PopupHideDelay).Min(0),
                          Field("SecondButtonDelay", &WinPopupSettings::SecondButtonDelay).Min(0)};
    }
};

} // namespace Game::Configs
