/*
 * Runs one skin unlock at a time, from the UnlockSkin event to the NextLevel that follows it.
 * OnUnlockSkin picks the skin, updates the model and opens the screen; a press then leads, at once
 * or through a rewarded video, to TakeSkin and Close, or straight to Close when declined. _skin
 * keeps the index from opening to taking, while _isOpen and _isAwaitingVideo decide whether an
 * event or a press is accepted.
 */
#include "game/progression/skins/skin_unlock_controller.h"

#include <exception>

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "game/progression/skins/skin_shop_storage.h"
#include "game/services/constants/rewarded_video_trigger.h"
#include "platform/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/sequences/wait_conditions.h"

namespace Game::Controllers::Canvas {

using Constants::Events;
using DataTypes::SkinShopItemState;

SkinUnlockController::SkinUnlockController(Views::Canvas::SkinUnlockView& view, Models::SkinShopModel& model,
                                           Configs::SkinShopSettings& settings, Services::AdsService& adsService,
                                           Services::HatModels& hats)
    : _view(view), _viewAlive(view), _model(model), _settings(settings), _adsService(adsService), _hats(hats) {
    _cta = _view.CtaClicked.AddListener([this] { OnCtaClicked(); });
    _cancel = _view.CancelClicked.AddListener([this] { OnCancelClicked(); });
    AddListener(Events::PlayerStateLoaded, [this] { OnPlayerStateLoaded(); });
    AddListener(Events::UnlockSkin, [this] { OnUnlockSkin(); });
}

void SkinUnlockController::OnPlayerStateLoaded() {
    // Other builds do not read the store and only fit the model in memory to the skins. Both
    // events go out either way, with SkinChanged first.
    if (DataTypes::GameFlags::IsReleaseVersion()) Services::LoadSkinShop(_model, _settings);
    else Services::ReconcileSkinShop(_model, _settings);
    DispatchEvent(Events::SkinChanged);
    DispatchEvent(Events::SkinShopLoaded);
}

void SkinUnlockController::OnDispose() {
    // _view is a plain reference and cannot tell whether the view still exists, so the listeners
    // are removed through _viewAlive, and only if it does.
    if (Views::Canvas::SkinUnlockView* view = _viewAlive.get()) {
        view->CtaClicked.RemoveListener(_cta);
        view->CancelClicked.RemoveListener(_cancel);
    }
}

void SkinUnlockController::OnUnlockSkin() {
    if (_isOpen) return;
    // The count of unlocked skins doubles as the index of the next one: with 3 unlocked, skin 3
    // follows. The count goes up on opening, so a declined skin stays Unlocked and the next unlock
    // moves on to the one after it.
    const std::int32_t k = _model.UnlockedSkins;
    const Configs::SkinShopItemData* skin = _settings.FindSkin(k);
    if (!skin || k >= static_cast<std::int32_t>(_model.ItemStates.size())) {
        // Nothing left to unlock (a stored progress past the list): the game moves on.
        _model.UnlockProgress = 0.0f;
        Services::SaveSkinShop(_model);
        DispatchEvent(Events::NextLevel);
        return;
    }
    _isOpen = true;
    _skin = k;
    _model.UnlockedSkins += 1;
    _model.UnlockProgress = 0.0f;
    if (Platform::Transform* container = _view.Container()) {
        // A model that cannot be made costs only the showcase: the error is logged and the unlock
        // goes on, since the game waits for the NextLevel sent on closing.
        try {
            Platform::GameObject& model = _hats.Make(_settings.HighPolyPath + "/" + skin->Name, *container);
            model.transform().SetLocalScale({skin->Scale, skin->Scale, skin->Scale});
            model.transform().SetLocalPosition({0.0f, skin->OffsetY, 0.0f});
            _showcase = Platform::ObjectRef<Platform::GameObject>(model);
        } catch (const std::exception& fault) {
            Platform::Log::Error(std::string("SkinUnlockController: the showcase of \"") + skin->Name +
                                 "\" cannot be shown: " + fault.what());
        }
    }
    _view.Show();
    _model.ItemStates[static_cast<std::size_t>(k)] = SkinShopItemState::Unlocked;
    // The first skin is free, so it gets neither a video icon nor a timer for the decline button.
    const bool videoAvailable = k > 0;
    _view.SetVideoIconEnabled(videoAvailable);
    if (videoAvailable) _secondButton = StartCoroutine(SecondButtonLater());
    DispatchEvent(Events::Flash);
}

Platform::Routine SkinUnlockController::SecondButtonLater() {
    co_await Platform::WaitForSeconds{_settings.SecondButtonDelay};
    if (_isOpen) _view.ShowSecondButton();
}

void SkinUnlockController::OnCtaClicked() {
    if (!_isOpen || _isAwaitingVideo) return;
    if (_skin == 0) {
        TakeSkin();
        DispatchEvent(Events::ButtonClicked);
        return;
    }
    StartCoroutine(RequestFreeSkin());
}

Platform::Routine SkinUnlockController::RequestFreeSkin() {
    // Set before the wait, so that OnCtaClicked and OnCancelClicked ignore presses until the
    // video's result is in.
    _isAwaitingVideo = true;
    _view.SetButtonsLocked(true);
    const bool watched = co_await _adsService.ShowRewardedVideoAsync(Constants::RewardedVideoTrigger::FreeSkin, 0);
    _isAwaitingVideo = false;
    _view.SetButtonsLocked(false);
    if (watched) {
        TakeSkin();
    } else {
        // The screen stays open after a failed video, so the decline button is shown without
        // waiting for its timer; it is the way left to close.
        _view.DisableCtaButton();
        _view.ShowSecondButton();
    }
    DispatchEvent(Events::ButtonClicked);
}

void SkinUnlockController::TakeSkin() {
    // The old skin is released before ActiveSkin is overwritten, which keeps a single skin
    // Equipped. With ActiveSkin 2 and _skin 5, state 2 becomes Bought and state 5 Equipped. The
    // range check also covers having no worn skin. All of this precedes Close, which saves the
    // model.
    if (_model.ActiveSkin >= 0 && _model.ActiveSkin < static_cast<std::int32_t>(_model.ItemStates.size()))
        _model.ItemStates[static_cast<std::size_t>(_model.ActiveSkin)] = SkinShopItemState::Bought;
    _model.ActiveSkin = _skin;
    _model.ItemStates[static_cast<std::size_t>(_skin)] = SkinShopItemState::Equipped;
    DispatchEvent(Events::SkinChanged);
    Close();
}

void SkinUnlockController::OnCancelClicked() {
    if (!_isOpen || _isAwaitingVideo) return;
    Close();
    DispatchEvent(Events::ButtonClicked);
}

// Called from the video's sequence too: only the decline button's timer is stopped here.
void SkinUnlockController::Close() {
    StopCoroutine(_secondButton);
    // Cleared before the events below, so an UnlockSkin raised by one of their listeners is
    // accepted, and a further press finds the screen closed.
    _isOpen = false;
    _view.Hide();
    if (Platform::GameObject* showcase = _showcase.get()) Platform::DestroyImmediate(*showcase);
    _showcase.Reset();
    // Saved before NextLevel goes out, so the record already holds the unlock when listeners move
    // the game on.
    Services::SaveSkinShop(_model);
    DispatchEvent(Events::SkinUnlocked);
    DispatchEvent(Events::NextLevel);
    DispatchEvent(Events::Flash);
}

} // namespace Game::Controllers::Canvas
