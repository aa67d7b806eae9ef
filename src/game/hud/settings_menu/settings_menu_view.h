#pragma once
// The settings menu on the start screen: a gear button that fades in and out, and the popup it
// opens, with a haptics switch, a sound switch, a privacy-choices button and a close button.
// The view only shows; SettingsMenuController decides. Each button's completed click raises
// its signal.
//
//   ShowPopup()  the popup turns non-interactive and its content shows; over ShowTime() of game
//                time the popup's scale follows Easing::SlowBackOut and the blackout's alpha
//                rises to the alpha it was designed with; then the popup is interactive.
//   HidePopup()  non-interactive; the scale goes 1 − Easing::SlowBackIn and the blackout's alpha
//                falls to 0 over ShowTime(); then the content hides.
// A new ShowPopup or HidePopup stops the one running; the content is hidden at start. While
// the content shows, its blackout takes every press, so nothing behind it (the start button)
// hears a tap meant for the menu.
//
// Template fields ("SettingsMenuView"), besides "_layout" (hud_document_view.h): "_showTime"
// (seconds >= 0) and the paths in the document of "_content" (shown while the popup is open),
// "_blackout" (Image), "_canvasGroup" (CanvasGroup of the popup), "_popup" (the scaled panel),
// "_settingsButtonHidable" (HidableComponent of the gear), "_settingsButton", "_closeButton",
// "_vibroButton", "_soundButton", "_gdprButton" (Buttons), "_soundOnIcon", "_soundOffIcon",
// "_vibroOnIcon", "_vibroOffIcon" (nodes).

#include <string>
#include <string_view>

#include "framework/core/signal.h"
#include "game/hud/canvas/hud_document_view.h"
#include "platform/scene/component_registry.h"
#include "platform/sequences/sequence_handle.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui/components/hidable_component.h"
#include "ui/components/ui_subscription.h"

namespace Game::Views::Canvas {

class SettingsMenuView : public Platform::Cloneable<SettingsMenuView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "SettingsMenuView";
    static constexpr float DefaultShowTime = 0.3f;

    SettingsMenuView() = default;
    SettingsMenuView(const SettingsMenuView& other);
    ~SettingsMenuView() override;

    /// Raised on a click of the gear.
    Tavix::Signals::Signal<> SettingsClicked;
    /// Raised on a click of the popup's close button.
    Tavix::Signals::Signal<> CloseClicked;
    /// Raised on a click of the haptics switch.
    Tavix::Signals::Signal<> VibroClicked;
    /// Raised on a click of the sound switch.
    Tavix::Signals::Signal<> SoundClicked;
    /// Raised on a click of the privacy-choices button.
    Tavix::Signals::Signal<> GdprClicked;

    /// Shows the sound-off icon when true, the sound-on icon when false.
    void SetSoundsDisabled(bool value);
    /// Shows the haptics-off icon when true, the haptics-on icon when false.
    void SetVibroDisabled(bool value);
    /// Fades the gear in.
    void ShowButton();
    /// Fades the gear out.
    void HideButton();
    /// Opens the popup (see above).
    void ShowPopup();
    /// Closes the popup (see above).
    void HidePopup();

    float ShowTime() const { return _showTime; }
    /// The blackout's designed alpha, read when the view woke.
    float BlackoutAlpha() const { return _blackoutAlpha; }
    /// True while the popup's content shows (opening, open or closing).
    bool IsPopupShown() const;

    static void LoadFields(SettingsMenuView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnDestroy() override;
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    struct Paths {
        std::string content, blackout, canvasGroup, popup, settingsButtonHidable;
        std::string settingsButton, closeButton, vibroButton, soundButton, gdprButton;
        std::string soundOnIcon, soundOffIcon, vibroOnIcon, vibroOffIcon;
    };
    // Raw: they live in the document's subtree, checked through DocumentRoot().
    struct Parts {
        Platform::Ui::Node* content = nullptr;
        Platform::Ui::Image* blackout = nullptr;
        Platform::Ui::CanvasGroup* canvasGroup = nullptr;
        Platform::Ui::Node* popup = nullptr;
        Components::HidableComponent* settingsButtonHidable = nullptr;
        Platform::Ui::Button* settingsButton = nullptr;
        Platform::Ui::Button* closeButton = nullptr;
        Platform::Ui::Button* vibroButton = nullptr;
        Platform::Ui::Button* soundButton = nullptr;
        Platform::Ui::Button* gdprButton = nullptr;
        Platform::Ui::Node* soundOnIcon = nullptr;
        Platform::Ui::Node* soundOffIcon = nullptr;
        Platform::Ui::Node* vibroOnIcon = nullptr;
        Platform::Ui::Node* vibroOffIcon = nullptr;
    };
    Parts FindParts(Platform::Ui::Node& root, std::string_view source) const;
    bool HasParts() const { return DocumentRoot() != nullptr && _parts.content != nullptr; }
    void Forward(Platform::Ui::Button& button, Tavix::Signals::Signal<>& signal, Components::UiSubscription& to);
    void SetBlackoutAlpha(float alpha);
    Platform::Routine AnimatePopup(bool opening);

    float _showTime = DefaultShowTime;
    Paths _paths;
    Parts _parts;
    float _blackoutAlpha = 0.0f;
    Platform::SequenceHandle _popupAnimation;
    Components::UiSubscription _settingsClick, _closeClick, _vibroClick, _soundClick, _gdprClick;
};

} // namespace Game::Views::Canvas
