#pragma once
// Loads the shop's record on PlayerStateLoaded (release builds; reconciled with the skins,
// skin_shop_storage.h), then dispatches SkinChanged (the hero puts the worn hat on) and
// SkinShopLoaded. It is never switched off, unlike the shop.
//
// The unlock screen (UnlockSkin, from the win popup when the hat's progress is full): skin k =
// UnlockedSkins is unlocked (UnlockedSkins + 1, progress 0, its state Unlocked), its showcase
// model (HighPolyPath + "/" + Name, at its Scale and OffsetY) turns on screen, Flash goes out.
// The call to action takes it at once for the first skin, otherwise for a FreeSkin video; a
// failed video disables the call to action and shows the decline button, which otherwise comes
// after SecondButtonDelay. Taking it wears it (Equipped; the worn one becomes Bought;
// SkinChanged). Closing (after taking or declining) destroys the model, saves the shop's record
// (also on bonus levels, where the shop itself is switched off), then dispatches SkinUnlocked,
// NextLevel and Flash. While a video is awaited no button takes presses, and the screen closes
// once: one unlock, one NextLevel.

#include <cstdint>

#include "framework/core/controller.h"
#include "game/progression/skins/hat_models.h"
#include "game/progression/skins/skin_shop_model.h"
#include "game/progression/skins/skin_shop_settings.h"
#include "game/progression/skins/skin_unlock_view.h"
#include "game/services/ads/ads_service.h"
#include "platform/scene/object_ref.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Canvas {

class SkinUnlockController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(SkinUnlockController, Tavix::Essence::Controller<>)

public:
    SkinUnlockController(Views::Canvas::SkinUnlockView& view, Models::SkinShopModel& model,
                         Configs::SkinShopSettings& settings, Services::AdsService& adsService,
                         Services::HatModels& hats);

    bool IsOpen() const { return _isOpen; }
    bool IsAwaitingVideo() const { return _isAwaitingVideo; }

protected:
    void OnDispose() override;

private:
    void OnPlayerStateLoaded();
    void OnUnlockSkin();
    void OnCtaClicked();
    Platform::Routine RequestFreeSkin();
    Platform::Routine SecondButtonLater();
    void TakeSkin();
    void OnCancelClicked();
    void Close();

    Views::Canvas::SkinUnlockView& _view;
    Platform::ObjectRef<Views::Canvas::SkinUnlockView> _viewAlive;
    Models::SkinShopModel& _model;
    Configs::SkinShopSettings& _settings;
    Services::AdsService& _adsService;
    Services::HatModels& _hats;
    Tavix::Signals::Callback<> _cta;
    Tavix::Signals::Callback<> _cancel;
    Platform::ObjectRef<Platform::GameObject> _showcase;
    Tavix::Essence::TavixCoroutine _secondButton;
    std::int32_t _skin = 0;
    bool _isOpen = false;
    bool _isAwaitingVideo = false;
};

} // namespace Game::Controllers::Canvas
