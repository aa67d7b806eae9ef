#pragma once
// The start screen's buttons of the feature modules ("FeatureButtonsView", a HUD document of
// its own, hud_document_view.h): the nodes "Missions" and "ChestRoom", each a Button with a
// HidableComponent, hidden at start.

#include <string_view>

#include "framework/core/signal.h"
#include "game/hud/canvas/hud_document_view.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "ui/components/hidable_component.h"
#include "ui/components/ui_subscription.h"

namespace Game::Views::Canvas {

class FeatureButtonsView : public Platform::Cloneable<FeatureButtonsView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "FeatureButtonsView";

    FeatureButtonsView() = default;
    FeatureButtonsView(const FeatureButtonsView& other) : Cloneable(other) {}
    ~FeatureButtonsView() override;

    Tavix::Signals::Signal<> MissionsClicked;
    Tavix::Signals::Signal<> ChestRoomClicked;

    /// Fades each button in or out.
    void SetVisible(bool missions, bool chestRoom);

    static void LoadFields(FeatureButtonsView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnDestroy() override;
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    struct Parts {
        Components::HidableComponent* missions = nullptr;
        Platform::Ui::Button* missionsButton = nullptr;
        Components::HidableComponent* chestRoom = nullptr;
        Platform::Ui::Button* chestRoomButton = nullptr;
    };
    static Parts FindParts(Platform::Ui::Node& root, std::string_view source);

    Parts _parts;
    Components::UiSubscription _missionsClick;
    Components::UiSubscription _chestRoomClick;
};

} // namespace Game::Views::Canvas
