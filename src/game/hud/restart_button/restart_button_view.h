#pragma once
// The restart button of development builds: a panel that fades in and out (its
// HidableComponent), hidden at start, whose button raises Clicked on every completed click.
//
// Template fields ("RestartButtonView"), besides "_layout" and "_hidable" (hidable_panel_view.h):
// the path in the document of "_button" (a Button).

#include <string>
#include <string_view>

#include "framework/core/signal.h"
#include "game/hud/canvas/hidable_panel_view.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "ui/components/ui_subscription.h"

namespace Game::Views::Canvas {

class RestartButtonView : public Platform::Cloneable<RestartButtonView, HidablePanelView> {
public:
    static constexpr const char* TemplateTypeName = "RestartButtonView";

    RestartButtonView() = default;
    RestartButtonView(const RestartButtonView& other);
    ~RestartButtonView() override;

    /// Raised on each completed click of the button.
    Tavix::Signals::Signal<> Clicked;

    static void LoadFields(RestartButtonView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnDestroy() override;
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    Platform::Ui::Button& FindButton(Platform::Ui::Node& root, std::string_view source) const;

    std::string _buttonPath;
    Components::UiSubscription _click;
};

} // namespace Game::Views::Canvas
