#pragma once
// The restart button of development builds: a panel that fades in and out (its
// HidableComponent), hidden at start, whose button raises Clicked on every completed click.
//
// Template fields ("RestartButtonView"), besides "_layout" (hud_document_view.h): the paths in
// the document of "_hidable" (the node with the HidableComponent) and "_button" (a Button).

#include <string>
#include <string_view>

#include "framework/core/signal.h"
#include "game/hud/canvas/hud_document_view.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "ui/components/hidable_component.h"
#include "ui/components/ui_subscription.h"

namespace Game::Views::Canvas {

class RestartButtonView : public Platform::Cloneable<RestartButtonView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "RestartButtonView";

    RestartButtonView() = default;
    RestartButtonView(const RestartButtonView& other);
    ~RestartButtonView() override;

    /// Raised on each completed click of the button.
    Tavix::Signals::Signal<> Clicked;

    /// Fades the button in.
    void Show();
    /// Fades the button out, or hides it at once when `immediate`.
    void Hide(bool immediate = false);
    /// The fading panel; null before the view has woken.
    Components::HidableComponent* Hidable() const;

    static void LoadFields(RestartButtonView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnDestroy() override;
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    struct Parts {
        Components::HidableComponent* hidable = nullptr;
        Platform::Ui::Button* button = nullptr;
    };
    Parts FindParts(Platform::Ui::Node& root, std::string_view source) const;

    std::string _hidablePath;
    std::string _buttonPath;
    // Raw: they live in the document's subtree, checked through DocumentRoot().
    Parts _parts;
    Components::UiSubscription _click;
};

} // namespace Game::Views::Canvas
