/*
 * Gives the registry a loader for each of four animation components. A loader reads the asset's
 * name with ReadAsset, which looks the asset up straight away so that a wrong name is reported
 * against its field, and then stores just the name in the component. Three of the loaders finish
 * with LoadUpdateMode, which they share; the posed rig takes no update mode.
 */
#include "platform/animation/components/animation_components.h"

#include <array>
#include <string>
#include <utility>

#include "platform/animation/animation_assets.h"
#include "platform/animation/components/animator_component.h"
#include "platform/animation/components/clip_player_component.h"
#include "platform/animation/components/posed_rig_component.h"
#include "platform/animation/components/recorded_motion_component.h"
#include "platform/scene/component_registry.h"

namespace Platform {

namespace {

// Names must match exactly, including case. A mode added here also has to be added to the message
// in LoadUpdateMode, which spells the choices out.
constexpr std::array<std::pair<const char*, AnimatorUpdateMode>, 3> UpdateModes{{
    {"Normal", AnimatorUpdateMode::Normal},
    {"AnimatePhysics", AnimatorUpdateMode::AnimatePhysics},
    {"UnscaledTime", AnimatorUpdateMode::UnscaledTime},
}};

void LoadUpdateMode(RigAnimationComponent& component, FieldReader& fields) {
    std::string mode;
    // Without the field the component keeps the mode it already has.
    if (!fields.ReadOptional("updateMode", mode)) return;
    for (const auto& [name, value] : UpdateModes)
        if (mode == name) {
            component.SetUpdateMode(value);
            return;
        }
    fields.Fail("updateMode", "unknown update mode '" + mode + "'; use \"Normal\", \"AnimatePhysics\" or \"UnscaledTime\"");
}

/// Reads the required field naming an asset; an unknown name fails the field.
template <class Asset>
std::pair<std::string, std::shared_ptr<const Asset>> ReadAsset(FieldReader& fields, const AnimationAssets& assets,
                                                               const AnimationAssetKind<Asset>& kind) {
    std::string name;
    fields.Read(kind.field, name);
    // kind.find is a pointer to a member function of AnimationAssets, so this one template serves
    // every kind of asset; the kind also supplies the field name and the noun for the message.
    std::shared_ptr<const Asset> asset = (assets.*kind.find)(name);
    if (!asset) fields.Fail(kind.field, std::string("no ") + kind.noun + " named '" + name + "' in the animation assets");
    return {std::move(name), std::move(asset)};
}

} // namespace

void RegisterAnimationComponents(ComponentRegistry& registry, const AnimationAssets& assets) {
    registry.Register<AnimatorComponent>(ControllerAsset.component, [&assets](AnimatorComponent& animator, FieldReader& fields) {
        animator.SetController(ReadAsset(fields, assets, ControllerAsset).first);
        LoadUpdateMode(animator, fields);
    });
    registry.Register<ClipPlayerComponent>(ClipsAsset.component, [&assets](ClipPlayerComponent& player, FieldReader& fields) {
        auto [library, clips] = ReadAsset(fields, assets, ClipsAsset);
        std::string clip;
        // The clip is looked up only when the field is present; without it the default clip stays
        // empty, which is allowed.
        if (fields.ReadOptional("clip", clip) && !clips->Find(clip))
            fields.Fail("clip", "the clip library '" + library + "' has no clip named '" + clip + "'");
        // Starts from the component's own setting, so a template without the field leaves that
        // unchanged.
        bool playAutomatically = player.playAutomatically();
        fields.ReadOptional("playAutomatically", playAutomatically);
        // Moved from only now, because the message above still needs the library's name.
        player.SetLibrary(std::move(library));
        player.SetDefaultClip(std::move(clip));
        player.SetPlayAutomatically(playAutomatically);
        LoadUpdateMode(player, fields);
    });
    registry.Register<RecordedMotionComponent>(MotionsAsset.component, [&assets](RecordedMotionComponent& motion, FieldReader& fields) {
        motion.SetLibrary(ReadAsset(fields, assets, MotionsAsset).first);
        LoadUpdateMode(motion, fields);
    });
    registry.Register<PosedRigComponent>(RigAsset.component, [&assets](PosedRigComponent& posed, FieldReader& fields) {
        posed.SetRig(ReadAsset(fields, assets, RigAsset).first);
    });
}

} // namespace Platform
