/*
 * Runs the win popup from LevelCompleted to the event that leaves the level. ShowSequence waits,
 * fills the view from the models and shows it; a press then leads to Claim, directly or after a
 * rewarded video, and HideSequence closes the popup and dispatches what comes next. The flags
 * _isShown, _isAwaitingVideo and _isClaimed decide which presses count, so each sequence has to
 * keep them right across its waits. LevelRestart stops all the sequences and hides the popup.
 */
#include "game/progression/popups/win_popup_controller.h"

#include <algorithm>
#include <limits>

#include "framework/values/rounding.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "game/progression/balance/format_extensions.h"
#include "game/progression/skins/skin_shop_storage.h"
#include "game/services/constants/rewarded_video_trigger.h"
#include "platform/sequences/wait_conditions.h"

namespace Game::Controllers::Canvas {

using Constants::Events;
using DataTypes::GameFlags;
using Extensions::FormatExtensions;

WinPopupController::WinPopupController(Views::Canvas::WinPopupView& view, Models::GameModel& gameModel,
                                       Models::SkinShopModel& shopModel, Configs::WinPopupSettings& settings,
                                       Configs::SkinShopSettings& skinShopSettings, Services::AdsService& adsService,
                                       Services::SpriteLibrary& sprites)
    : _view(view), _viewAlive(view), _gameModel(gameModel), _shopModel(shopModel), _settings(settings),
      _skinShopSettings(skinShopSettings), _adsService(adsService), _sprites(sprites) {
    _claimMultiplied = _view.ClaimMultipliedPressed.AddListener([this] { OnClaimMultipliedPressed(); });
    _claim = _view.ClaimPressed.AddListener([this] { OnClaimPressed(); });
    _rewardsTick = _view.RewardsTick.AddListener([this] { DispatchEvent(Events::BalanceCounting); });
    AddListener(Events::LevelLoaded, [this] { OnLevelLoaded(); });
    AddListener(Events::LevelRestart, [this] { OnLevelRestart(); });
    AddListener(Events::LevelCompleted, [this] { OnLevelCompleted(); });
}

void WinPopupController::OnDispose() {
    // The view can be gone before this controller, so the listeners are removed through the object
    // reference rather than through _view.
    if (Views::Canvas::WinPopupView* view = _viewAlive.get()) {
        view->ClaimMultipliedPressed.RemoveListener(_claimMultiplied);
        view->ClaimPressed.RemoveListener(_claim);
        view->RewardsTick.RemoveListener(_rewardsTick);
    }
}

std::int32_t WinPopupController::DefaultRewards() const {
    const float collected = static_cast<float>(_gameModel.MobsCollected) + static_cast<float>(_gameModel.GemsCollected);
    // With a multiplier of 1.2, 12 mobs and 3 gems give 1.2 x 15 = 18. A negative result becomes
    // 0.
    return std::max(0, Tavix::Basics::RoundToInt(_gameModel.ActiveMultiplier * collected));
}

std::int32_t WinPopupController::MultipliedRewards() const {
    // Multiplied in 64 bits and then capped: 1500000000 x 2 would not fit 32 bits and becomes
    // 2147483647.
    const std::int64_t product = static_cast<std::int64_t>(DefaultRewards()) * _settings.RewardsMultiplier;
    return static_cast<std::int32_t>(std::min<std::int64_t>(product, std::numeric_limits<std::int32_t>::max()));
}

void WinPopupController::OnLevelRestart() {
    StopAllCoroutines();
    // A stopped sequence cannot clear its own flags. Left set, _isShown would make
    // OnLevelCompleted ignore the next win, and _isAwaitingVideo would block the claim buttons.
    _isShown = false;
    _isAwaitingVideo = false;
    _view.Hide();
}

void WinPopupController::OnLevelLoaded() { SetPictures(); }

void WinPopupController::SetPictures() {
    if (!_isEmojiSet) _isEmojiSet = _view.SetEmojiSprite(_sprites.Find(EmojiSprite));
    // The number of unlocked skins doubles as the key of the next one to win: with 3 unlocked,
    // skin 3 is pictured.
    const std::int32_t hat = _shopModel.UnlockedSkins;
    if (hat == _shownSkin || hat >= _skinShopSettings.TotalCommonSkins) return;
    // _shownSkin changes only when the view took the sprite, so a failed attempt is repeated at
    // the next call.
    if (const auto* skin = _skinShopSettings.FindSkin(hat))
        if (_view.SetSkinSprite(_sprites.Find(_skinShopSettings.SpritesPath + "/" + skin->Name))) _shownSkin = hat;
}

void WinPopupController::OnLevelCompleted() {
    if (GameFlags::IsCreativeMode() || _isShown) return;
    StartCoroutine(ShowSequence());
}

Platform::Routine WinPopupController::ShowSequence() {
    // Set before the delay, so another LevelCompleted during the wait does not start a second
    // sequence.
    _isShown = true;
    _isClaimed = false;
    _isSecondButtonShown = false;
    _isCtaPressed = false;
    _isAwaitingVideo = false;
    _isAdsAvailable = _gameModel.Level > 0;
    co_await Platform::WaitForSeconds{_settings.PopupShowDelay};

    // Repeated here because the next skin may have changed, or the view may not have taken a
    // picture, since the level was loaded.
    SetPictures();
    if (_shopModel.UnlockedSkins < _skinShopSettings.TotalCommonSkins) {
        _view.SetSkinMode(true);
        // Shows the progress from before this win; FillSkinProgress adds the gain after its own
        // delay.
        _view.SetSkinProgress(_shopModel.UnlockProgress);
        StartCoroutine(FillSkinProgress());
    } else {
        _view.SetSkinMode(false);
    }
    _view.SetMultiplier(_gameModel.ActiveMultiplier);
    _view.SetMobsAmount(_gameModel.MobsCollected);
    _view.SetGemsAmount(_gameModel.GemsCollected);
    _view.SetMobsLayoutEnabled(!_gameModel.IsGemRushMode);
    _view.SetRewards(FormatExtensions::ToMoneyFormat(DefaultRewards()), FormatExtensions::ToMoneyFormat(MultipliedRewards()));
    _view.SetVideoIconEnabled(_isAdsAvailable);
    _view.Show();
    if (_isAdsAvailable) StartCoroutine(SecondButtonLater());
}

// The share is a real division: UnlockedSkins / TotalCommonSkins in floating point.
Platform::Routine WinPopupController::FillSkinProgress() {
    co_await Platform::WaitForSeconds{_skinShopSettings.FillDelay};
    const float start = _shopModel.UnlockProgress;
    const float ratio =
        static_cast<float>(_shopModel.UnlockedSkins) / static_cast<float>(_skinShopSettings.TotalCommonSkins);
    // The model keeps the unclamped sum while the view stops at a full bar: 0.8 + 0.3 is stored as
    // 1.1 and drawn as 1. HideSequence later reads the stored value to choose the unlock.
    _shopModel.UnlockProgress += _skinShopSettings.GetUnlockIncrement(ratio);
    _view.AnimateSkinProgress(start, std::min(_shopModel.UnlockProgress, 1.0f));
}

Platform::Routine WinPopupController::SecondButtonLater() {
    co_await Platform::WaitForSeconds{_settings.SecondButtonDelay};
    // Tested after the wait, because the player may have pressed a button or the failed video may
    // have brought up the second button meanwhile.
    if (_isCtaPressed || _isClaimed || _isSecondButtonShown) co_return;
    _isSecondButtonShown = true;
    _view.ShowSecondButton();
}

void WinPopupController::OnClaimMultipliedPressed() {
    if (_isClaimed || _isAwaitingVideo || !_isShown) return;
    // With no ads on offer the multiplied reward is given at once, without a video.
    if (!_isAdsAvailable) {
        ClaimMultiplied();
        return;
    }
    _isCtaPressed = true;
    StartCoroutine(RequestMultipliedClaim());
}

Platform::Routine WinPopupController::RequestMultipliedClaim() {
    // Makes both claim handlers ignore presses until the video call returns.
    _isAwaitingVideo = true;
    _view.LockButtons();
    const bool watched = co_await _adsService.ShowRewardedVideoAsync(Constants::RewardedVideoTrigger::GemsDoubled, 0);
    _isAwaitingVideo = false;
    if (watched) {
        ClaimMultiplied();
        if (_isSecondButtonShown) _view.HideSecondButton();
        co_return;
    }
    // The video was not watched, so nothing is claimed: the buttons come back, the plain claim is
    // offered and the multiplied one is disabled last, after the general unlock.
    _view.UnlockButtons();
    if (!_isSecondButtonShown) {
        _isSecondButtonShown = true;
        _view.ShowSecondButton();
    }
    _view.DisableCtaButton();
}

void WinPopupController::ClaimMultiplied() {
    // Computed before ActiveMultiplier changes, because MultipliedRewards reads it: a base of 18
    // tripled is 54, while the reverse order would give 162.
    const std::int32_t amount = MultipliedRewards();
    _gameModel.ActiveMultiplier *= static_cast<float>(_settings.RewardsMultiplier);
    Claim(amount, _view.FirstGemsAnchor());
}

void WinPopupController::OnClaimPressed() {
    if (_isClaimed || _isAwaitingVideo || !_isShown) return;
    Claim(DefaultRewards(), _view.SecondGemsAnchor());
}

void WinPopupController::Claim(std::int32_t amount, Platform::Vector2 position) {
    // Set before the events go out, so further presses on either button are refused from here on.
    _isClaimed = true;
    _view.LockButtons();
    DispatchEvent(Events::ClaimGems, DataTypes::ClaimGemsData(amount, {position.x, position.y, 0.0f}));
    DispatchEvent(Events::ButtonClicked);
    StartCoroutine(HideSequence());
}

Platform::Routine WinPopupController::HideSequence() {
    co_await Platform::WaitForSeconds{_settings.PopupHideDelay};
    _view.Hide();
    _isShown = false;
    // Editor mode ends in a restart and skips the flash, the save and the choice between unlocking
    // and the next level.
    if (GameFlags::IsEditorMode) {
        // Next frame: the restart stops this controller's sequences, this one among them.
        NextFrameCall([this] { DispatchEvent(Events::LevelRestart); });
        co_return;
    }
    DispatchEvent(Events::Flash);
    // Saved before the events below, so the new progress is handed to storage before their
    // listeners act on it.
    Services::SaveSkinShop(_shopModel);
    if (_shopModel.UnlockProgress >= 1.0f) DispatchEvent(Events::UnlockSkin);
    else DispatchEvent(Events::NextLevel);
}

} // namespace Game::Controllers::Canvas
