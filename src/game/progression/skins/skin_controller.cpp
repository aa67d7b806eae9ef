/*
 * Keeps the hat object below the hero's view in step with the shop record. Each SkinChanged
 * rebuilds it from scratch, even when the worn skin is the same, so repeated events never pile up
 * hats.
 */
#include "game/progression/skins/skin_controller.h"

#include <exception>

#include "game/foundation/constants/events.h"
#include "platform/log.h"
#include "platform/scene/scene_manager.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;

SkinController::SkinController(Views::Gameplay::SkinView& view, Models::SkinShopModel& model,
                               Configs::SkinShopSettings& settings, Services::HatModels& hats)
    : _view(view), _model(model), _settings(settings), _hats(hats) {
    AddListener(Events::SkinChanged, [this] { OnSkinChanged(); });
}

void SkinController::OnSkinChanged() {
    // The old hat goes and the reference is emptied before the lookup, so that both the return
    // without a skin and a failed Make leave ActiveHat null.
    if (Platform::GameObject* shown = _activeSkin.get()) Platform::DestroyImmediate(*shown);
    _activeSkin.Reset();
    const Configs::SkinShopItemData* skin = _settings.FindSkin(_model.ActiveSkin);
    if (!skin) return;
    try {
        _activeSkin = Platform::ObjectRef<Platform::GameObject>(
            _hats.Make(_settings.LowPolyPath + "/" + skin->Name, _view.transform()));
    } catch (const std::exception& fault) {
        Platform::Log::Error(std::string("SkinController: the hat \"") + skin->Name + "\" cannot be shown: " + fault.what());
    }
}

} // namespace Game::Controllers::Gameplay
