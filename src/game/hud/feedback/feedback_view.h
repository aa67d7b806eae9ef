#pragma once
// The emojis and the plus-one and minus-one texts that pop up above the hero ("FeedbackView",
// a HUD document of its own). Document nodes: "Emoji" (the outer transform, which shakes; its
// CanvasGroup), "Emoji/Inner" (the inner transform, which bounces in) with its Image; "Texts"
// (the text container, moved to the hero's head, with its CanvasGroup) holding "Texts/Plus" and
// "Texts/Minus".
//
// Template fields beside "_layout": _happySprites and _sadSprites (sprite paths, neither list
// empty: the emoji picks from them), and, optional, _emojiShowTime (0.75 s, > 0: a divisor),
// _emojiHideTime (0.15), _emojiShakeAmplitude (8 degrees), _emojiShakePiFactor (3),
// _textInitScale (0.25), _textShowTime (0.4 s, > 0), _textAlphaPowFactor (4).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/hud/canvas/hud_document_view.h"
#include "platform/math/vector3.h"
#include "platform/scene/component_registry.h"
#include "platform/sequences/routine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace Game::Views::Canvas {

class FeedbackView : public Platform::Cloneable<FeedbackView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "FeedbackView";

    FeedbackView() = default;
    FeedbackView(const FeedbackView& other);

    const std::vector<std::string>& HappySpritePaths() const { return _happySpritePaths; }
    const std::vector<std::string>& SadSpritePaths() const { return _sadSpritePaths; }
    /// The pictures of the two lists, resolved by the controller.
    void SetSprites(std::vector<std::optional<Platform::Ui::Sprite>> happy,
                    std::vector<std::optional<Platform::Ui::Sprite>> sad);

    /// The next emoji of its list (reshuffled each time round), shaking and bouncing in, then
    /// fading out; the routine ends when it has hidden.
    Platform::Routine PlayEmoji(bool happy);
    /// The plus-one (or minus-one) text pops at `canvasPosition` (canvas units from the centre).
    void ShowText(bool plus, Platform::Vector3 canvasPosition);
    bool IsEmojiShown() const;
    bool IsTextShown(bool plus) const;

    static void LoadFields(FeedbackView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    Platform::Routine TextSequence(Platform::Ui::Node* text);
    std::optional<Platform::Ui::Sprite> NextSprite(bool happy);

    std::vector<std::string> _happySpritePaths;
    std::vector<std::string> _sadSpritePaths;
    float _emojiShowTime = 0.75f;
    float _emojiHideTime = 0.15f;
    float _emojiShakeAmplitude = 8.0f;
    float _emojiShakePiFactor = 3.0f;
    float _textInitScale = 0.25f;
    float _textShowTime = 0.4f;
    float _textAlphaPowFactor = 4.0f;

    std::vector<std::optional<Platform::Ui::Sprite>> _happySprites;
    std::vector<std::optional<Platform::Ui::Sprite>> _sadSprites;
    std::size_t _happyIndex = 0;
    std::size_t _sadIndex = 0;
    Platform::Ui::Node* _emoji = nullptr;
    Platform::Ui::CanvasGroup* _emojiGroup = nullptr;
    Platform::Ui::Node* _emojiInner = nullptr;
    Platform::Ui::Image* _emojiImage = nullptr;
    Platform::Ui::Node* _texts = nullptr;
    Platform::Ui::CanvasGroup* _textGroup = nullptr;
    Platform::Ui::Node* _plus = nullptr;
    Platform::Ui::Node* _minus = nullptr;
    Platform::SequenceHandle _text;
};

} // namespace Game::Views::Canvas
