#pragma once
// The win popup after LevelCompleted (not in creative mode): the reward counted up, the next
// hat filling a little, and two claims, the multiplied one for a rewarded video (free on the
// first level), the plain one a few seconds later.
//
//   DefaultRewards    = round(ActiveMultiplier x (MobsCollected + GemsCollected)), halves to
//                       even, in single precision
//   MultipliedRewards = DefaultRewards x RewardsMultiplier (saturating)
//
// Events heard: LevelLoaded (the popup's pictures are read and set, so that showing it reads and
// copies none), LevelRestart (every sequence stops, the popup hides), LevelCompleted (the popup's
// sequence). Dispatches BalanceCounting (the mob counter ticking), ClaimGems,
// ButtonClicked, Flash, UnlockSkin or NextLevel, and LevelRestart in the editor's test mode.
//
// A claim goes out at once as ClaimGems (the balance credits and saves it there); the popup then
// locks, hides after PopupHideDelay and moves on: to the unlock screen when the hat's progress is
// full, else to the next level; the shop's record (with the progress) is saved first. The
// multiplied amount is computed before ActiveMultiplier is multiplied by RewardsMultiplier.
// While the video is awaited no press counts, and once a claim is made none does: one win gives
// one ClaimGems and one NextLevel.

#include <cstdint>

#include "framework/core/controller.h"
#include "game/foundation/models/game_model.h"
#include "game/progression/popups/win_popup_settings.h"
#include "game/progression/popups/win_popup_view.h"
#include "game/progression/skins/skin_shop_model.h"
#include "game/progression/skins/skin_shop_settings.h"
#include "game/services/ads/ads_service.h"
#include "game/services/sprites/sprite_library.h"
#include "platform/scene/object_ref.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Canvas {

class WinPopupController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(WinPopupController, Tavix::Essence::Controller<>)

public:
    /// The emoji shown once every common hat is unlocked.
    static constexpr const char* EmojiSprite = "Emojis/Happy1";

    WinPopupController(Views::Canvas::WinPopupView& view, Models::GameModel& gameModel, Models::SkinShopModel& shopModel,
                       Configs::WinPopupSettings& settings, Configs::SkinShopSettings& skinShopSettings,
                       Services::AdsService& adsService, Services::SpriteLibrary& sprites);

    std::int32_t DefaultRewards() const;
    std::int32_t MultipliedRewards() const;
    bool IsAwaitingVideo() const { return _isAwaitingVideo; }
    bool IsClaimed() const { return _isClaimed; }
    bool IsSecondButtonShown() const { return _isSecondButtonShown; }

protected:
    void OnDispose() override;

private:
    void OnLevelLoaded();
    void OnLevelCompleted();
    void OnLevelRestart();
    /// Puts the pictures on the popup: the emoji once, and the hat its progress fills whenever
    /// that hat is another than the one shown.
    void SetPictures();
    Platform::Routine ShowSequence();
    Platform::Routine FillSkinProgress();
    Platform::Routine SecondButtonLater();
    void OnClaimMultipliedPressed();
    Platform::Routine RequestMultipliedClaim();
    void ClaimMultiplied();
    void OnClaimPressed();
    void Claim(std::int32_t amount, Platform::Vector2 position);
    Platform::Routine HideSequence();

    Views::Canvas::WinPopupView& _view;
    Platform::ObjectRef<Views::Canvas::WinPopupView> _viewAlive;
    Models::GameModel& _gameModel;
    Models::SkinShopModel& _shopModel;
    Configs::WinPopupSettings& _settings;
    Configs::SkinShopSettings& _skinShopSettings;
    Services::AdsService& _adsService;
    Services::SpriteLibrary& _sprites;
    Tavix::Signals::Callback<> _claimMultiplied;
    Tavix::Signals::Callback<> _claim;
    Tavix::Signals::Callback<> _rewardsTick;
    bool _isEmojiSet = false;
    /// The hat (an UnlockedSkins count) whose picture the popup holds; -1 before the first.
    std::int32_t _shownSkin = -1;
    bool _isSecondButtonShown = false;
    bool _isCtaPressed = false;
    bool _isAdsAvailable = false;
    bool _isAwaitingVideo = false;
    bool _isShown = false;
    bool _isClaimed = false;
};

} // namespace Game::Controllers::Canvas
