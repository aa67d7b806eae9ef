/*
 * Decides which of the hero's two crowns is in use, when it shows, and where the flying one
 * hovers. An active skin selects the flying crown, otherwise the static one is used. Scale changes
 * compare the hero's level with the target and start a show or hide sequence, while hits hide the
 * flying crown. The two sequence handles are shared by both crowns, and SetCrownVisibility stops
 * one before starting the other so that they don't fight over the scale. OnUpdate places the
 * flying crown from the head position in the game model.
 */
#include "game/finale/crown/hero_crown_controller.h"

#include <functional>
#include <string>

#include "framework/tweens/easing.h"
#include "framework/tweens/tweener.h"
#include "game/foundation/constants/events.h"
#include "platform/log.h"
#include "platform/math/mathf.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
namespace Mathf = Platform::Mathf;
using Tavix::Signals::BindMethod;
namespace Easing = Tavix::Animation::Easing;
namespace Tweener = Tavix::Animation::Tweener;
using Views::Gameplay::CrownView;

namespace {

constexpr float HiddenScale = 0.0f;
constexpr float ShownScale = 1.0f;

} // namespace

HeroCrownController::HeroCrownController(Views::Gameplay::HeroCrownView& staticCrown,
                                         Views::Gameplay::FlyingCrownView& flyingCrown, Models::GameModel& gameModel,
                                         Models::SkinShopModel& shopModel, Configs::HeroSettings& heroSettings,
                                         Configs::SkinShopSettings& shopSettings,
                                         Services::CharacterScaleUtil& scaleUtil)
    : _staticCrown(staticCrown), _flyingCrown(flyingCrown), _gameModel(gameModel), _shopModel(shopModel),
      _heroSettings(heroSettings), _shopSettings(shopSettings), _scaleUtil(scaleUtil) {
    AddListener(Events::LevelLoaded, BindMethod<&HeroCrownController::Reset>(this));
    AddListener(Events::LevelRestart, BindMethod<&HeroCrownController::Reset>(this));
    AddListener(Events::ScaleChanded, BindMethod<&HeroCrownController::OnScaleChanged>(this));
    AddListener(Events::BossFatality, BindMethod<&HeroCrownController::OnHit>(this));
    AddListener(Events::WallSmash, BindMethod<&HeroCrownController::OnWallSmash>(this));
    AddListener(Events::CollideObstacle, BindMethod<&HeroCrownController::OnHit>(this));
    AddListener(Events::SkinChanged, BindMethod<&HeroCrownController::OnSkinChanged>(this));
}

CrownView& HeroCrownController::CrownInUse() {
    if (HasActiveSkin()) return _flyingCrown;
    return _staticCrown;
}

// A hidden crown stands at scale 0, so that its next show grows it from nothing.
void HeroCrownController::Reset() {
    StopAllCoroutines();
    // The handles are dropped along with the stopped routines, so the next show or hide starts
    // afresh.
    _showSequence = {};
    _hideSequence = {};
    // The explicit CrownView wrappers give both crowns one element type, which the braced list
    // needs, and refer to the views without copying them.
    for (CrownView& crown : {std::ref<CrownView>(_staticCrown), std::ref<CrownView>(_flyingCrown)}) {
        crown.Hide();
        crown.SetShowScale(HiddenScale);
    }
    // In gem rush the static crown is worn from the start at full size, with no animation;
    // OnScaleChanged leaves it alone in this mode.
    if (_gameModel.IsGemRushMode && !HasActiveSkin()) {
        _staticCrown.SetShowScale(ShownScale);
        _staticCrown.Show();
    }
}

void HeroCrownController::OnScaleChanged() {
    if (_gameModel.IsGemRushMode) return;
    if (HasActiveSkin()) {
        // Size and hover height grow together. A hero scale of 1.5 and a FlyingCrownScale of 2
        // give size 3, and a base height of 0.4 then becomes a hover height of 1.2.
        const float size = _scaleUtil.GetScale(_gameModel.HeroLevel) * _heroSettings.FlyingCrownScale;
        _flyingCrown.SetScale(size);
        _height = size * _baseHeight;
    }
    // Reaching the target is enough: with a target of 5, level 5 shows the crown and level 4 hides
    // it.
    SetCrownVisibility(_gameModel.HeroLevel >= _gameModel.HeroTargetLevel);
}

void HeroCrownController::OnHit() {
    // Only the flying crown is lost on a hit; the static one stays as it is.
    if (HasActiveSkin()) SetCrownVisibility(false);
}

// WallSmash carries a value that plays no part here; this overload of the reaction just matches
// the event's signature.
void HeroCrownController::OnWallSmash(float) { OnHit(); }

void HeroCrownController::OnSkinChanged() {
    if (!HasActiveSkin()) return;
    const Configs::SkinShopItemData* skin = _shopSettings.FindSkin(_shopModel.ActiveSkin);
    if (!skin) {
        Platform::Log::Warning("HeroCrownController: the worn skin " + std::to_string(_shopModel.ActiveSkin) +
                               " is not in SkinShopSettings' list of " + std::to_string(_shopSettings.TotalSkins()) +
                               " skins; the flying crown keeps its hover height.");
        return;
    }
    // Reaches the hover height at the next OnScaleChanged, which multiplies it by the crown's
    // size.
    _baseHeight = skin->Height;
}

void HeroCrownController::SetCrownVisibility(bool visible) {
    CrownView& crown = CrownInUse();
    if (visible) {
        StopCoroutine(_hideSequence);
        // A show already under way is left to finish, so repeated scale changes don't restart it.
        // If the crown is fully shown, a new sequence runs from 1 to 1 and nothing moves.
        if (_showSequence.HasEnded()) _showSequence = StartCoroutine(ShowSequence(crown));
    } else {
        StopCoroutine(_showSequence);
        if (_hideSequence.HasEnded()) _hideSequence = StartCoroutine(HideSequence(crown));
    }
}

Platform::Routine HeroCrownController::ShowSequence(CrownView& crown) {
    // Starts from the current scale, so a show that interrupts a hide at 0.4 grows on from 0.4
    // without a jump.
    const float from = crown.ShowScale();
    crown.Show();
    co_await Tweener::Tween(_heroSettings.ShowCrownTime, [&crown, from](float ratio) {
        // The easing overshoots before it settles, and the unclamped blend lets that through: from
        // 0, an eased ratio of 1.1 gives scale 1.1.
        crown.SetShowScale(Mathf::LerpUnclamped(from, ShownScale, Easing::SlowBackOut(ratio)));
    });
}

Platform::Routine HeroCrownController::HideSequence(CrownView& crown) {
    const float from = crown.ShowScale();
    co_await Tweener::Tween(_heroSettings.ShowCrownTime, [&crown, from](float ratio) {
        // Here the easing first dips below 0, so the crown swells before it shrinks: from 1, an
        // eased ratio of -0.1 gives 1.1.
        crown.SetShowScale(Mathf::LerpUnclamped(from, HiddenScale, Easing::SlowBackIn(ratio)));
    });
    // SlowBackIn(1) lies a rounding above 1 in single precision: end at exactly nothing.
    crown.SetShowScale(HiddenScale);
    // Deactivated only after the tween, or the shrinking would not be seen.
    crown.Hide();
}

void HeroCrownController::OnUpdate(float) {
    // With a skin on, the crown is placed even while hidden, so its next show begins above the
    // head.
    if (!HasActiveSkin()) return;
    Platform::Vector3 position = _gameModel.HeroHeadPosition;
    position.y += _height;
    _flyingCrown.SetLocalPosition(position);
}

} // namespace Game::Controllers::Gameplay
