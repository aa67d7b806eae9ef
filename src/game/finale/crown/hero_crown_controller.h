#pragma once
// The hero's crown: it shows while the hero is at least as big as the boss waiting at the end
// (HeroLevel >= HeroTargetLevel), so the player sees that the boss can be beaten. Without a hat
// skin he wears the static crown on his head; with one, the flying crown hovers above the hat,
// sized for the hero and at the hat's height. On gem-rush levels a hero without a hat wears the
// static crown from the start and sizes change nothing.
//
// Events heard, in this order:
//   LevelLoaded, LevelRestart   reset: every sequence stops, both crowns hidden at scale 0; on a
//                               gem-rush level without a hat the static crown shows at scale 1
//   ScaleChanded                not on gem-rush levels: with a hat the flying crown takes the
//                               size GetScale(HeroLevel) × FlyingCrownScale and hovers at that
//                               size × the hat's height; then the crown shows when HeroLevel >=
//                               HeroTargetLevel and hides otherwise
//   BossFatality, WallSmash, CollideObstacle   with a hat the crown hides (without one it stays)
//   SkinChanged                 with a hat its Height becomes the hover height at size 1; the
//                               crown moves there at the next size change
// Showing stops a running hide and, unless a show already runs, grows the crown in use from the
// scale it has to 1 over ShowCrownTime of game time (Easing::SlowBackOut, unclamped); hiding
// stops a running show and, unless a hide already runs, shrinks it from its scale to 0
// (SlowBackIn), then hides it. Every frame with a hat the flying crown stands at HeroHeadPosition
// raised by the hover height.

#include "framework/core/controller.h"
#include "game/finale/crown/crown_view.h"
#include "game/finale/crown/flying_crown_view.h"
#include "game/finale/crown/hero_crown_view.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/progression/skins/skin_shop_model.h"
#include "game/progression/skins/skin_shop_settings.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Gameplay {

class HeroCrownController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(HeroCrownController, Tavix::Essence::Controller<>)

public:
    HeroCrownController(Views::Gameplay::HeroCrownView& staticCrown, Views::Gameplay::FlyingCrownView& flyingCrown,
                        Models::GameModel& gameModel, Models::SkinShopModel& shopModel,
                        Configs::HeroSettings& heroSettings, Configs::SkinShopSettings& shopSettings,
                        Services::CharacterScaleUtil& scaleUtil);

    /// The hero wears a hat skin.
    bool HasActiveSkin() const { return _shopModel.ActiveSkin >= 0; }
    /// The flying crown's hover height above the head now, and at size 1.
    float Height() const { return _height; }
    float BaseHeight() const { return _baseHeight; }
    bool IsShowing() const { return !_showSequence.HasEnded(); }
    bool IsHiding() const { return !_hideSequence.HasEnded(); }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void Reset();
    void OnScaleChanged();
    void OnHit();
    void OnWallSmash(float wallFront);
    void OnSkinChanged();

    Views::Gameplay::CrownView& CrownInUse();
    void SetCrownVisibility(bool visible);
    Platform::Routine ShowSequence(Views::Gameplay::CrownView& crown);
    Platform::Routine HideSequence(Views::Gameplay::CrownView& crown);

    Views::Gameplay::HeroCrownView& _staticCrown;
    Views::Gameplay::FlyingCrownView& _flyingCrown;
    Models::GameModel& _gameModel;
    Models::SkinShopModel& _shopModel;
    Configs::HeroSettings& _heroSettings;
    Configs::SkinShopSettings& _shopSettings;
    Services::CharacterScaleUtil& _scaleUtil;
    Tavix::Essence::TavixCoroutine _showSequence;
    Tavix::Essence::TavixCoroutine _hideSequence;
    float _baseHeight = 0.0f;
    float _height = 0.0f;
};

} // namespace Game::Controllers::Gameplay
