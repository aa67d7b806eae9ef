#include "platform/animation/components/animation_components.h"

#include <array>
#include <string>
#include <utility>

#include "platform/animation/animation_assets.h"
#include "platform/animation/components/animator_component.h"
#include "platform/animation/components/clip_player_component.h"
#include "platform/animation/components/recorded_motion_component.h"
#include "platform/scene/component_registry.h"

namespace Platform {

namespace {

constexpr std::array<std::pair<const char*, AnimatorUpdateMode>, 3> UpdateModes{{
    {"Normal", AnimatorUpdateMode::Normal},
    {"AnimatePhysics", AnimatorUpdateMode::AnimatePhysics},
    {"UnscaledTime", AnimatorUpdateMode::UnscaledTime},
}};

void LoadUpdateMode(RigAnimationComponent& component, FieldReader& fields) {
    std::string mode;
    if (!fields.ReadOptional("updateMode", mode)) return;
    for (const auto& [name, value] : UpdateModes)
        if (mode == name) {
            component.SetUpdateMode(value);
            return;
        }
    fields.Fail("updateMode", "unknown update mode '" + mode + "'; use \"Normal\", \"AnimatePhysics\" or \"UnscaledTime\"");
}

} // namespace

void RegisterAnimationComponents(ComponentRegistry& registry, const AnimationAssets& assets) {
    registry.Register<AnimatorComponent>("Animator", [&assets](AnimatorComponent& animator, FieldReader& fields) {
        std::string controller;
        fields.Read("controller", controller);
        if (!assets.FindController(controller))
            fields.Fail("controller", "no animator controller named '" + controller + "' in the animation assets");
        animator.SetController(std::move(controller));
        LoadUpdateMode(animator, fields);
    });
    registry.Register<ClipPlayerComponent>("ClipPlayer", [&assets](ClipPlayerComponent& player, FieldReader& fields) {
        std::string library;
        fields.Read("clips", library);
        const std::shared_ptr<const ClipLibrary> clips = assets.FindClips(library);
        if (!clips) fields.Fail("clips", "no clip library named '" + library + "' in the animation assets");
        std::string clip;
        if (fields.ReadOptional("clip", clip) && !clips->Find(clip))
            fields.Fail("clip", "the clip library '" + library + "' has no clip named '" + clip + "'");
        bool playAutomatically = player.playAutomatically();
        fields.ReadOptional("playAutomatically", playAutomatically);
        player.SetLibrary(std::move(library));
        player.SetDefaultClip(std::move(clip));
        player.SetPlayAutomatically(playAutomatically);
        LoadUpdateMode(player, fields);
    });
    registry.Register<RecordedMotionComponent>("RecordedMotion", [&assets](RecordedMotionComponent& motion, FieldReader& fields) {
        std::string library;
        fields.Read("motions", library);
        if (!assets.FindMotions(library))
            fields.Fail("motions", "no motion library named '" + library + "' in the animation assets");
        motion.SetLibrary(std::move(library));
        LoadUpdateMode(motion, fields);
    });
}

} // namespace Platform
