/*
 * Switches between a held animation frame and a simulated ragdoll, and turns each ragdoll run into
 * a take that can be saved as a clip. Start builds the mapping and the ragdoll; until it succeeds
 * _ragdoll is null, which makes Update, Toggle and LateUpdate return at once. While the ragdoll is
 * on, FixedUpdate feeds poses and measurements to the take and LateUpdate shows the same bodies on
 * the model. Switching off measures the run and, when a motion name is set, writes the clip before
 * the ragdoll is disabled.
 */
#include "game/components/ragdoll_recorder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "framework/values/number_format.h"
#include "game/components/motion_library_file.h"
#include "platform/animation/recorded_motion_player.h"
#include "platform/engine/engine.h"
#include "platform/input/current_input.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace Game::Components {

namespace {

using Platform::RagdollPart;
using Platform::Vector3;

// ForceModeNamed matches these names exactly, case included. A new mode also needs a case in Push
// and a mention in the refusal text of LoadFields.
constexpr std::array<std::pair<std::string_view, ForceMode>, 4> ForceModes{{
    {"Force", ForceMode::Force},
    {"Acceleration", ForceMode::Acceleration},
    {"Impulse", ForceMode::Impulse},
    {"VelocityChange", ForceMode::VelocityChange},
}};

constexpr int LoggedDecimals = 2;
/// How far from 1 the ragdoll model's scale may be.
constexpr float ScaleTolerance = 0.001f;
// Floor contact of these parts alone counts as the body being down; contacts of other parts are
// ignored.
constexpr RagdollPart BodyParts[] = {RagdollPart::Pelvis, RagdollPart::Chest, RagdollPart::Head};

// Only the finger with id 0 counts among touches, so another finger landing during a take does not
// toggle it.
bool PrimaryPointerPressed() {
    const Platform::Input& input = Platform::CurrentInput();
    if (input.GetMouseButtonDown(Platform::MouseButton::Left)) return true;
    for (int i = 0; i < input.touchCount(); ++i) {
        const Platform::Touch& touch = input.GetTouch(i);
        if (touch.fingerId == 0 && touch.phase == Platform::TouchPhase::Began) return true;
    }
    return false;
}

std::string Decimals(float value) { return Tavix::Basics::FormatDecimals(value, LoggedDecimals); }

} // namespace

// Copies references and settings only. The mapping, the ragdoll and a running take belong to one
// instance; the copy's own Start and SwitchOn build them.
RagdollRecorder::RagdollRecorder(const RagdollRecorder& other)
    : Cloneable(other), _animation(other._animation), _ragdollModel(other._ragdollModel), _camera(other._camera),
      _floor(other._floor), _wall(other._wall), _head(other._head), _cameraOffsetZ(other._cameraOffsetZ),
      _animationTime(other._animationTime), _forceMode(other._forceMode), _impulsePower(other._impulsePower),
      _impulseHeight(other._impulseHeight), _ragdollMass(other._ragdollMass), _takeSettings(other._takeSettings),
      _motionName(other._motionName), _library(other._library) {}

RagdollRecorder::~RagdollRecorder() = default;

std::optional<ForceMode> RagdollRecorder::ForceModeNamed(std::string_view name) {
    for (const auto& [modeName, mode] : ForceModes)
        if (name == modeName) return mode;
    return std::nullopt;
}

// An empty motion name makes a take measured but not written.
void RagdollRecorder::SetMotion(std::string motion, std::string library) {
    _motionName = std::move(motion);
    _library = std::move(library);
}

void RagdollRecorder::Start() {
    // Every failure happens before _ragdoll is made, so besides being disabled the component stays
    // inert if Toggle is called from outside.
    const auto fail = [this](const std::string& problem) {
        Platform::Log::Error("RagdollRecorder on '" + gameObject().name() + "': " + problem);
        SetEnabled(false);
    };
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine) return fail("no engine runs it.");
    // The wall is not required here: the code that uses it copes with a null one.
    if (!_animation.get() || !_ragdollModel.get() || !_camera.get() || !_floor.get())
        return fail("\"_animation\", \"_ragdollModel\", \"_camera\" and \"_floor\" must all name objects of the template.");
    // HoldAnimation dereferences this state without a check, so the clip has to be there before
    // the first hold.
    if (!_animation->player().State(AnimationName))
        return fail("the clip library '" + _animation->libraryName() + "' has no clip \"" + AnimationName + "\" to hold.");
    // The scale includes the parents'. ModelPlace passes on position and rotation only, so a scale
    // would be lost between bodies and joints. 1.0005 passes, 1.01 does not.
    const Vector3 scale = _ragdollModel->transform().lossyScale();
    if (std::fabs(scale.x - 1.0f) > ScaleTolerance || std::fabs(scale.y - 1.0f) > ScaleTolerance ||
        std::fabs(scale.z - 1.0f) > ScaleTolerance)
        return fail("the ragdoll model must not be scaled: motions are recorded at scale 1.");
    const auto rig = engine->AnimationData().FindRig(_ragdollModel->rigName());
    if (!rig) return fail("no rig '" + _ragdollModel->rigName() + "' in the animation assets.");
    try {
        _mapping = std::make_unique<RagdollRigMapping>(*rig);
    } catch (const std::invalid_argument& fault) {
        return fail(fault.what());
    }
    Platform::RagdollSettings settings;
    // The height comes from the rig's mapping, which is why the mapping is built before the
    // ragdoll.
    settings.height = _mapping->StandingHeight();
    settings.mass = _ragdollMass;
    settings.layer = _ragdollModel->gameObject().layer();
    _ragdoll = std::make_unique<Platform::Ragdoll>(Platform::ScenePhysics::Of(*this).World(), settings);
    // One pose, sized to the rig, is reused for recording and for display; each user fills it from
    // the bodies first.
    _pose = Platform::Pose(rig->JointCount());
    _ragdollModel->SetPose(_pose);
    // The animated model is enabled before its clip is held, and the camera snaps last because it
    // reads the head of the model now shown.
    ShowRagdoll(false);
    HoldAnimation();
    FollowHead(true);
}

void RagdollRecorder::OnDestroy() {
    _take.reset();
    // With the pointer cleared, later calls of Update, Toggle and LateUpdate do nothing.
    _ragdoll.reset();
}

void RagdollRecorder::Update() {
    if (!_ragdoll) return;
    // The toggle comes first, so the frame that switches the ragdoll on no longer touches the
    // animation.
    if (PrimaryPointerPressed()) Toggle();
    if (!IsRagdollOn()) HoldAnimation();
}

void RagdollRecorder::Toggle() {
    if (!_ragdoll) return;
    if (IsRagdollOn()) SwitchOff();
    else SwitchOn();
    // The head can jump when the shown model changes, so the camera goes straight there instead of
    // easing across.
    FollowHead(true);
}

void RagdollRecorder::HoldAnimation() {
    Platform::ClipPlayback* held = _animation->player().State(AnimationName);
    held->speed = 0.0f;
    held->wrapMode = Platform::WrapMode::ClampForever;
    // The time is a share of the clip: 0.25 of a 2 second clip holds it at 0.5 seconds. Speed 0
    // keeps it there between calls.
    held->time = std::clamp(_animationTime, 0.0f, 1.0f) * held->Length();
    // Called every frame while animated, so Play is skipped when the clip is already playing.
    if (!_animation->IsPlaying(AnimationName)) _animation->Play(AnimationName);
}

void RagdollRecorder::ShowRagdoll(bool shown) {
    _ragdollModel->gameObject().SetActive(shown);
    _animation->SetEnabled(!shown);
    // Both components may sit on one object; deactivating it would then hide the ragdoll just
    // shown, so in that case only the animation component is switched.
    if (&_animation->gameObject() != &_ragdollModel->gameObject()) _animation->gameObject().SetActive(!shown);
}

Platform::PhysicsPose RagdollRecorder::ModelPlace() const {
    const Platform::Transform& model = _ragdollModel->transform();
    return {model.position(), model.rotation()};
}

void RagdollRecorder::SwitchOn() {
    // Unscaled time, so a changed time scale does not alter the logged duration. The clip's own
    // times count fixed steps instead and can differ from it.
    _switchedOnAt = Platform::Time::unscaledTime();
    const Platform::Transform& animated = _animation->transform();
    const Platform::Pose* held = _animation->CurrentPose();
    // The parts take the held pose at the animated model's place, so the ragdoll starts where the
    // animation stood. The push follows once they are placed.
    _ragdoll->Enable(_mapping->PartPoses(*_ragdoll, *held, {animated.position(), animated.rotation()}), Vector3::zero());
    Push();
    ShowRagdoll(true);
    // Read back before any physics step has run: this is the take's starting pose, and it replaces
    // whatever the model showed after the previous take.
    _mapping->ToPose(*_ragdoll, ModelPlace(), _pose);
    _ragdollModel->SetPose(_pose);
    _take = std::make_unique<RagdollTake>(_pose, _takeSettings);
    // From zero, the next FixedUpdate only counts, because the starting pose is already in the
    // take.
    _steps = 0;
}

void RagdollRecorder::Push() {
    Platform::PhysicsWorld& world = Platform::ScenePhysics::Of(*this).World();
    // The height is relative to the forward part along world z: power 10 and height 0.5 give (0,
    // 5, 10).
    const Vector3 push = Vector3{0.0f, _impulseHeight, 1.0f} * _impulsePower;
    for (std::size_t i = 0; i < Platform::RagdollPartCount; ++i) {
        const Platform::BodyId body = _ragdoll->PartBody(static_cast<RagdollPart>(i));
        // Multiplying by mass gives every part the same change of speed; without it light parts
        // move faster. An impulse of 10 gives a part of mass 2 a speed of 5 and one of mass 5 a
        // speed of 2, while a velocity change of 10 gives both 10.
        const float mass = world.GetMass(body);
        switch (_forceMode) {
        case ForceMode::Force: world.AddForce(body, push); break;
        case ForceMode::Acceleration: world.AddForce(body, push * mass); break;
        case ForceMode::Impulse: world.AddImpulse(body, push); break;
        case ForceMode::VelocityChange: world.AddImpulse(body, push * mass); break;
        }
    }
}

// Each fixed step's FixedUpdate comes before its physics step, so the n-th one since the
// ragdoll went on sees the parts after n - 1 steps.
void RagdollRecorder::FixedUpdate() {
    if (!IsRagdollOn()) return;
    if (_steps > 0) {
        // With steps of 0.02 seconds, the third call finds _steps at 2 and records 0.04.
        // Multiplying the count avoids the rounding error that adding step by step would gather.
        const float time = static_cast<float>(_steps) * Platform::Time::fixedDeltaTime();
        _mapping->ToPose(*_ragdoll, ModelPlace(), _pose);
        _take->Step(MeasureStep(time), _pose);
    }
    ++_steps;
}

// Reads the world as the last physics step left it, so the measurements belong to the same moment
// as the pose handed over with them.
RagdollStep RagdollRecorder::MeasureStep(float time) const {
    const Platform::PhysicsWorld& world = Platform::ScenePhysics::Of(*this).World();
    RagdollStep step;
    step.time = time;
    // A floor collider without a body skips the contact test.
    const Platform::BodyId floor = _floor->body();
    if (floor)
        for (RagdollPart part : BodyParts)
            step.bodyOnFloor = step.bodyOnFloor || world.Touching(_ragdoll->PartBody(part), floor);
    const Platform::Collider* wall = _wall.get();
    // A missing, disabled or inactive wall gives an empty id, and no contact with it is tested.
    const Platform::BodyId wallBody = wall && wall->isActiveAndEnabled() ? wall->body() : Platform::BodyId{};
    for (std::size_t i = 0; i < Platform::RagdollPartCount; ++i) {
        const Platform::BodyId body = _ragdoll->PartBody(static_cast<RagdollPart>(i));
        // The fastest part counts, not the average: speeds of 0.2, 1 and 3 give 3, so one limb
        // still swinging keeps the value up.
        step.fastestSpeed = std::max(step.fastestSpeed, world.GetLinearVelocity(body).magnitude());
        if (wallBody) step.touchesWall = step.touchesWall || world.Touching(body, wallBody);
    }
    return step;
}

void RagdollRecorder::SwitchOff() {
    // Read while the ragdoll is still the shown model; after ShowRagdoll(false) this would be the
    // animated head. It is the head's world z, not the way covered since the start.
    const float distance = HeadPosition().z;
    const auto duration = static_cast<float>(Platform::Time::unscaledTime() - _switchedOnAt);
    Platform::Log::Warning("<color=yellow>Distance: " + Decimals(distance) + ", Duration: " + Decimals(duration) +
                           "</color>");
    // A fresh result, so no error or file of an earlier take remains in it.
    _lastTake.emplace();
    _lastTake->distance = distance;
    _lastTake->duration = duration;
    // Needs both the take and the placed bodies, so it comes before the reset and Disable.
    FinishTake();
    ++_takesEnded;
    _take.reset();
    _ragdoll->Disable();
    ShowRagdoll(false);
    HoldAnimation();
}

void RagdollRecorder::FinishTake() {
    RagdollTakeResult& result = *_lastTake;
    // Without a name the result keeps just the distance and duration measured by SwitchOff.
    if (_motionName.empty()) return;
    const auto fail = [&result](const std::string& problem) {
        result.error = problem;
        Platform::Log::Error(problem);
    };
    Platform::Engine* engine = Platform::Engine::Current();
    const auto rig = engine->AnimationData().FindRig(_ragdollModel->rigName());
    // The last FixedUpdate saw the bodies before its own physics step, so the final pose is read
    // again. After three calls at 0.02 seconds the last recorded time is 0.04, and the clip ends
    // at 0.06.
    _mapping->ToPose(*_ragdoll, ModelPlace(), _pose);
    const float time = static_cast<float>(_steps) * Platform::Time::fixedDeltaTime();
    try {
        const Platform::AnimationClip motion = _take->Finish(_motionName, time, _pose);
        const std::filesystem::path file = MotionLibraryFile(engine->AssetsFolder(), _library);
        WriteMotion(file, rig, motion);
        const Platform::RecordedMotionInfo info = Platform::RecordedMotionPlayer::InfoOf(motion);
        // Filled only after the file is written, so a failed take carries an error and no motion
        // or file. These figures come from the clip and stand beside those measured by SwitchOff.
        result.motion = _motionName;
        result.file = file;
        result.motionDistance = info.distance;
        result.motionDuration = info.duration;
        Platform::Log::Info("The motion \"" + _motionName + "\" was written into " + file.string() + ": distance " +
                            Decimals(info.distance) + ", duration " + Decimals(info.duration) + ".");
    } catch (const std::invalid_argument& fault) {
        return fail(fault.what());
    } catch (const MotionFileError& fault) {
        return fail(fault.what());
    }
    // The motion is already written at this point: a missing event brings a warning and does not
    // undo the file. Failed writes have returned above.
    if (!_take->EventTime(RagdollTake::FallingEvent))
        Platform::Log::Warning("The motion \"" + _motionName + "\" never brought the body (pelvis, chest or head) " +
                               "down on the floor, so it has no \"OnFalling\": a preset playing it is refused at start-up.");
    const Platform::Collider* wall = _wall.get();
    // Warned about only when a wall is active, since a take without one has nothing to hit.
    if (wall && wall->isActiveAndEnabled() && !_take->EventTime(RagdollTake::WallSmashEvent))
        Platform::Log::Warning("The motion \"" + _motionName + "\" never reached the wall, so it has no " +
                               "\"OnWallSmash\" for a wall preset.");
}

const Platform::RigAnimationComponent* RagdollRecorder::ShownModel() const {
    if (IsRagdollOn()) return _ragdollModel.get();
    return _animation.get();
}

Vector3 RagdollRecorder::HeadPosition() const {
    const Platform::RigAnimationComponent* shown = ShownModel();
    // When the joint gives no position, the model's own position is used, so distance and camera
    // still have a point to work from.
    if (const auto head = _head.WorldPosition(*shown)) return *head;
    return shown->transform().position();
}

void RagdollRecorder::FollowHead(bool snap) {
    Platform::Transform& camera = _camera->transform();
    const Vector3 head = HeadPosition();
    Vector3 position = camera.position();
    const float target = head.z + _cameraOffsetZ;
    position.x = head.x;
    // Each call closes a fixed share of the remaining gap: a share of 0.1 would take the camera
    // from 0 towards 10 by way of 1 and then 1.9. Sideways it follows at once, and its height is
    // left alone.
    position.z = snap ? target : position.z + (target - position.z) * CameraFollowShare;
    camera.SetPosition(position);
}

void RagdollRecorder::LateUpdate() {
    if (!_ragdoll) return;
    if (IsRagdollOn()) {
        // The model gets its pose before the camera moves, because FollowHead reads the head from
        // the shown model and would otherwise trail a frame behind.
        _mapping->ToPose(*_ragdoll, ModelPlace(), _pose);
        _ragdollModel->SetPose(_pose);
    }
    FollowHead(false);
}

void RagdollRecorder::LoadFields(RagdollRecorder& recorder, Platform::FieldReader& fields) {
    fields.ReadReference("_animation", recorder._animation);
    fields.ReadReference("_ragdollModel", recorder._ragdollModel);
    fields.ReadReference("_camera", recorder._camera);
    fields.ReadReference("_floor", recorder._floor);
    fields.ReadReference("_wall", recorder._wall);
    std::string head;
    fields.Read("_head", head);
    if (head.empty()) fields.Fail("_head", "must name a joint of the rig, such as \"Head\"");
    recorder._head = Views::Gameplay::RigJointAnchor(std::move(head));
    fields.ReadOptional("_cameraOffsetZ", recorder._cameraOffsetZ);
    fields.Read("_animationTime", recorder._animationTime);
    // Written as a negated range so that NaN, which fails every comparison, is refused too; the ">
    // 0" checks below work the same way.
    if (!(recorder._animationTime >= 0.0f && recorder._animationTime <= 1.0f))
        fields.Fail("_animationTime", "must be a normalised time from 0 to 1");
    std::string mode;
    fields.Read("_forceMode", mode);
    const auto forceMode = ForceModeNamed(mode);
    if (!forceMode) fields.Fail("_forceMode", "must be \"Force\", \"Acceleration\", \"Impulse\" or \"VelocityChange\"");
    // The dereference relies on Fail not returning when the name is unknown.
    recorder._forceMode = *forceMode;
    fields.Read("_impulsePower", recorder._impulsePower);
    fields.Read("_impulseHeight", recorder._impulseHeight);
    fields.Read("_ragdollMass", recorder._ragdollMass);
    if (!(recorder._ragdollMass > 0.0f)) fields.Fail("_ragdollMass", "must be > 0");
    fields.Read("_keyInterval", recorder._takeSettings.keyInterval);
    if (!(recorder._takeSettings.keyInterval > 0.0f)) fields.Fail("_keyInterval", "must be > 0");
    fields.Read("_restSpeed", recorder._takeSettings.restSpeed);
    if (!(recorder._takeSettings.restSpeed > 0.0f)) fields.Fail("_restSpeed", "must be > 0");
    fields.Read("_restTime", recorder._takeSettings.restTime);
    if (!(recorder._takeSettings.restTime > 0.0f)) fields.Fail("_restTime", "must be > 0");
    fields.ReadOptional("_motionName", recorder._motionName);
    // The name is not checked here; an unusable one surfaces as the take's error when FinishTake
    // builds the path.
    fields.ReadOptional("_library", recorder._library);
}

void RagdollRecorder::Register(Platform::ComponentRegistry& registry) {
    registry.Register<RagdollRecorder>(TemplateTypeName, &RagdollRecorder::LoadFields);
}

} // namespace Game::Components
