/*
 * Chooses the ragdoll motion a flight ends with, and checks loaded tuning for rules that a bound
 * on a single field can't express. Both public lookups pick a pack and end in the static overload,
 * which wraps the index and returns a filled-in copy. They rely on the field rules and the
 * validation here: at least one landing pack, presets in the chosen pack, and packs in order of
 * MaxDistance. Validation and lookup build motion names through the same function, so an accepted
 * stored name equals the one handed out.
 */
#include "game/finale/finish_track/finish_track_settings.h"

#include <string>

namespace Game::Configs {

namespace {

std::string Ordinal(std::size_t i) {
    switch (i) {
    case 0: return "first";
    case 1: return "second";
    case 2: return "third";
    default: return std::to_string(i + 1) + "th";
    }
}

} // namespace

std::string RagdollPresetsPack::MotionName(std::size_t i) const { return NamePrefix + std::to_string(i + 1); }

void RagdollPresetsPack::Validate(const FieldPath& path) const {
    for (std::size_t i = 0; i < Presets.size(); ++i) {
        const std::string expected = MotionName(i);
        // An empty name passes because the lookup overwrites the name anyway.
        if (!Presets[i].Name.empty() && Presets[i].Name != expected)
            path.FailAt("Presets[" + std::to_string(i) + "].Name",
                        "must be empty or \"" + expected + "\", the name this pack gives its " + Ordinal(i) +
                            " motion (NamePrefix followed by its number)");
    }
}

RagdollPreset FinishTrackSettings::GetRagdollPreset(const RagdollPresetsPack& pack, std::int32_t index) {
    const auto count = static_cast<std::int32_t>(pack.Presets.size());
    // The second modulo brings a negative index into range: with 3 presets, -1 becomes 2 and 4
    // becomes 1. The count must not be 0.
    const std::int32_t i = ((index % count) + count) % count;
    RagdollPreset preset = pack.Presets[static_cast<std::size_t>(i)];
    preset.Speed = pack.Speed;
    preset.Name = pack.MotionName(static_cast<std::size_t>(i));
    return preset;
}

RagdollPreset FinishTrackSettings::GetRagdollPreset(float distance, std::int32_t index) const {
    // The first pack that reaches far enough wins. With limits 10 and 20, a distance of 10 takes
    // the first, 10.5 the second, and 25 falls through to the last.
    for (const RagdollPresetsPack& pack : _ragdollPresets)
        if (pack.MaxDistance >= distance) return GetRagdollPreset(pack, index);
    return GetRagdollPreset(_ragdollPresets.back(), index);
}

RagdollPreset FinishTrackSettings::GetWallRagdollPreset(std::int32_t index) const {
    return GetRagdollPreset(_wallRagdollPresets, index);
}

void FinishTrackSettings::Validate(const FieldPath& path) const {
    ValidateCurveKeys(path, "NormalCurve", NormalCurve);
    ValidateCurveKeys(path, "WallCurve", WallCurve);
    if (FlyingDurationRange.Max < FlyingDurationRange.Min)
        path.FailAt("FlyingDurationRange.Max", "must be >= FlyingDurationRange.Min (" +
                                                   std::to_string(FlyingDurationRange.Min) + ")");
    for (std::size_t i = 1; i < _ragdollPresets.size(); ++i)
        if (_ragdollPresets[i].MaxDistance < _ragdollPresets[i - 1].MaxDistance)
            path.FailAt("_ragdollPresets[" + std::to_string(i) + "].MaxDistance",
                        "must be >= the MaxDistance of the pack before it (" +
                            std::to_string(_ragdollPresets[i - 1].MaxDistance) +
                            "): packs are chosen in order, so a shorter one after a longer one is never used");
}

} // namespace Game::Configs
