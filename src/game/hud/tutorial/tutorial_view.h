#pragma once
// The animated tutorial hints: a finger sliding left and right (FingerMoving) before the run
// starts, a tapping finger (FastTapping) when a fight or the chest begins.
//
//   Show  only the group of the current type is active; the panel shows and its canvas group's
//         alpha goes to 1 over ShowTime() of game time (from 0 when it was hidden). Showing
//         another type while shown only switches the group.
//   Hide  only while shown: the alpha goes to 0 over ShowTime(), then the panel hides and the
//         type returns to None. A Show during that fade wins.
//   Every frame, with t the game time in seconds:
//         FingerMoving  the hand's x = sin(t × movingSpeed) × movingAmplitude (its y stays);
//         FastTapping   a = sin(t × tappingSpeed), d = −0.5 × fingerAmplitude + a × fingerAmplitude:
//                       the hand's anchored position = (−d, d), the tap-point's uniform
//                       scale = 1 − a × tappingPointAmplitude.
//
// Template fields ("TutorialView"), besides "_layout" (hud_document_view.h): the paths in the
// document of "_canvasGroup" (the panel's CanvasGroup), "_fingerMoving" and "_fingerMovingHand",
// "_fastTapping", "_fastTappingHand" and "_tapPoint"; and, optional with the defaults below,
// "_showTime" (>= 0), "_movingSpeed", "_movingAmplitude", "_tappingSpeed",
// "_tappingFingerAmplitude", "_tappingPointAmplitude".

#include <cstdint>
#include <string>
#include <string_view>

#include "game/hud/canvas/hud_document_view.h"
#include "platform/scene/component_registry.h"
#include "platform/sequences/sequence_handle.h"
#include "platform/ui/canvas_group.h"

namespace Game::Views::Canvas {

class TutorialView : public Platform::Cloneable<TutorialView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "TutorialView";

    static constexpr float DefaultShowTime = 0.25f;
    static constexpr float DefaultMovingSpeed = 5.0f;
    static constexpr float DefaultMovingAmplitude = 200.0f;
    static constexpr float DefaultTappingSpeed = 15.0f;
    static constexpr float DefaultTappingFingerAmplitude = 8.0f;
    static constexpr float DefaultTappingPointAmplitude = 0.2f;

    enum class TutorialType : std::int32_t { None = 0, FingerMoving = 1, FastTapping = 2 };

    TutorialView() = default;
    /// Copies the designer's fields; the copy reads its own document when it wakes.
    TutorialView(const TutorialView& other);

    /// Shows the sliding finger.
    void ShowMovingTutorial();
    /// Shows the tapping finger.
    void ShowFastTapTutorial();
    /// Fades the hint out; nothing while it is hidden or fading out already.
    void Hide();

    TutorialType Type() const { return _type; }
    /// True while a hint shows and is not fading out.
    bool IsShown() const { return _type != TutorialType::None && !_fadingOut; }
    float ShowTime() const { return _showTime; }

    static void LoadFields(TutorialView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    struct Paths {
        std::string canvasGroup, fingerMoving, fingerMovingHand, fastTapping, fastTappingHand, tapPoint;
    };
    // Raw: they live in the document's subtree, checked through DocumentRoot().
    struct Parts {
        Platform::Ui::CanvasGroup* canvasGroup = nullptr;
        Platform::Ui::Node* fingerMoving = nullptr;
        Platform::Ui::Node* fingerMovingHand = nullptr;
        Platform::Ui::Node* fastTapping = nullptr;
        Platform::Ui::Node* fastTappingHand = nullptr;
        Platform::Ui::Node* tapPoint = nullptr;
    };
    Parts FindParts(Platform::Ui::Node& root, std::string_view source) const;
    bool HasParts() const { return DocumentRoot() != nullptr && _parts.canvasGroup != nullptr; }
    void Show(TutorialType type);
    Platform::Routine Fade(float target);

    float _showTime = DefaultShowTime;
    float _movingSpeed = DefaultMovingSpeed;
    float _movingAmplitude = DefaultMovingAmplitude;
    float _tappingSpeed = DefaultTappingSpeed;
    float _tappingFingerAmplitude = DefaultTappingFingerAmplitude;
    float _tappingPointAmplitude = DefaultTappingPointAmplitude;
    Paths _paths;
    Parts _parts;
    TutorialType _type = TutorialType::None;
    bool _fadingOut = false;
    Platform::SequenceHandle _fade;
};

} // namespace Game::Views::Canvas
