#pragma once
// The toolbar: new, open, save and play; the tools (index = EditorTool value) and the mob
// colours (index = ColorType value); the snap buttons; the level label. Pressing a tool or
// colour button selects it alone and signals its index. At start tool 0 and colour 0 are
// selected.

#include <array>
#include <cstdint>
#include <string>

#include "editor/components/editor_buttons.h"
#include "editor/constants/editor_types.h"
#include "framework/core/signal.h"
#include "platform/scene/component.h"

namespace LevelEditor::Views {

class EditorPanelView : public Platform::Cloneable<EditorPanelView> {
public:
    static constexpr std::int32_t ColorCount = 3;

    EditorPanelView();
    EditorPanelView(const EditorPanelView& other);

    Tavix::Signals::Signal<> NewPressed;
    Tavix::Signals::Signal<> OpenPressed;
    Tavix::Signals::Signal<> SavePressed;
    Tavix::Signals::Signal<> PlayPressed;
    Tavix::Signals::Signal<std::int32_t> ToolChanged;
    Tavix::Signals::Signal<std::int32_t> ColorChanged;
    Tavix::Signals::Signal<> SnapXPressed;
    Tavix::Signals::Signal<> SnapZPressed;

    /// Marks tool `index` alone (no signal).
    void SelectTool(std::int32_t index);
    /// Marks colour `index` alone (no signal).
    void SelectColor(std::int32_t index);
    /// Shows a snap value: exactly 1 as "1.0", the others in their shortest form ("0.5").
    void SetSnapX(float value);
    void SetSnapZ(float value);
    /// Shows the level number as decimal text.
    void SetLevelNumber(std::int32_t number);
    const std::string& LevelLabel() const { return _levelLabel; }

    Components::EditorButton& NewButton() { return _new; }
    Components::EditorButton& OpenButton() { return _open; }
    Components::EditorButton& SaveButton() { return _save; }
    Components::EditorButton& PlayButton() { return _play; }
    Components::EditorSelectableButton& ToolButton(std::int32_t index) {
        return _tools.at(static_cast<std::size_t>(index));
    }
    Components::EditorSelectableButton& ColorButton(std::int32_t index) {
        return _colors.at(static_cast<std::size_t>(index));
    }
    Components::EditorTextButton& SnapXButton() { return _snapX; }
    Components::EditorTextButton& SnapZButton() { return _snapZ; }

    /// The text of a snap value as the toolbar shows it.
    static std::string SnapText(float value);

private:
    void Connect();

    Components::EditorButton _new;
    Components::EditorButton _open;
    Components::EditorButton _save;
    Components::EditorButton _play;
    std::array<Components::EditorSelectableButton, Constants::EditorToolCount> _tools;
    std::array<Components::EditorSelectableButton, ColorCount> _colors;
    Components::EditorTextButton _snapX;
    Components::EditorTextButton _snapZ;
    std::string _levelLabel;
};

} // namespace LevelEditor::Views
