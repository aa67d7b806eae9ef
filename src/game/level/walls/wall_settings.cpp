/*
 * Computes the level cost of breaking a wall and checks the rules that involve more than a single
 * field's range.
 */
#include "game/level/walls/wall_settings.h"

#include "framework/values/rounding.h"
#include "game/foundation/data/game_flags.h"

namespace Game::Configs {

std::int32_t WallSettings::GetWallDamage(std::int32_t wallLevel) const {
    const float level = static_cast<float>(wallLevel);
    // With WallAffectPercent 0.5 and level 5 the cost is 2.5, rounded to 2; a CustomWallAffect of
    // 0.5 makes it 1.25, rounded to 1.
    if (DataTypes::GameFlags::IsDevVersion() && CustomWallAffect < 1.0f)
        return Tavix::Basics::RoundToInt(CustomWallAffect * WallAffectPercent * level);
    return Tavix::Basics::RoundToInt(WallAffectPercent * level);
}

void WallSettings::Validate(const FieldPath& path) const {
    // Equal sizes pass; WallLayout then prepares no mesh in advance and makes each on request.
    if (MaxWallSize < MinWallSize)
        path.FailAt("MaxWallSize", "must be >= MinWallSize (" + std::to_string(MinWallSize) + "), not " +
                                       std::to_string(MaxWallSize));
    if (BrickMesh != BoxBrickMesh)
        path.FailAt("BrickMesh", "must name a brick mesh: \"" + std::string(BoxBrickMesh) + "\", not \"" + BrickMesh + "\"");
}

} // namespace Game::Configs
