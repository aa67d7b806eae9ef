/*
 * Carries out a mode that events switch on and off: it dresses the hero, paints the mobs, runs the
 * wind, and on each late tick of the mode pulls mobs and gems towards a point near the hero. The
 * speed factor is one shared value, held both here and in the model's list, so writing to it is
 * enough to change the factor the model holds. The mob and gem lists belong to the caller and are
 * read afresh on each use.
 */
#include "game/finale/rage/rage_controller.h"

#include "framework/tweens/tweener.h"
#include "game/finale/rage/magnet_pull.h"
#include "game/foundation/constants/events.h"
#include "platform/math/mathf.h"
#include "platform/render/shader_property.h"

namespace Game::Controllers::Gameplay {

namespace {

using Constants::Events;
using Platform::Vector3;
using Tavix::Signals::BindMethod;
namespace Tweener = Tavix::Animation::Tweener;

constexpr const char* RainbowMaterialName = "Rainbow";

} // namespace

RageController::RageController(Views::Gameplay::RageView& view, Views::Gameplay::HeroView& heroView,
                               std::vector<Views::Gameplay::MobView*>& mobs,
                               std::vector<Views::Gameplay::GemView*>& gems, Models::GameModel& model,
                               const Configs::RageSettings& settings, const Services::ColorUtil& colorUtil)
    : _view(view), _heroView(heroView), _mobs(mobs), _gems(gems), _model(model), _settings(settings),
      _colorUtil(colorUtil), _speedMultiplier(std::make_shared<Plugins::Tavix::DataTypes::FloatValue>(1.0f)),
      _rainbowMaterial(settings.RainbowMaterial.Build(RainbowMaterialName)),
      _scaleProperty(Platform::ShaderProperty::ToId(Configs::RageSettings::ScaleProperty)) {
    // Added once, here; leaving the mode sets the value back to 1 instead of taking the entry out
    // of the list.
    _model.HeroSpeedMultipliers.push_back(_speedMultiplier);
    AddListener(Events::RageModeEnter, BindMethod<&RageController::OnRageModeEnter>(this));
    AddListener(Events::RageModeExit, BindMethod<&RageController::OnRageModeExit>(this));
    AddListener(Events::PainterReached, BindMethod<&RageController::OnPainterReached>(this));
    AddListener(Events::LevelRestart, BindMethod<&RageController::Reset>(this));
    AddListener(Events::LevelLoaded, BindMethod<&RageController::Reset>(this));
}

void RageController::PaintMobs(Constants::ColorType color) {
    const Platform::Color value = _colorUtil.GetColorValue(color);
    for (Views::Gameplay::MobView* mob : _mobs) mob->SetRageColor(color, value);
}

void RageController::OnRageModeEnter() {
    // The easing from an earlier exit may still be running, and it would overwrite the speed
    // factor set below on its next step.
    StopAllCoroutines();
    _isRaging = true;
    PaintMobs(_model.HeroColor);
    _heroView.PlayChangeColorFx(_model.HeroColor);
    _view.PlayWindFx();
    _heroView.SetCustomMaterial(_rainbowMaterial);
    _speedMultiplier->Value = _settings.HeroSpeedMultiplier;
}

void RageController::OnPainterReached(const Constants::ColorType& color) {
    // Outside the mode a rage colour would stay on the mobs, since no exit would be due to clear
    // it.
    if (_isRaging) PaintMobs(color);
}

void RageController::OnRageModeExit() {
    _isRaging = false;
    const float heroZ = _model.HeroPosition.z;
    const Constants::ColorType heroColor = _model.HeroColor;
    const Platform::Color heroColorValue = _colorUtil.GetColorValue(heroColor);
    for (Views::Gameplay::MobView* mob : _mobs) {
        // Comes before the collapse test, so a mob being collected loses the rage colour too,
        // though it is not moved back.
        mob->ResetColor();
        if (mob->IsCollapsing()) continue;
        // Has to precede the distance test, which is meant to measure from the mob's own place and
        // not from where the magnet dragged it.
        mob->ResetPosition();
        const float ahead = mob->transform().position().z - heroZ;
        // With the hero at z 100 and a distance of 20, mobs from 100 to 120 keep his colour, while
        // one at 99 does not.
        if (ahead >= 0.0f && ahead <= _settings.ExitColorDistance) mob->SetRageColor(heroColor, heroColorValue);
    }
    _view.StopWindFx();
    _heroView.ResetMaterial();
    _heroView.PlayChangeColorFx(heroColor);
    // Must stay ahead of the start below, or it would stop the new easing as well.
    StopAllCoroutines();
    StartCoroutine(Tweener::Tween(_settings.SpeedDampingDuration, [this](float progress) {
        // With a damping of 0.5, a progress of 0.4 gives a factor of 0.7, and a progress of 1
        // gives exactly 1.
        _speedMultiplier->Value = Platform::Mathf::LerpUnclamped(_settings.SpeedDamping, 1.0f, progress);
    }));
}

void RageController::Reset() {
    // Ends an easing still under way, which would otherwise replace the 1 written below.
    StopAllCoroutines();
    _isRaging = false;
    _speedMultiplier->Value = 1.0f;
    _view.StopWindFx();
}

// Collecting may dispatch events (MobCollected, GemCollected) that change nothing in the lists.
void RageController::OnLateUpdate(float) {
    if (!_isRaging) return;
    const float scale = _heroView.Scale();
    // A scale of 2 and an offset of 1.5 put the target 3 ahead of the hero, so it moves out as he
    // grows.
    const Vector3 target = _model.HeroPosition + Vector3{0.0f, 0.0f, scale * _settings.MagnetOffsetZ};
    _rainbowMaterial->SetFloat(_scaleProperty, scale);
    const float delta = _model.HeroMovingDelta;

    for (std::size_t i = 0; i < _mobs.size(); ++i) {
        Views::Gameplay::MobView& mob = *_mobs[i];
        if (mob.IsCollapseMode) continue;
        const Services::MagnetPull pull = Services::PullTowards(mob.transform().position(), target, delta,
                                                                _settings.MagnetDistance, _settings.MagnetLerpSpeed,
                                                                static_cast<std::int32_t>(i));
        // The move comes first, so a mob taken on this tick is collected from its pulled position.
        if (pull.Moved) mob.transform().SetPosition(pull.Position);
        if (pull.Collected) mob.RageCollect();
    }
    // The seeds start again at 0, so the gem and the mob with the same index draw the same share.
    for (std::size_t i = 0; i < _gems.size(); ++i) {
        Views::Gameplay::GemView& gem = *_gems[i];
        if (gem.IsCollected()) continue;
        const Services::MagnetPull pull = Services::PullTowards(gem.transform().position(), target, delta,
                                                                _settings.MagnetDistance, _settings.MagnetLerpSpeed,
                                                                static_cast<std::int32_t>(i));
        if (pull.Moved) gem.transform().SetPosition(pull.Position);
        if (pull.Collected) gem.RageCollect();
    }
    _view.Follow(_model.CameraPointerPosition.y, target.z, scale);
}

} // namespace Game::Controllers::Gameplay
