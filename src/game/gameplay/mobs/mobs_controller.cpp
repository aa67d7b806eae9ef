/*
 * Takes the crowd through a level: loading attaches the touch listener, resets the mobs and may
 * merge the standing ones, each frame chooses the level of detail and refreshes the batch, and
 * clearing detaches the listener. The load-time animation flags are matched to mobs by index, so a
 * restart relies on the list keeping its order.
 */
#include "game/gameplay/mobs/mobs_controller.h"

#include "game/foundation/constants/events.h"
#include "game/gameplay/obstacles/rotating_circle_view.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Tavix::Signals::BindMethod;
using Views::Gameplay::MobView;
using Views::Gameplay::StaticMobsBatch;

MobsController::MobsController(std::vector<MobView*>& mobs, Models::GameModel& model,
                               const Configs::CommonSettings& settings)
    : _mobs(mobs), _model(model), _settings(settings) {
    AddListener(Events::LevelLoaded, BindMethod<&MobsController::OnLevelLoaded>(this));
    AddListener(Events::LevelRestart, BindMethod<&MobsController::OnLevelRestart>(this));
    AddListener(Events::LevelCleared, BindMethod<&MobsController::ReleaseBatch>(this));
    AddListener(Events::LevelClear, BindMethod<&MobsController::OnLevelClear>(this));
    AddListener(Events::RageModeEnter, BindMethod<&MobsController::ReleaseBatch>(this));
}

float MobsController::DistanceAhead(const MobView& mob) const {
    // Negative for a mob behind the follow point: with the point at z = 50, a mob at 45 gives -5
    // and passes every "nearer than" test with a positive limit.
    return mob.transform().position().z - _model.CameraPointerPosition.z;
}

void MobsController::OnLevelLoaded() {
    _animatedAtLoad.assign(_mobs.size(), 0);
    for (std::size_t i = 0; i < _mobs.size(); ++i) {
        MobView& mob = *_mobs[i];
        mob.TriggerEnter.AddListener(BindMethod<&MobsController::OnMobTriggerEnter>(this));
        mob.ResetState();
        const bool animated = DistanceAhead(mob) < _settings.AnimationCullingDistance;
        if (animated) mob.SetAnimationEnabled(true);
        // Stored for the restart, when the follow point may stand elsewhere and measuring again
        // could give another answer.
        _animatedAtLoad[i] = animated;
    }
    if (_settings.MobsBatching) BuildBatch();
}

// Mobs on a turntable turn with it, so only the others are batched.
void MobsController::BuildBatch() {
    _batched.clear();
    _batched.reserve(_mobs.size());
    for (MobView* mob : _mobs)
        if (!mob->GetComponentInParent<Views::Gameplay::RotatingCircleView>(true)) _batched.push_back(mob);
    StaticMobsBatch* batch = _staticMobs.get();
    if (!batch) {
        // No object is made for an empty crowd, but an existing batch is still built with the
        // empty list, which makes it let go of its former mobs.
        if (_batched.empty()) return;
        Platform::GameObject& root =
            _batched.front()->gameObject().scene().CreateGameObject(std::string(StaticMobsBatch::ObjectName));
        batch = &root.AddComponent<StaticMobsBatch>();
        _staticMobs = Platform::ObjectRef<StaticMobsBatch>(*batch);
    }
    batch->Build(_batched);
}

// The batch lets its mobs go at once: the destruction of its object is carried out later.
void MobsController::DestroyBatch() {
    StaticMobsBatch* batch = _staticMobs.get();
    _staticMobs.Reset();
    if (!batch) return;
    batch->Release();
    Platform::Destroy(batch->gameObject());
}

// No batch is built here: mobs that left it since the load, or were let go by rage mode, draw with
// their own models until the next load.
void MobsController::OnLevelRestart() {
    for (std::size_t i = 0; i < _mobs.size(); ++i) {
        MobView& mob = *_mobs[i];
        mob.ResetState();
        // A mob added to the list after the load has no flag, and the size test keeps the lookup
        // in range.
        if (i < _animatedAtLoad.size() && _animatedAtLoad[i]) mob.SetAnimationEnabled(true);
    }
}


void MobsController::OnLevelClear() {
    for (MobView* mob : _mobs) mob->TriggerEnter.RemoveListener(BindMethod<&MobsController::OnMobTriggerEnter>(this));
}

void MobsController::ReleaseBatch() {
    // The object and its merged mesh stay, so the next build can find the crowd unchanged and skip
    // the merge.
    if (StaticMobsBatch* batch = _staticMobs.get()) batch->Release();
}

// The collect sequence turns collapse mode on before MobCollected goes out, so a second contact
// of the same mob, even within this dispatch, is ignored.
void MobsController::OnMobTriggerEnter(MobView* const& mob) {
    if (!mob || mob->IsCollapseMode) return;
    mob->PlayCollapseAnimation();
    DispatchEvent(Events::MobCollected, mob->Color);
}

void MobsController::OnUpdate(float) {
    // Detail is chosen before the refresh, which reads each mob's state, so a switch reaches the
    // batch in the same frame.
    for (MobView* mob : _mobs) mob->SetHighPolyEnabled(DistanceAhead(*mob) < _settings.HighPolyCullingDistance);
    if (StaticMobsBatch* batch = _staticMobs.get()) batch->Refresh();
}

// The mobs are left alone: at the context's end they may be gone already.
void MobsController::OnDispose() { DestroyBatch(); }

} // namespace Game::Controllers::Gameplay
