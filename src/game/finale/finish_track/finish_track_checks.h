#pragma once
// Start-up checks of FinishTrackSettings against the assets it names: its two templates must
// carry their views on their roots, and every ragdoll motion its packs name must be in the boss's
// motion library with the events the landing waits for ("OnFalling" and "OnFallingCompleted";
// the wall motions "OnWallSmash" too), so a flight never ends without its landing.

#include "game/foundation/settings/settings_registry.h"
#include "game/finale/finish_track/finish_track_settings.h"
#include "platform/animation/animation_clip.h"
#include "platform/scene/template_library.h"

namespace Game::Services {

/// Throws Configs::FieldError naming the first faulty field. Without a motion library (no boss in
/// the scene) the motions are not checked.
void CheckFinishTrackAssets(const Configs::FinishTrackSettings& settings, Platform::TemplateLibrary& templates,
                            const Platform::ClipLibrary* bossMotions);

/// The check on the loaded FinishTrackSettings, if the set holds one; throws
/// Configs::SettingsError naming the file and the field.
void CheckFinishTrackAssets(const Configs::SettingsSet& settings, Platform::TemplateLibrary& templates,
                            const Platform::ClipLibrary* bossMotions);

} // namespace Game::Services
