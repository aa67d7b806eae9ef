#pragma once
// The obstacle passage (obstacle_passage.h) measured on copies of the obstacle templates that
// PrefabsSettings names, with the hero's body read from his template: what the content check
// and the level editor's check ask of the obstacles. The copies stand far off any level, where
// no camera looks and nothing meets them, and are destroyed with this object.

#include <array>
#include <cstdint>
#include <memory>

#include "game/gameplay/obstacles/obstacle_passage.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "game/level/factory/prefabs_settings.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/template_library.h"

namespace Game::Views::Gameplay {

/// The hero's body at scale 1 from the capsule collider on the hero template's root; throws
/// std::invalid_argument naming the template when it has none.
HeroBody HeroBodyOf(const Platform::GameObject& heroTemplate);

class ObstacleTemplatePassage {
public:
    /// The template the main scene places the hero from.
    static constexpr std::string_view HeroTemplate = "HeroView";

    /// Copies the eight obstacle templates into the active scene. Throws what finding the
    /// templates throws (Configs::FieldError naming the PrefabsSettings field) and
    /// std::invalid_argument for a hero template without a capsule.
    ObstacleTemplatePassage(const Configs::PrefabsSettings& prefabs, Platform::TemplateLibrary& templates,
                            float maxOffsetX, float maxScale);
    ~ObstacleTemplatePassage();
    ObstacleTemplatePassage(const ObstacleTemplatePassage&) = delete;
    ObstacleTemplatePassage& operator=(const ObstacleTemplatePassage&) = delete;

    /// ObstaclePassage::ClosingScale.
    float ClosingScale(std::int32_t kind, float cycleLength) { return _passage->ClosingScale(kind, cycleLength); }
    ObstaclePassage& Passage() { return *_passage; }

private:
    std::array<Platform::ObjectRef<ObstacleView>, Configs::ObstaclesSettings::TotalObstacles> _copies;
    std::unique_ptr<ObstaclePassage> _passage;
};

} // namespace Game::Views::Gameplay
