/*
 * Checks that the finish track's templates carry their views and that the boss's ragdoll motions
 * exist and raise the events a landing depends on. The overload for a settings set finds the track
 * settings and calls the other one, which walks the ragdoll packs through CheckPack. The first
 * fault ends the check by an exception that names the field.
 */
#include "game/finale/finish_track/finish_track_checks.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/finale/finish_track/finish_segment_view.h"
#include "game/finale/finish_track/finish_wall_view.h"
#include "game/level/factory/prefab_templates.h"

namespace Game::Services {

namespace {

// These are compared letter for letter with the handler names stored in the clips' events.
constexpr std::string_view FallingEvent = "OnFalling";
constexpr std::string_view FallingCompletedEvent = "OnFallingCompleted";
constexpr std::string_view WallSmashEvent = "OnWallSmash";

bool HasEvent(const Platform::AnimationClip& motion, std::string_view handler) {
    const auto& events = motion.events.Events();
    return std::any_of(events.begin(), events.end(),
                       [handler](const Platform::AnimationEvent& event) { return event.handler == handler; });
}

// Error fields are built from the position: pack 1, preset 2 gives
// "_ragdollPresets[1].Presets[2]". The existence test comes before the event test, which
// dereferences the motion.
void CheckPack(const Configs::RagdollPresetsPack& pack, const std::string& field, bool hitsWall,
               const Platform::ClipLibrary& motions) {
    for (std::size_t i = 0; i < pack.Presets.size(); ++i) {
        const std::string preset = field + ".Presets[" + std::to_string(i) + "]";
        const std::string name = pack.MotionName(i);
        const std::shared_ptr<const Platform::AnimationClip> motion = motions.Find(name);
        if (!motion)
            throw Configs::FieldError(preset, preset + ": the boss's motion library \"" + motions.Name() +
                                                  "\" has no ragdoll motion \"" + name +
                                                  "\" (NamePrefix followed by the preset's number)");
        std::vector<std::string_view> needed{FallingEvent, FallingCompletedEvent};
        // A flight into the wall has its own signal for the impact, so only these motions need the
        // third event.
        if (hitsWall) needed.push_back(WallSmashEvent);
        for (std::string_view handler : needed)
            if (!HasEvent(*motion, handler))
                throw Configs::FieldError(preset, preset + ": the ragdoll motion \"" + name + "\" of \"" +
                                                      motions.Name() + "\" raises no \"" + std::string(handler) +
                                                      "\" event, so the boss's landing would never come");
    }
}

} // namespace

void CheckFinishTrackAssets(const Configs::FinishTrackSettings& settings, Platform::TemplateLibrary& templates,
                            const Platform::ClipLibrary* bossMotions) {
    FindPrefab<Views::Gameplay::FinishSegmentView>(templates, "SegmentPrefab", settings.SegmentPrefab);
    FindPrefab<Views::Gameplay::FinishWallView>(templates, "WallPrefab", settings.WallPrefab);
    // The templates are checked above this exit, so they are verified even without a boss.
    if (!bossMotions) return;
    const auto& packs = settings.RagdollPresets();
    for (std::size_t i = 0; i < packs.size(); ++i)
        CheckPack(packs[i], "_ragdollPresets[" + std::to_string(i) + "]", false, *bossMotions);
    CheckPack(settings.WallRagdollPresets(), "_wallRagdollPresets", true, *bossMotions);
}

void CheckFinishTrackAssets(const Configs::SettingsSet& settings, Platform::TemplateLibrary& templates,
                            const Platform::ClipLibrary* bossMotions) {
    for (const Configs::SettingsSet::Entry& entry : settings.Entries()) {
        if (entry.Type != typeid(Configs::FinishTrackSettings)) continue;
        try {
            CheckFinishTrackAssets(settings.Get<Configs::FinishTrackSettings>(), templates, bossMotions);
        } catch (const Configs::FieldError& fault) {
            // FieldError knows the field but not the file, so the entry's file is added here,
            // where it is known.
            throw Configs::SettingsError(entry.File, fault.Field(), fault.what());
        }
    }
}

} // namespace Game::Services
