/*
 * Fetches and loads, before any level is played, the assets that level building draws on, and
 * reports the first unusable one as a SettingsError. CheckLevelResources runs four checks in a
 * fixed order (wall templates, prefab parts, lava meshes, particle effects), and since each one
 * throws on a fault, a later check runs only after the earlier ones have passed. The first three
 * do nothing when the settings set does not hold the type they read, while the particle check
 * depends on the folder alone. CheckHeroTag stands apart because it needs the main scene's
 * template instead of the settings. The lava check loads through MakeLevelResources, so it
 * resolves mesh names by the same mapping that function gives its other callers.
 */
#include "game/level/build/level_resources_check.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "game/foundation/settings/settings_error.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/constants/tags.h"
#include "game/gameplay/characters/hero_view.h"
#include "game/level/build/build_level_controller.h"
#include "game/level/data/levels_data.h"
#include "game/level/factory/prefab_templates.h"
#include "game/level/walls/brick_view.h"
#include "game/level/walls/wall_settings.h"
#include "game/level/walls/wall_view.h"
#include "platform/particles/particle_effect_loader.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_file.h"
#include "platform/scene/game_object.h"

namespace Game::Services {

namespace {

// LavaMeshName builds names that begin with this logical folder, and MapFolder ties it to the
// lower-case folder on disk. The two differ in case, which matters on case-sensitive file systems.
constexpr std::string_view LevelMeshesLogicalFolder = "Meshes";
constexpr std::string_view LevelMeshesFolder = "meshes";
constexpr std::string_view ParticlesFolder = "particles";
constexpr std::string_view ParticleExtension = ".json";

// Finds the file that the settings of type T came from by comparing type_info over all entries.
// The result refers either into `settings` or to a static string, so it must not outlive
// `settings`.
template <class T>
const std::string& FileOf(const Configs::SettingsSet& settings) {
    for (const Configs::SettingsSet::Entry& entry : settings.Entries())
        if (entry.Type == typeid(T)) return entry.File;
    // Static so that the returned reference stays valid after the function ends.
    static const std::string none;
    return none;
}

// Guards the Get<T> calls below: a type without an entry, or with an entry that names no file,
// counts as absent and its check is skipped.
template <class T>
bool Holds(const Configs::SettingsSet& settings) {
    return !FileOf<T>(settings).empty();
}

// Contacts recognise the hero, mobs, painters and walls by their tags.
void CheckTag(const Platform::GameObject& object, std::string_view tag, const std::string& file, const char* field) {
    if (object.CompareTag(tag)) return;
    throw Configs::SettingsError(file, field,
                                 std::string(field) + ": the object '" + object.name() + "' must have the tag \"" +
                                     std::string(tag) + "\" (contacts recognise it by it), not \"" +
                                     std::string(object.tag()) + "\"");
}

// The view T on the root of the template `name`, its parts checked.
template <class View>
void CheckTemplateView(Platform::TemplateLibrary& templates, const std::string& file, const char* field,
                       const std::string& name) {
    try {
        Platform::GameObject& root = templates.Get(name);
        View* view = root.GetComponent<View>();
        // Thrown inside the try on purpose: the last handler below catches it and adds the file
        // and the field.
        if (!view)
            throw std::invalid_argument("the template \"" + name + "\" has no " + Tavix::ShortTypeName<View>() +
                                        " on its root object '" + root.name() + "'");
        view->CheckParts();
    } catch (const Configs::SettingsError&) {
        // Passes on unchanged, so the error keeps the file and field it already names instead of
        // being wrapped again under `field`.
        throw;
    } catch (const std::exception& fault) {
        throw Configs::SettingsError(file, field, std::string(field) + ": " + fault.what());
    }
}

void CheckWallTemplates(const Configs::SettingsSet& settings, Platform::TemplateLibrary& templates) {
    if (!Holds<Configs::WallSettings>(settings)) return;
    const auto& walls = settings.Get<Configs::WallSettings>();
    const std::string& file = FileOf<Configs::WallSettings>(settings);
    CheckTemplateView<Views::Gameplay::WallView>(templates, file, "WallPrefab", walls.WallPrefab);
    CheckTemplateView<Views::Gameplay::BrickView>(templates, file, "BrickPrefab", walls.BrickPrefab);
    // Comes after the view checks: the first of them has already fetched this template and would
    // have reported a failing Get under the WallPrefab field, which the bare Get here does not do.
    CheckTag(templates.Get(walls.WallPrefab), Constants::Tags::Wall, file, "WallPrefab");
}

void CheckPrefabParts(const Configs::SettingsSet& settings, Platform::TemplateLibrary& templates) {
    if (!Holds<Configs::PrefabsSettings>(settings)) return;
    const std::string& file = FileOf<Configs::PrefabsSettings>(settings);
    const PrefabTemplates prefabs(settings.Get<Configs::PrefabsSettings>(), templates);
    // Generic because the rotating circle and the obstacles need not share a view type. It gives
    // whatever CheckParts throws the name of the prefab field, so each name passed below must
    // match its view.
    auto check = [&](const char* field, const auto& view) {
        try {
            view.CheckParts();
        } catch (const std::exception& fault) {
            throw Configs::SettingsError(file, field, std::string(field) + ": " + fault.what());
        }
    };
    CheckTag(prefabs.Mob.gameObject(), Constants::Tags::Mob, file, "MobPrefab");
    CheckTag(prefabs.Painter.gameObject(), Constants::Tags::Painter, file, "PainterPrefab");
    check("RotatingCirclePrefab", prefabs.RotatingCircle);
    check("ObstaclePrefab_0", prefabs.Obstacle_0);
    check("ObstaclePrefab_1", prefabs.Obstacle_1);
    check("ObstaclePrefab_2", prefabs.Obstacle_2);
    check("ObstaclePrefab_3", prefabs.Obstacle_3);
    check("ObstaclePrefab_4", prefabs.Obstacle_4);
    check("ObstaclePrefab_5", prefabs.Obstacle_5);
    check("ObstaclePrefab_6", prefabs.Obstacle_6);
    check("ObstaclePrefab_7", prefabs.Obstacle_7);
}

// Loads the mesh of each road that has lava and keeps none of them; only success matters. The
// error names the road by its index, the mesh by its Id, so index 4 with Id 12 gives the field
// "_roads[4].HasLava" but the mesh name for 12.
void CheckLavaMeshes(const Configs::SettingsSet& settings, const std::filesystem::path& assetsFolder) {
    if (!Holds<Configs::LevelsData>(settings)) return;
    const auto& levels = settings.Get<Configs::LevelsData>();
    const std::shared_ptr<Platform::Resources> resources = MakeLevelResources(assetsFolder);
    const auto& roads = levels.Roads();
    for (std::size_t i = 0; i < roads.size(); ++i) {
        if (!roads[i]->HasLava) continue;
        try {
            (void)resources->Load<Platform::Mesh>(Controllers::Gameplay::BuildLevelController::LavaMeshName(roads[i]->Id()));
        } catch (const std::exception& fault) {
            const std::string field = "_roads[" + std::to_string(i) + "].HasLava";
            throw Configs::SettingsError(FileOf<Configs::LevelsData>(settings), field,
                                         field + ": the road's lava mesh cannot be used: " + fault.what() +
                                             " Export the lava meshes with runner-lava-meshes.");
        }
    }
}

// Every effect, also those no template uses yet, so a broken one is found before it is shown.
void CheckParticleEffects(const std::filesystem::path& assetsFolder) {
    // The error_code overloads keep a missing folder from throwing: the iterator then equals
    // `end`, the list stays empty and the check passes.
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // Looks at the top level of the folder only, and the extension must match exactly.
    for (std::filesystem::directory_iterator entry(assetsFolder / ParticlesFolder, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->path().extension() == ParticleExtension) files.push_back(entry->path());
    // Directory order is unspecified, so sorting makes the first reported fault the same on each
    // machine.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        try {
            (void)Platform::SharedParticleEffect(file);
        } catch (const std::exception& fault) {
            // The field is left blank because the fault concerns the effect file as a whole.
            throw Configs::SettingsError(file.string(), "", fault.what());
        }
    }
}

} // namespace

// Both steps must precede the first mesh load: the mapping turns the "Meshes/" prefix into the
// real folder, and the registered loader lets Load<Mesh> read the file.
std::shared_ptr<Platform::Resources> MakeLevelResources(const std::filesystem::path& assetsFolder) {
    auto resources = std::make_shared<Platform::Resources>(assetsFolder);
    resources->MapFolder(LevelMeshesLogicalFolder, LevelMeshesFolder);
    Platform::RegisterMeshLoader(*resources);
    return resources;
}

// A scene with no HeroView in it passes; only a hero that is present can have the wrong tag. The
// error gives the view's name as its field, since no settings field is involved.
void CheckHeroTag(const Platform::GameObject& main, const std::string& file) {
    if (const auto* hero = main.GetComponentInChildren<Views::Gameplay::HeroView>(true))
        CheckTag(hero->gameObject(), Constants::Tags::Hero, file, "HeroView");
}

void CheckLevelResources(const Configs::SettingsSet& settings, Platform::TemplateLibrary& templates,
                         const std::filesystem::path& assetsFolder) {
    CheckWallTemplates(settings, templates);
    CheckPrefabParts(settings, templates);
    CheckLavaMeshes(settings, assetsFolder);
    CheckParticleEffects(assetsFolder);
}

} // namespace Game::Services
