#pragma once
// The level label at the top of the screen ("LevelNumberView", a HUD document of its own):
// "Label" carries a HidableComponent and a Text. Template fields beside "_layout":
// "_normalColor" and "_gemRushColor" ({"r", "g", "b", "a"}).

#include <string>
#include <string_view>

#include "game/hud/canvas/hud_document_view.h"
#include "platform/math/color.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/text.h"
#include "ui/components/hidable_component.h"

namespace Game::Views::Canvas {

class LevelNumberView : public Platform::Cloneable<LevelNumberView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "LevelNumberView";
    static constexpr std::string_view LevelNumberText = "Level {0}";
    static constexpr std::string_view BonusLevelText = "Bonus Level";

    LevelNumberView() = default;
    LevelNumberView(const LevelNumberView& other)
        : Cloneable(other), _normalColor(other._normalColor), _gemRushColor(other._gemRushColor) {}

    /// "Level {0}" with `shownLevel`, in the normal colour.
    void SetLevel(int shownLevel);
    /// "Bonus Level" in the gem-rush colour.
    void SetBonusLevel();
    void Show();
    void Hide();
    std::string Text() const;
    Platform::Color TextColor() const;
    Components::HidableComponent* Hidable() const { return _hidable; }

    static void LoadFields(LevelNumberView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    Platform::Color _normalColor = Platform::Color::white();
    Platform::Color _gemRushColor = Platform::Color::white();
    Components::HidableComponent* _hidable = nullptr;
    Platform::Ui::Text* _text = nullptr;
};

} // namespace Game::Views::Canvas
