#pragma once
// The object templates PrefabsSettings names, found in the engine's template store: each is the
// view component on the root of its template, which the object factory's pools copy.

#include <exception>
#include <string>
#include <string_view>

#include "framework/core/type_name.h"
#include "game/foundation/settings/settings_error.h"
#include "game/foundation/settings/settings_registry.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/gems/gem_view.h"
#include "game/gameplay/obstacles/obstacle_kinds.h"
#include "game/gameplay/obstacles/rotating_circle_view.h"
#include "game/gameplay/lava/lava_collider_view.h"
#include "game/gameplay/lava/lava_view.h"
#include "game/gameplay/painters/painter_view.h"
#include "game/level/factory/prefabs_settings.h"
#include "game/level/path/path_segment_view.h"
#include "game/level/path/road_view.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template_library.h"

namespace Game::Services {

/// The templates in the settings' field order. Finding them reads every template file.
struct PrefabTemplates {
    /// Throws Configs::FieldError naming the first field whose template cannot be read or does
    /// not carry its view on its root.
    PrefabTemplates(const Configs::PrefabsSettings& settings, Platform::TemplateLibrary& templates);

    Views::Gameplay::MobView& Mob;
    Views::Gameplay::PainterView& Painter;
    Views::Gameplay::GemView& Gem;
    Views::Gameplay::LavaView& Lava;
    Views::Gameplay::LavaColliderView& LavaCollider;
    Views::Gameplay::RotatingCircleView& RotatingCircle;
    Views::Gameplay::ArenaView& Arena;
    Views::Gameplay::CircleView& Circle;
    Views::Gameplay::RoadView& Road;
    Views::Gameplay::StartCircleView& StartCircle;
    Views::Gameplay::ObstacleView_0& Obstacle_0;
    Views::Gameplay::ObstacleView_1& Obstacle_1;
    Views::Gameplay::ObstacleView_2& Obstacle_2;
    Views::Gameplay::ObstacleView_3& Obstacle_3;
    Views::Gameplay::ObstacleView_4& Obstacle_4;
    Views::Gameplay::ObstacleView_5& Obstacle_5;
    Views::Gameplay::ObstacleView_6& Obstacle_6;
    Views::Gameplay::ObstacleView_7& Obstacle_7;
};

/// The running engine's template store; throws Tavix::TavixException naming `user` when no engine
/// runs.
Platform::TemplateLibrary& RunningTemplates(std::string_view user);

/// The view T on the root of template `name`, which settings field `field` names; throws
/// Configs::FieldError naming the field when the template cannot be read or lacks the view.
template <class T>
T& FindPrefab(Platform::TemplateLibrary& templates, std::string_view field, const std::string& name);

/// Checks the templates of the loaded PrefabsSettings, if the set holds one; throws
/// Configs::SettingsError naming the file and the field: "assets/settings/PrefabsSettings.json:
/// GemPrefab: no template "Gems": ...".
void CheckPrefabTemplates(const Configs::SettingsSet& settings, Platform::TemplateLibrary& templates);

template <class T>
T& FindPrefab(Platform::TemplateLibrary& templates, std::string_view field, const std::string& name) {
    const std::string fieldName(field);
    Platform::GameObject* root = nullptr;
    try {
        root = &templates.Get(name);
    } catch (const std::exception& fault) {
        throw Configs::FieldError(fieldName, fieldName + ": no template \"" + name + "\": " + fault.what());
    }
    T* view = root->GetComponent<T>();
    if (!view)
        throw Configs::FieldError(fieldName, fieldName + ": the template \"" + name + "\" has no " +
                                                 Tavix::ShortTypeName<T>() + " on its root object '" + root->name() +
                                                 "'");
    return *view;
}

} // namespace Game::Services
