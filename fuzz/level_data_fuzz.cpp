// The level data: read, made ready, and asked for levels as construction asks, far into the
// endless rotation too.

#include <cstdint>
#include <stdexcept>

#include "fuzz_support.h"
#include "game/foundation/data/player_state_data.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/level/data/levels_data.h"

namespace {

using Game::Configs::LevelsData;
using Game::Constants::LevelSegmentType;
using Game::Constants::LevelType;

void PlayLevel(LevelsData& levels, std::int32_t number, LevelType type) {
    const Game::DataTypes::LevelData* level = levels.GetLevelData(number, type);
    (void)levels.GetRegularLevelIteration(number);
    // A number equal to the total already counts as varied: with 20 levels, 19 does not and 20
    // does.
    const bool varied = number >= levels.GetTotalLevels(type);
    if (varied) {
        // Done before the segment loop, which asks for random roads when the number is varied.
        if (type == LevelType::GemRush) levels.UpdateGemRushRoadIndices(number);
        else levels.UpdateRoadIndices(number);
    }
    // A number may have no level; the calls above still run for it, and only the segment walk is
    // skipped.
    if (!level) return;
    for (const auto& segment : level->Segments) {
        if (segment.Type() != LevelSegmentType::Road) continue;
        (void)(varied ? levels.GetRandomRoadData(segment.Value()) : std::as_const(levels).GetRoadData(segment.Value()));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LevelsData levels;
    // Only these two exception types mean rejected input. Any other type, or any exception from
    // the level queries below, escapes and ends the fuzzer as a finding.
    try {
        Game::Configs::ParseSettings(Fuzz::Text(data, size), "LevelsData.json", levels);
        levels.Initialize();
    } catch (const Game::Configs::SettingsError&) {
        return 0;
    } catch (const std::invalid_argument&) {
        return 0;
    }
    constexpr std::int32_t Last = Game::DataTypes::PlayerStateData::MaxLevel;
    for (std::int32_t number : {0, 1, 2, 3, 7, 20, 99, 12345, Last - 1, Last}) {
        // Both types use the same levels object, so whatever one call changes in it is there for
        // the next.
        PlayLevel(levels, number, LevelType::Regular);
        PlayLevel(levels, number, LevelType::GemRush);
    }
    return 0;
}
