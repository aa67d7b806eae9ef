/*
 * Measures how the hero's body fits past each obstacle kind, using live copies of the templates
 * instead of a loaded level. The constructor finds and copies one template per kind, parks the
 * copies far away and hands their views, with the hero's capsule size, to an ObstaclePassage that
 * answers the queries. The copies must last as long as those queries, so the destructor removes
 * them.
 */
#include "game/gameplay/obstacles/obstacle_template_passage.h"

#include <stdexcept>
#include <string>

#include "game/level/factory/prefab_templates.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"

namespace Game::Views::Gameplay {

namespace {

// Where the measuring copies stand: far beside any level, out of every camera's view.
constexpr Platform::Vector3 FarOff{1000.0f, 0.0f, 0.0f};

} // namespace

HeroBody HeroBodyOf(const Platform::GameObject& heroTemplate) {
    const auto* capsule = heroTemplate.GetComponent<Platform::CapsuleCollider>();
    if (capsule == nullptr)
        throw std::invalid_argument("the hero template '" + heroTemplate.name() +
                                    "' has no CapsuleCollider on its root: the hero's body is that capsule");
    // The x scale serves both radius and height, so the root must be scaled uniformly: radius 0.5
    // and height 2 at scale 1.5 give 0.75 and 3.
    const float scale = heroTemplate.transform().localScale().x;
    return {capsule->radius() * scale, capsule->height() * scale};
}

ObstacleTemplatePassage::ObstacleTemplatePassage(const Configs::PrefabsSettings& prefabs,
                                                 Platform::TemplateLibrary& templates, float maxOffsetX,
                                                 float maxScale) {
    std::array<ObstacleView*, Configs::ObstaclesSettings::TotalObstacles> views{};
    for (std::size_t kind = 0; kind < views.size(); ++kind) {
        const ObstacleView& original = Services::FindPrefab<ObstacleView>(
            templates, Configs::PrefabsSettings::ObstaclePrefabField(kind), prefabs.ObstaclePrefab(kind));
        Platform::GameObject& copy = Platform::Instantiate(original.gameObject());
        copy.transform().SetPosition(FarOff);
        // The array index is the obstacle kind, so the order must match ObstaclePrefab's.
        views[kind] = copy.GetComponent<ObstacleView>();
        _copies[kind] = Platform::ObjectRef<ObstacleView>(views[kind]);
    }
    _passage = std::make_unique<ObstaclePassage>(views, HeroBodyOf(templates.Get(HeroTemplate)), maxOffsetX, maxScale);
}

ObstacleTemplatePassage::~ObstacleTemplatePassage() {
    // A reference reads null once its copy is gone, for example with its scene, and is then
    // skipped.
    for (const auto& copy : _copies)
        if (ObstacleView* view = copy.get()) Platform::DestroyImmediate(view->gameObject());
}

} // namespace Game::Views::Gameplay
