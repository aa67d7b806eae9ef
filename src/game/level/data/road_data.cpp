/*
 * Sorts a road into a kind by a chain of early returns, so the order of the tests sets the
 * priority: level position first, then mobs, then gems.
 */
#include "game/level/data/road_data.h"

#include <algorithm>

namespace Game::DataTypes {

using Constants::LevelObjectType;
using Constants::RoadType;

RoadType RoadTypeRule::Classify(const std::vector<LevelObjectData>& objects,
                                std::int32_t editorLevelNumber, Constants::LevelType levelType) {
    // Only the first regular levels teach: gem-rush levels skip every road but GemRush ones.
    if (levelType == Constants::LevelType::Regular && editorLevelNumber < TutorialLevels) return RoadType::Tutorial;

    const LevelObjectData* firstMob = nullptr;
    for (const LevelObjectData& object : objects) {
        if (object.Type() != LevelObjectType::MobA) continue;
        // Strict comparison keeps the earlier object on a tie: mobs at rows 4, 2, 2 in columns 7,
        // 1, 5 select column 1, hence Left.
        if (firstMob == nullptr || object.GridPosition().z < firstMob->GridPosition().z)
            firstMob = &object;
    }
    if (firstMob != nullptr) {
        const float column = firstMob->GridPosition().x;
        // The upper bounds are exclusive: column 3 is already Center and column 6 already Right.
        if (column < LeftColumnsEnd) return RoadType::Left;
        if (column < CenterColumnsEnd) return RoadType::Center;
        return RoadType::Right;
    }

    const bool hasGem = std::any_of(objects.begin(), objects.end(), [](const LevelObjectData& o) {
        return o.Type() == LevelObjectType::Gem;
    });
    if (hasGem)
        return levelType == Constants::LevelType::GemRush ? RoadType::GemRush : RoadType::Bonus;
    return RoadType::Unknown;
}

} // namespace Game::DataTypes
