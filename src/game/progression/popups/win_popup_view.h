#pragma once
// The win popup ("WinPopupView", a HUD document of its own): what the run brought counting up,
// the next hat filling up (or an emoji once every common hat is unlocked), and the two claims.
// Document nodes, below "Popup" (its CanvasGroup; hidden at start):
//   Rays                    the shine behind the card, turning
//   Panel/Emoji, Panel/Emoji/Image      the emoji's container and image
//   Panel/Skin, Panel/Skin/Image        the next hat's container and sprite (its "_Fill")
//   Panel/Mobs, Panel/Mobs/Count        the mobs row (hidden in gem-rush levels) and its Text
//   Panel/Gems/Count, Panel/Multiplier/Value   Texts
//   ClaimMultiplied, Claim  RewardsButtons (the first with its video icon as "_icon")
//
// Template fields beside "_layout", optional: _showTime (0.25 s), _counterTime (3 s),
// _raysRotationSpeed (-25 degrees a second), _emojiRotationSpeed (5), _emojiRotationAngle (7
// degrees).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/signal.h"
#include "game/hud/canvas/hud_document_view.h"
#include "platform/math/vector2.h"
#include "platform/scene/component_registry.h"
#include "platform/sequences/routine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "ui/components/rewards_button.h"

namespace Game::Views::Canvas {

class WinPopupView : public Platform::Cloneable<WinPopupView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "WinPopupView";
    static constexpr std::string_view FillProperty = Platform::Ui::Image::FillProperty;
    /// The "_Fill" the skin image is left at when the application quits.
    static constexpr float QuitFill = 0.5f;

    WinPopupView() = default;
    WinPopupView(const WinPopupView& other);
    ~WinPopupView() override;

    Tavix::Signals::Signal<> ClaimMultipliedPressed;
    Tavix::Signals::Signal<> ClaimPressed;
    /// Raised whenever the mobs counter shows a new number.
    Tavix::Signals::Signal<> RewardsTick;

    /// Screen positions (pixels) of the multiplied-claim and the claim buttons.
    Platform::Vector2 FirstGemsAnchor() const;
    Platform::Vector2 SecondGemsAnchor() const;

    void Show();
    void Hide();
    bool IsShown() const;
    void SetSkinMode(bool skin);
    /// False (nothing set) while the popup has no document.
    bool SetSkinSprite(std::optional<Platform::Ui::Sprite> sprite);
    void SetSkinProgress(float progress);
    float SkinProgress() const;
    void AnimateSkinProgress(float start, float end);
    void SetMobsAmount(std::int32_t mobs);
    void SetGemsAmount(std::int32_t gems);
    void SetMultiplier(float multiplier);
    void SetRewards(const std::string& rewards, const std::string& multipliedRewards);
    void SetMobsLayoutEnabled(bool enabled);
    void SetVideoIconEnabled(bool enabled);
    void DisableCtaButton();
    void ShowSecondButton();
    void HideSecondButton();
    /// The whole popup stops taking presses (until the next Show or UnlockButtons).
    void LockButtons();
    void UnlockButtons();
    /// False (nothing set) while the popup has no document.
    bool SetEmojiSprite(std::optional<Platform::Ui::Sprite> sprite);

    Components::RewardsButton* ClaimMultipliedButton() const { return _parts.claimMultiplied; }
    Components::RewardsButton* ClaimButton() const { return _parts.claim; }
    /// What the counters show now.
    std::string MobsText() const;
    std::string GemsText() const;
    std::string MultiplierText() const;

    static void LoadFields(WinPopupView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;
    void OnDestroy() override;
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    struct Parts {
        Platform::Ui::CanvasGroup* popup = nullptr;
        Platform::Ui::Node* rays = nullptr;
        Platform::Ui::Node* emoji = nullptr;
        Platform::Ui::Image* emojiImage = nullptr;
        Platform::Ui::Node* skin = nullptr;
        Platform::Ui::Image* skinImage = nullptr;
        Platform::Ui::Node* mobs = nullptr;
        Platform::Ui::Text* mobsText = nullptr;
        Platform::Ui::Text* gemsText = nullptr;
        Platform::Ui::Text* multiplierText = nullptr;
        Components::RewardsButton* claimMultiplied = nullptr;
        Components::RewardsButton* claim = nullptr;
    };
    static Parts FindParts(Platform::Ui::Node& root, std::string_view source);
    Platform::Routine FadeIn();
    Platform::Routine CountTo(Platform::Ui::Text* text, std::int32_t target, bool tick);

    float _showTime = 0.25f;
    float _counterTime = 3.0f;
    float _raysRotationSpeed = -25.0f;
    float _emojiRotationSpeed = 5.0f;
    float _emojiRotationAngle = 7.0f;

    Parts _parts;
    Tavix::Signals::Callback<> _claimMultipliedClicked;
    Tavix::Signals::Callback<> _claimClicked;
    Platform::SequenceHandle _fade;
    Platform::SequenceHandle _skinFill;
    Platform::SequenceHandle _mobsCount;
    Platform::SequenceHandle _gemsCount;
    Platform::SequenceHandle _multiplierCount;
};

} // namespace Game::Views::Canvas
