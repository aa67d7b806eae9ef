#pragma once
// A short message on the HUD ("MessageView", a HUD document of its own): "Message" carries a
// HidableComponent, its child "Message/Text" the Text. Hidden at start.

#include <string>
#include <string_view>

#include "game/hud/canvas/hud_document_view.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/text.h"
#include "ui/components/hidable_component.h"

namespace Game::Views::Canvas {

class MessageView : public Platform::Cloneable<MessageView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "MessageView";

    MessageView() = default;
    MessageView(const MessageView& other) : Cloneable(other) {}

    /// Sets the text, lays it out at once and fades in.
    void Show(std::string text);
    void Hide();
    std::string Text() const;
    Components::HidableComponent* Hidable() const { return _hidable; }

    static void LoadFields(MessageView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    Components::HidableComponent* _hidable = nullptr;
    Platform::Ui::Text* _text = nullptr;
};

} // namespace Game::Views::Canvas
