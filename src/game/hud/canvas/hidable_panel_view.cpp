/*
 * Gives HUD document views one panel to show and hide, found by a configured path once the
 * document is read. Derived views bind it through BindHidable; afterwards Show and Hide reach it
 * through Hidable, which yields null when there is no document, so both calls then do nothing.
 */
#include "game/hud/canvas/hidable_panel_view.h"

#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

void HidablePanelView::LoadPanelFields(HidablePanelView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.Read("_hidable", view._hidablePath);
}

Components::HidableComponent& HidablePanelView::FindHidable(Platform::Ui::Node& root, std::string_view source) const {
    return Components::RequireWidget<Components::HidableComponent>(root, _hidablePath, source, "_hidable",
                                                                    "HidableComponent");
}

void HidablePanelView::BindHidable(Platform::Ui::Node& root, std::string_view source) {
    _hidable = &FindHidable(root, source);
    _hidable->Hide(true);
}

// The raw pointer isn't cleared when the document goes, so the document's root decides whether it
// may still be used.
Components::HidableComponent* HidablePanelView::Hidable() const { return DocumentRoot() ? _hidable : nullptr; }

void HidablePanelView::Show() {
    if (Components::HidableComponent* hidable = Hidable()) hidable->Show();
}

void HidablePanelView::Hide(bool immediate) {
    if (Components::HidableComponent* hidable = Hidable()) hidable->Hide(immediate);
}

} // namespace Game::Views::Canvas
