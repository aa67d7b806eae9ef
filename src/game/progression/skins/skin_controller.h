#pragma once
// The hat on the hero's head: on SkinChanged the hat shown (if any) is destroyed and, when
// SkinShopModel.ActiveSkin names a skin, that skin's low-poly model (LowPolyPath + "/" + Name)
// is made below the SkinView. Made and destroyed on each change, never pooled. A model that is
// missing or does not build is logged and leaves the hero without a hat.

#include "framework/core/controller.h"
#include "game/progression/skins/hat_models.h"
#include "game/progression/skins/skin_shop_model.h"
#include "game/progression/skins/skin_shop_settings.h"
#include "game/progression/skins/skin_view.h"
#include "platform/scene/object_ref.h"

namespace Game::Controllers::Gameplay {

class SkinController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(SkinController, Tavix::Essence::Controller<>)

public:
    SkinController(Views::Gameplay::SkinView& view, Models::SkinShopModel& model, Configs::SkinShopSettings& settings,
                   Services::HatModels& hats);

    /// The hat object now on the hero, or null.
    Platform::GameObject* ActiveHat() const { return _activeSkin.get(); }

private:
    void OnSkinChanged();

    Views::Gameplay::SkinView& _view;
    Models::SkinShopModel& _model;
    Configs::SkinShopSettings& _settings;
    Services::HatModels& _hats;
    Platform::ObjectRef<Platform::GameObject> _activeSkin;
};

} // namespace Game::Controllers::Gameplay
