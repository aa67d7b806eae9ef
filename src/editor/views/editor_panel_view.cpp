/*
 * Sets up the toolbar's buttons and turns their clicks into the panel's signals. A click on a tool
 * or colour moves the mark first and signals after, so a listener finds the new selection in
 * place. One index links the label tables, the buttons and the signalled value, so their orders
 * must agree. The snap and level setters change only the text shown.
 */
#include "editor/views/editor_panel_view.h"

#include <charconv>

#include "framework/values/number_format.h"

namespace LevelEditor::Views {

namespace {

// A further tool needs an entry here and in ToolKeys; an array entry left out would be a null
// pointer.
constexpr const char* ToolLabels[Constants::EditorToolCount] = {"Cursor", "Erase", "Gem", "Mob", "Key", "Lava"};
constexpr const char* ToolKeys[Constants::EditorToolCount] = {"C / F1", "E / F2", "G / F3", "R / F4", "K / F5",
                                                              "L / F6"};
constexpr const char* ColorLabels[EditorPanelView::ColorCount] = {"Green", "Red", "Yellow"};
/// The tints of the colour buttons, as the mobs of those colours are drawn.
constexpr Platform::Color ColorTints[EditorPanelView::ColorCount] = {
    {0.22f, 0.62f, 0.27f, 1.0f}, {0.78f, 0.22f, 0.2f, 1.0f}, {0.85f, 0.7f, 0.12f, 1.0f}};
constexpr Platform::Color ColorTintsSelected[EditorPanelView::ColorCount] = {
    {0.35f, 0.85f, 0.4f, 1.0f}, {1.0f, 0.35f, 0.3f, 1.0f}, {1.0f, 0.88f, 0.25f, 1.0f}};
/// Exactly this snap is shown with one decimal.
constexpr float WholeSnap = 1.0f;
constexpr int WholeSnapDecimals = 1;

} // namespace

EditorPanelView::EditorPanelView() { Connect(); }

// Only the level label is carried over. The buttons are new, so the copy starts with tool 0 and
// colour 0 marked whatever the source had selected, and its snap texts have to be set again.
EditorPanelView::EditorPanelView(const EditorPanelView& other)
    : Platform::Cloneable<EditorPanelView>(other), _levelLabel(other._levelLabel) {
    Connect();
}

void EditorPanelView::Connect() {
    _new.SetLabel("New");
    _open.SetLabel("Open");
    _save.SetLabel("Save");
    _save.SetTooltip("Ctrl+S");
    _play.SetLabel("Play");
    // Play-testing inside the editor is not part of this build; the button says so.
    _play.SetInteractable(false);
    _play.SetTooltip("Play-testing is not available in this build (Space)");
    _new.Clicked.AddListener([this] { NewPressed.Invoke(); });
    _open.Clicked.AddListener([this] { OpenPressed.Invoke(); });
    _save.Clicked.AddListener([this] { SavePressed.Invoke(); });
    _play.Clicked.AddListener([this] { PlayPressed.Invoke(); });
    for (std::int32_t i = 0; i < Constants::EditorToolCount; ++i) {
        ToolButton(i).SetLabel(ToolLabels[i]);
        ToolButton(i).SetTooltip(ToolKeys[i]);
        // The index is captured by value because the loop variable is gone by the time of a click.
        ToolButton(i).Clicked.AddListener([this, i] {
            SelectTool(i);
            ToolChanged.Invoke(i);
        });
    }
    for (std::int32_t i = 0; i < ColorCount; ++i) {
        ColorButton(i).SetLabel(ColorLabels[i]);
        ColorButton(i).SetTooltip(std::to_string(i + 1));
        ColorButton(i).SetColors(ColorTints[i], ColorTintsSelected[i]);
        ColorButton(i).Clicked.AddListener([this, i] {
            SelectColor(i);
            ColorChanged.Invoke(i);
        });
    }
    _snapX.SetTooltip("Snap across the road (X)");
    _snapZ.SetTooltip("Snap along the road (Z)");
    _snapX.Clicked.AddListener([this] { SnapXPressed.Invoke(); });
    _snapZ.Clicked.AddListener([this] { SnapZPressed.Invoke(); });
    // These mark the buttons without raising ToolChanged or ColorChanged, so an owner must itself
    // start from index 0 for both.
    SelectTool(0);
    SelectColor(0);
}

void EditorPanelView::SelectTool(std::int32_t index) {
    // An index that matches no button leaves all of them unmarked.
    for (std::int32_t i = 0; i < Constants::EditorToolCount; ++i) ToolButton(i).SetSelected(i == index);
}

void EditorPanelView::SelectColor(std::int32_t index) {
    for (std::int32_t i = 0; i < ColorCount; ++i) ColorButton(i).SetSelected(i == index);
}

std::string EditorPanelView::SnapText(float value) {
    // The shortest form of 1 would be "1", so this value alone gets a fixed decimal: 1 gives
    // "1.0", but 2 gives "2" and 0.25 gives "0.25".
    if (value == WholeSnap) return Tavix::Basics::FormatDecimals(value, WholeSnapDecimals);
    char buffer[32];
    // Writes the fewest digits that read back as the same float, which fit in 32 characters. No
    // terminator is written, so the string is built up to written.ptr.
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, written.ptr);
}

void EditorPanelView::SetSnapX(float value) { _snapX.SetText("X " + SnapText(value)); }
void EditorPanelView::SetSnapZ(float value) { _snapZ.SetText("Z " + SnapText(value)); }

void EditorPanelView::SetLevelNumber(std::int32_t number) { _levelLabel = std::to_string(number); }

} // namespace LevelEditor::Views
