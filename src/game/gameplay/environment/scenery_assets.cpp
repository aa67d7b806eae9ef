/*
 * Opens every material and sound clip that the settings name, so a bad name stops start-up instead
 * of surfacing during play. The entry point walks the settings set and picks out the two types
 * that refer to assets; other types are passed over. Library errors are rethrown as settings
 * errors that carry the settings file and field, and the first fault ends the check.
 */
#include "game/gameplay/environment/scenery_assets.h"

#include <string>

#include "game/foundation/settings/settings_error.h"
#include "game/gameplay/environment/environment_settings.h"
#include "game/gameplay/sound/sound_player.h"
#include "game/gameplay/sound/sound_settings.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/material_library.h"

namespace Game::Services {

namespace {

void CheckMaterials(const Configs::EnvironmentSettings& environment, const std::string& file,
                    const std::filesystem::path& assetsFolder) {
    Platform::MaterialLibrary& materials = Platform::MaterialLibrary::ForAssets(assetsFolder);
    // Fetching the material is the whole test and its result is dropped. Only MaterialError is
    // translated; other exceptions pass through unchanged.
    auto check = [&](const std::string& name, const std::string& field) {
        try {
            materials.Get(name);
        } catch (const Platform::MaterialError& fault) {
            throw Configs::SettingsError(file, field, field + ": " + fault.what());
        }
    };
    check(environment.FloorMaterial, "FloorMaterial");
    check(environment.TransparentFloorMaterial, "TransparentFloorMaterial");
    check(environment.BordersMaterial, "BordersMaterial");
    // The index goes into the field name, so a fault in the second entry is reported as
    // MaterialsWithFog[1].
    for (std::size_t i = 0; i < environment.MaterialsWithFog.size(); ++i)
        check(environment.MaterialsWithFog[i], "MaterialsWithFog[" + std::to_string(i) + "]");
}

void CheckSounds(const Configs::SoundSettings& sounds, const std::string& file, const std::filesystem::path& assetsFolder) {
    const auto fields = Configs::SoundSettings::Fields();
    // The field tuple drives the check, so a sound added to SoundSettings::Fields is covered
    // without a change here. Each declared field must point to a SoundEffect, or this does not
    // compile.
    std::apply(
        [&](const auto&... field) {
            auto check = [&](const auto& declared) {
                const Configs::SoundEffect& effect = sounds.*(declared.Pointer);
                const std::string at = std::string(declared.Name) + ".Clip";
                try {
                    // The path comes from the player's own ClipFile, so the file checked is the
                    // one that function names for playback.
                    Platform::CheckWav(SoundPlayer::ClipFile(assetsFolder, effect.Clip));
                } catch (const Platform::AudioFileError& fault) {
                    throw Configs::SettingsError(file, at, at + ": " + fault.what() +
                                                               " (runner-sounds writes the effects of sounds/Effects.json)");
                }
            };
            (check(field), ...);
        },
        fields);
}

} // namespace

void CheckSceneryAssets(const Configs::SettingsSet& settings, const std::filesystem::path& assetsFolder) {
    for (const Configs::SettingsSet::Entry& entry : settings.Entries()) {
        // The type is compared before Get is called, so a set holding neither type passes with
        // nothing checked.
        if (entry.Type == typeid(Configs::EnvironmentSettings))
            CheckMaterials(settings.Get<Configs::EnvironmentSettings>(), entry.File, assetsFolder);
        else if (entry.Type == typeid(Configs::SoundSettings))
            CheckSounds(settings.Get<Configs::SoundSettings>(), entry.File, assetsFolder);
    }
}

} // namespace Game::Services
