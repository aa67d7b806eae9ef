#pragma once
// Whether the edited level can be won: the game's content check (every wall breakable with the
// mobs of the hero's colour in reach, the boss reachable, room for the hero past every
// obstacle, a free lane past every row of other colours or lava) run over the level data,
// keeping what it finds about the edited level and its roads. Measured with the game's own
// tuning; the obstacles are measured on copies of their templates, made at the first check
// (obstacle_template_passage.h).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/data/editor_settings.h"
#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/gameplay/characters/scale_settings.h"
#include "game/gameplay/obstacles/obstacle_template_passage.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "game/level/data/level_content_check.h"
#include "game/level/data/levels_data.h"
#include "game/level/factory/prefabs_settings.h"
#include "game/level/walls/wall_settings.h"

namespace LevelEditor::Services {

class EditorLevelCheck {
public:
    EditorLevelCheck(const Game::Configs::BuildLevelSettings& build, const Game::Configs::HeroSettings& hero,
                     const Game::Configs::GemRushSettings& gemRush, const Game::Configs::WallSettings& walls,
                     const DataTypes::EditorSettings& editor, const Game::Configs::ObstaclesSettings& obstacles,
                     const Game::Configs::ScaleSettings& scale, const Game::Configs::PrefabsSettings& prefabs);

    /// The rules the check measures with.
    const Game::Configs::LevelContentRules& Rules() const { return _rules; }

    /// Checks the initialised level data and keeps the faults about the level at that position
    /// of its type's list (its own walks, those of the rotation included, and its roads').
    void Run(Game::Configs::LevelsData& levels, Game::Constants::LevelType type, std::int32_t levelNumber);
    /// Forgets the last result (a new level, not yet in the level data).
    void Reset();

    bool HasRun() const { return _hasRun; }
    const std::vector<std::string>& Faults() const { return _faults; }
    /// Which level the faults are about.
    Game::Constants::LevelType CheckedType() const { return _type; }
    std::int32_t CheckedNumber() const { return _number; }

private:
    Game::Views::Gameplay::ObstacleTemplatePassage& Passage();

    Game::Configs::LevelContentRules _rules;
    const Game::Configs::ScaleSettings& _scale;
    const Game::Configs::PrefabsSettings& _prefabs;
    std::unique_ptr<Game::Views::Gameplay::ObstacleTemplatePassage> _passage;
    const Game::Configs::WallSettings& _walls;
    std::vector<std::string> _faults;
    bool _hasRun = false;
    Game::Constants::LevelType _type = Game::Constants::LevelType::Regular;
    std::int32_t _number = -1;
};

} // namespace LevelEditor::Services
