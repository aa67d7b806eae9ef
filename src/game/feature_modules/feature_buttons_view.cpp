/*
 * Binds the nodes of the buttons' document to the view: FindParts looks up the widgets, BindParts
 * stores them and forwards button clicks to the public signals, and SetVisible shows or hides each
 * one. CheckParts uses the same lookup, so checking and binding ask for the same nodes and widget
 * types.
 */
#include "game/feature_modules/feature_buttons_view.h"

#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

using Components::HidableComponent;
using Components::RequireWidget;

FeatureButtonsView::~FeatureButtonsView() {
    MissionsClicked.Clear();
    ChestRoomClicked.Clear();
}

void FeatureButtonsView::LoadFields(FeatureButtonsView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
}

void FeatureButtonsView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<FeatureButtonsView>(TemplateTypeName, &FeatureButtonsView::LoadFields);
}

FeatureButtonsView::Parts FeatureButtonsView::FindParts(Platform::Ui::Node& root, std::string_view source) {
    return {&RequireWidget<HidableComponent>(root, "Missions", source, "Missions", "HidableComponent"),
            &RequireWidget<Platform::Ui::Button>(root, "Missions", source, "Missions", "Button"),
            &RequireWidget<HidableComponent>(root, "ChestRoom", source, "ChestRoom", "HidableComponent"),
            &RequireWidget<Platform::Ui::Button>(root, "ChestRoom", source, "ChestRoom", "Button")};
}

void FeatureButtonsView::CheckParts(Platform::Ui::Node& root, std::string_view source) const { FindParts(root, source); }

void FeatureButtonsView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    // Stored first, since the subscriptions and the Hide calls below go through these pointers.
    _parts = FindParts(root, source);
    _missionsClick = Components::UiSubscription(*_parts.missionsButton, _parts.missionsButton->onClick,
                                                [this] { MissionsClicked.Invoke(); });
    _chestRoomClick = Components::UiSubscription(*_parts.chestRoomButton, _parts.chestRoomButton->onClick,
                                                 [this] { ChestRoomClicked.Invoke(); });
    _parts.missions->Hide(true);
    _parts.chestRoom->Hide(true);
}

void FeatureButtonsView::OnDestroy() {
    // The click handlers capture this, so they are released first, before the base class's
    // OnDestroy runs.
    _missionsClick.Reset();
    _chestRoomClick.Reset();
    HudDocumentView::OnDestroy();
}

void FeatureButtonsView::SetVisible(bool missions, bool chestRoom) {
    // Without a document root the pointers in _parts may still be null, so the call does nothing,
    // and the requested state is not kept for later.
    if (!DocumentRoot()) return;
    missions ? _parts.missions->Show() : _parts.missions->Hide();
    chestRoom ? _parts.chestRoom->Show() : _parts.chestRoom->Hide();
}

} // namespace Game::Views::Canvas
