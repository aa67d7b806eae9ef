/*
 * Resolves the template names in the settings to typed view references, either for use by the
 * object factory or purely as a check. RunningTemplates supplies the store of the current engine,
 * and the PrefabTemplates constructor looks up the fields one after another, stopping at the first
 * failure. CheckPrefabTemplates runs that same constructor against loaded settings and adds the
 * settings file to the error, so both uses apply identical rules.
 */
#include "game/level/factory/prefab_templates.h"

#include <exception>

#include "framework/core/tavix_exception.h"
#include "platform/engine/engine.h"

namespace Game::Services {

// The engine is asked for on each call and nothing is cached here, so the result follows whichever
// engine is current.
Platform::TemplateLibrary& RunningTemplates(std::string_view user) {
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine)
        throw Tavix::TavixException(std::string(user) +
                                    ": no engine runs, so there is no template store to find its templates in.");
    return engine->Templates();
}

// Members are initialised in their declaration order, which decides the field reported when
// several are bad: with both the gem and lava templates missing, the error names GemPrefab. Since
// the members are references, a failed lookup has to throw; there is no half-filled state. The
// field name passed beside each setting is used only for error text, so the two must be kept in
// step by hand.
PrefabTemplates::PrefabTemplates(const Configs::PrefabsSettings& settings, Platform::TemplateLibrary& templates)
    : Mob(FindPrefab<Views::Gameplay::MobView>(templates, "MobPrefab", settings.MobPrefab)),
      Painter(FindPrefab<Views::Gameplay::PainterView>(templates, "PainterPrefab", settings.PainterPrefab)),
      Gem(FindPrefab<Views::Gameplay::GemView>(templates, "GemPrefab", settings.GemPrefab)),
      Lava(FindPrefab<Views::Gameplay::LavaView>(templates, "LavaPrefab", settings.LavaPrefab)),
      LavaCollider(FindPrefab<Views::Gameplay::LavaColliderView>(templates, "LavaColliderPrefab",
                                                                         settings.LavaColliderPrefab)),
      RotatingCircle(FindPrefab<Views::Gameplay::RotatingCircleView>(templates, "RotatingCirclePrefab",
                                                                             settings.RotatingCirclePrefab)),
      Arena(FindPrefab<Views::Gameplay::ArenaView>(templates, "ArenaPrefab", settings.ArenaPrefab)),
      Circle(FindPrefab<Views::Gameplay::CircleView>(templates, "CirclePrefab", settings.CirclePrefab)),
      Road(FindPrefab<Views::Gameplay::RoadView>(templates, "RoadPrefab", settings.RoadPrefab)),
      StartCircle(FindPrefab<Views::Gameplay::StartCircleView>(templates, "StartCirclePrefab",
                                                                       settings.StartCirclePrefab)),
      Obstacle_0(FindPrefab<Views::Gameplay::ObstacleView_0>(templates, "ObstaclePrefab_0",
                                                                     settings.ObstaclePrefab_0)),
      Obstacle_1(FindPrefab<Views::Gameplay::ObstacleView_1>(templates, "ObstaclePrefab_1",
                                                                     settings.ObstaclePrefab_1)),
      Obstacle_2(FindPrefab<Views::Gameplay::ObstacleView_2>(templates, "ObstaclePrefab_2",
                                                                     settings.ObstaclePrefab_2)),
      Obstacle_3(FindPrefab<Views::Gameplay::ObstacleView_3>(templates, "ObstaclePrefab_3",
                                                                     settings.ObstaclePrefab_3)),
      Obstacle_4(FindPrefab<Views::Gameplay::ObstacleView_4>(templates, "ObstaclePrefab_4",
                                                                     settings.ObstaclePrefab_4)),
      Obstacle_5(FindPrefab<Views::Gameplay::ObstacleView_5>(templates, "ObstaclePrefab_5",
                                                                     settings.ObstaclePrefab_5)),
      Obstacle_6(FindPrefab<Views::Gameplay::ObstacleView_6>(templates, "ObstaclePrefab_6",
                                                                     settings.ObstaclePrefab_6)),
      Obstacle_7(FindPrefab<Views::Gameplay::ObstacleView_7>(templates, "ObstaclePrefab_7",
                                                                     settings.ObstaclePrefab_7)) {}

void CheckPrefabTemplates(const Configs::SettingsSet& settings, Platform::TemplateLibrary& templates) {
    for (const Configs::SettingsSet::Entry& entry : settings.Entries()) {
        // Entries of other types are skipped, so a set without PrefabsSettings passes with no
        // template read.
        if (entry.Type != typeid(Configs::PrefabsSettings)) continue;
        try {
            // Built only for the exceptions its constructor may throw; the references are dropped
            // at once.
            [[maybe_unused]] const PrefabTemplates found(settings.Get<Configs::PrefabsSettings>(), templates);
        } catch (const Configs::FieldError& fault) {
            // FieldError knows the field but not the file, which is known here from the entry.
            // Other exception types pass through unchanged.
            throw Configs::SettingsError(entry.File, fault.Field(), fault.what());
        }
    }
}

} // namespace Game::Services
