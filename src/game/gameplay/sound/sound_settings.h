#pragma once
// Which sound each game moment plays, designer data in assets/settings/SoundSettings.json. A
// clip is the name of a file assets/sounds/<Clip>.wav (written by runner-sounds from
// assets/sounds/Effects.json); start-up checks that each one is there.

#include <array>
#include <string>
#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct SoundEffect {
    std::string Clip;
    /// 0 … 1.
    float Volume = 1.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("Clip", &SoundEffect::Clip).NonEmpty(), Field("Volume", &SoundEffect::Volume).Min(0).Max(1)};
    }
};

struct SoundSettings {
    SoundEffect MobCollected;
    SoundEffect GemCollected;
    SoundEffect WallBreak;
    SoundEffect ObstacleHit;
    SoundEffect Punch;
    SoundEffect FinishingBlow;
    SoundEffect BossLanding;
    SoundEffect ChestOpen;
    SoundEffect GemCounted;
    SoundEffect ButtonClicked;
    SoundEffect Win;
    SoundEffect Fail;

    static constexpr auto Fields() {
        using S = SoundSettings;
        return std::tuple{Field("MobCollected", &S::MobCollected), Field("GemCollected", &S::GemCollected),
                          Field("WallBreak", &S::WallBreak),       Field("ObstacleHit", &S::ObstacleHit),
                          Field("Punch", &S::Punch),               Field("FinishingBlow", &S::FinishingBlow),
                          Field("BossLanding", &S::BossLanding),   Field("ChestOpen", &S::ChestOpen),
                          Field("GemCounted", &S::GemCounted),     Field("ButtonClicked", &S::ButtonClicked),
                          Field("Win", &S::Win),                   Field("Fail", &S::Fail)};
    }

    /// Every effect, in field order.
    std::array<const SoundEffect*, 12> Effects() const {
        return {&MobCollected, &GemCollected, &WallBreak, &ObstacleHit, &Punch, &FinishingBlow,
                &BossLanding,  &ChestOpen,    &GemCounted, &ButtonClicked, &Win, &Fail};
    }
};

} // namespace Game::Configs
