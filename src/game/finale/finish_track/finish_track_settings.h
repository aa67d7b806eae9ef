#pragma once
// The tuning of the finish track and of the boss's flight down it, designer data in
// assets/settings/FinishTrackSettings.json: the track's layout, the flight's timing, the segment
// and wall templates, the colours of segments before and after the boss passed them, the
// flight's progress curves and the ragdoll motions the boss lands with.
//
// Ragdoll motions come in packs: the motions of a pack are the boss view's ragdoll motions named
// NamePrefix + 1, NamePrefix + 2, ... (one per preset, in order). A landing on the track takes
// the first pack whose MaxDistance reaches the flight's distance (the last pack beyond them all);
// a hit on the wall takes the wall pack. Successive flights take successive presets of a pack.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "framework/values/ranges.h"
#include "game/foundation/settings/designer_curves.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"
#include "platform/math/vector3.h"

namespace Game::Configs {

struct RagdollPreset {
    /// Distance the ragdoll motion carries the boss forward at scale 1.
    float Distance = 0.0f;
    /// Seconds the ragdoll phase lasts in all.
    float Duration = 0.0f;
    /// Playback speed; a preset handed out by a pack carries the pack's.
    float Speed = 1.0f;
    /// The boss view's ragdoll motion; a preset handed out by a pack carries the pack's name for
    /// it, so a stored name is either empty or that name.
    std::string Name;

    static constexpr auto Fields() {
        return std::tuple{Field("Distance", &RagdollPreset::Distance).Min(0),
                          Field("Duration", &RagdollPreset::Duration).Min(0),
                          Field("Speed", &RagdollPreset::Speed).Above(0), Field("Name", &RagdollPreset::Name)};
    }
};

struct RagdollPresetsPack {
    std::string NamePrefix = "Ragdoll_1_";
    /// Flight distance up to which this pack is chosen.
    float MaxDistance = 0.0f;
    /// Playback speed of its motions.
    float Speed = 1.0f;
    std::vector<RagdollPreset> Presets;

    /// The name of the motion of preset `i` (from 0): NamePrefix followed by i + 1.
    std::string MotionName(std::size_t i) const;

    static constexpr auto Fields() {
        return std::tuple{Field("NamePrefix", &RagdollPresetsPack::NamePrefix).NonEmpty(),
                          Field("MaxDistance", &RagdollPresetsPack::MaxDistance).Min(0),
                          Field("Speed", &RagdollPresetsPack::Speed).Above(0),
                          Field("Presets", &RagdollPresetsPack::Presets).NonEmpty()};
    }
    /// Stored preset names are empty or the pack's names for them.
    void Validate(const FieldPath& path) const;
};

struct FinishTrackSettings {
    /// y: height of the track and of the flight's end; z: distance from the boss's stand to the
    /// start of the track.
    Platform::Vector3 BossOffset;
    /// While segments are recycled, the far end of the laid-out track stays at least this far
    /// ahead of the boss's head.
    float CullingDistance = 0.0f;
    /// Length of one segment along the road.
    float SegmentSize = 0.0f;
    /// Segment views made once (the pool).
    std::int32_t MaxSegments = 0;
    /// Lower bound of the tapping power used for the flight.
    float PowerBase = 0.0f;
    /// Unscaled seconds the smoke follows the boss after it lands.
    float SmokeEffectDuration = 0.0f;
    /// Boss level whose scale a big boss (or any boss on the first level) takes during the flight.
    std::int32_t BossLevelForMaxScale = 0;
    /// Seconds from the take-off animation to the start of the flight.
    float FlyingDelay = 0.0f;
    /// Seconds from the take-off animation to BossStartFlying.
    float FlyingCameraDelay = 0.0f;
    /// Flight seconds per unit of flight distance.
    float FlyingDurationByMeter = 0.0f;
    /// Flights at least this long show the wind effect.
    float FlyingWindFromDuration = 0.0f;
    /// Bounds of the flight duration.
    Plugins::Tavix::DataTypes::FloatRange FlyingDurationRange;
    /// Template of one segment (FinishSegmentView on its root).
    std::string SegmentPrefab;
    /// Template of the end wall (FinishWallView on its root).
    std::string WallPrefab;
    /// Colours of segments not reached yet, by position 0 ... 1 along the track.
    GradientData GrayGradient;
    /// Colours of reached segments, by the same position.
    GradientData ColorGradient;
    /// Flight progress (0 ... 1) over flight time (0 ... 1) for a landing on the track.
    std::vector<CurveKeyData> NormalCurve;
    /// The same for a hit on the wall.
    std::vector<CurveKeyData> WallCurve;

    /// True when both templates are named.
    bool IsLoaded() const { return !SegmentPrefab.empty() && !WallPrefab.empty(); }

    /// The preset for a landing after a flight of `distance`, the `index`-th of its pack.
    RagdollPreset GetRagdollPreset(float distance, std::int32_t index) const;
    /// The `index`-th preset of the wall pack.
    RagdollPreset GetWallRagdollPreset(std::int32_t index) const;
    /// A copy of preset `index` modulo the pack's size, with the pack's speed and its name for
    /// that motion; the stored preset stays as it is.
    static RagdollPreset GetRagdollPreset(const RagdollPresetsPack& pack, std::int32_t index);

    /// The landing packs, ordered by MaxDistance.
    const std::vector<RagdollPresetsPack>& RagdollPresets() const { return _ragdollPresets; }
    const RagdollPresetsPack& WallRagdollPresets() const { return _wallRagdollPresets; }

    static constexpr auto Fields() {
        return std::tuple{Field("BossOffset", &FinishTrackSettings::BossOffset),
                          Field("CullingDistance", &FinishTrackSettings::CullingDistance).Min(0),
                          Field("SegmentSize", &FinishTrackSettings::SegmentSize).Above(0),
                          Field("MaxSegments", &FinishTrackSettings::MaxSegments).Min(1),
                          Field("PowerBase", &FinishTrackSettings::PowerBase).Min(0),
                          Field("SmokeEffectDuration", &FinishTrackSettings::SmokeEffectDuration).Min(0),
                          Field("BossLevelForMaxScale", &FinishTrackSettings::BossLevelForMaxScale).Min(0),
                          Field("FlyingDelay", &FinishTrackSettings::FlyingDelay).Min(0),
                          Field("FlyingCameraDelay", &FinishTrackSettings::FlyingCameraDelay).Min(0),
                          Field("FlyingDurationByMeter", &FinishTrackSettings::FlyingDurationByMeter).Min(0),
                          Field("FlyingWindFromDuration", &FinishTrackSettings::FlyingWindFromDuration).Min(0),
                          Field("FlyingDurationRange", &FinishTrackSettings::FlyingDurationRange).Min(0),
                          Field("SegmentPrefab", &FinishTrackSettings::SegmentPrefab).NonEmpty(),
                          Field("WallPrefab", &FinishTrackSettings::WallPrefab).NonEmpty(),
                          Field("GrayGradient", &FinishTrackSettings::GrayGradient),
                          Field("ColorGradient", &FinishTrackSettings::ColorGradient),
                          Field("NormalCurve", &FinishTrackSettings::NormalCurve).NonEmpty(),
                          Field("WallCurve", &FinishTrackSettings::WallCurve).NonEmpty(),
                          Field("_ragdollPresets", &FinishTrackSettings::_ragdollPresets).NonEmpty(),
                          Field("_wallRagdollPresets", &FinishTrackSettings::_wallRagdollPresets)};
    }
    /// Curve keys in increasing time, the duration range not reversed, landing packs ordered by
    /// MaxDistance.
    void Validate(const FieldPath& path) const;

private:
    std::vector<RagdollPresetsPack> _ragdollPresets;
    RagdollPresetsPack _wallRagdollPresets;
};

} // namespace Game::Configs
