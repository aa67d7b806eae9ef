#pragma once
// The base of the HUD document views that show one panel fading in and out (its
// HidableComponent): the health bars, the energy bar, the restart button, the gem rush's gauge and
// the rage gauge. The panel is hidden at once when the document is read.
//
// Template field, besides "_layout" (hud_document_view.h): "_hidable", the path in the document of
// the node with the HidableComponent.

#include <string>
#include <string_view>

#include "game/hud/canvas/hud_document_view.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/node.h"
#include "ui/components/hidable_component.h"

namespace Game::Views::Canvas {

class HidablePanelView : public HudDocumentView {
public:
    /// Fades the panel in.
    void Show();
    /// Fades the panel out, or hides it at once when `immediate`.
    void Hide(bool immediate = false);
    /// The fading panel; null before the view has woken.
    Components::HidableComponent* Hidable() const;

protected:
    HidablePanelView() = default;
    /// Copies the field; the copy finds its own panel when it wakes.
    HidablePanelView(const HidablePanelView& other) : HudDocumentView(other), _hidablePath(other._hidablePath) {}

    /// Reads "_layout" and "_hidable" (both required).
    static void LoadPanelFields(HidablePanelView& view, Platform::FieldReader& fields);
    /// The panel in the view's document; throws Platform::Ui::UiLayoutError naming `source` and
    /// "_hidable" when the path leads to no HidableComponent.
    Components::HidableComponent& FindHidable(Platform::Ui::Node& root, std::string_view source) const;
    /// Finds the panel in the freshly read document, keeps it and hides it at once; derived views
    /// call it first in their BindParts.
    void BindHidable(Platform::Ui::Node& root, std::string_view source);

private:
    std::string _hidablePath;
    // Raw: it lives in the document's subtree, checked through DocumentRoot().
    Components::HidableComponent* _hidable = nullptr;
};

} // namespace Game::Views::Canvas
