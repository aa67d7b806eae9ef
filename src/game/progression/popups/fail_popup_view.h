#pragma once
// The fail popup ("FailPopupView", a HUD document of its own): a sad emoji and one button that
// restarts the level. Document nodes: "Popup" (its CanvasGroup; hidden at start),
// "Popup/Panel/Emoji" (the wobbling emoji) and "Popup/Continue" (a TextButton).
// Template fields beside "_layout", optional: _showTime (0.25 s), _emojiRotationSpeed (5),
// _emojiRotationAngle (7 degrees).

#include <string_view>

#include "framework/core/signal.h"
#include "game/hud/canvas/hud_document_view.h"
#include "platform/scene/component_registry.h"
#include "platform/sequences/routine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui/components/text_button.h"

namespace Game::Views::Canvas {

class FailPopupView : public Platform::Cloneable<FailPopupView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "FailPopupView";

    FailPopupView() = default;
    FailPopupView(const FailPopupView& other);
    ~FailPopupView() override;

    Tavix::Signals::Signal<> ContinuePressed;

    /// Shown; the alpha goes to 1 over _showTime, then it takes presses.
    void Show();
    /// Not interactive, hidden.
    void Hide();
    bool IsShown() const;
    /// False (nothing set) while the popup has no emoji image yet.
    bool SetEmojiSprite(std::optional<Platform::Ui::Sprite> sprite);
    Components::TextButton* ContinueButton() const { return _continue; }

    static void LoadFields(FailPopupView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    Platform::Routine FadeIn();

    float _showTime = 0.25f;
    float _emojiRotationSpeed = 5.0f;
    float _emojiRotationAngle = 7.0f;
    Platform::Ui::CanvasGroup* _popup = nullptr;
    Platform::Ui::Node* _emoji = nullptr;
    Components::TextButton* _continue = nullptr;
    Tavix::Signals::Callback<> _continueClicked;
    Platform::SequenceHandle _fade;
};

} // namespace Game::Views::Canvas
