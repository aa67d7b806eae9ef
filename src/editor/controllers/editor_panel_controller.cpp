/*
 * Turns toolbar buttons and key presses into changes of the shared editor model and into editor
 * events. Tool, colour and snap choices are written to the model here, while new, open, save and
 * play only dispatch an event for others to act on. Buttons and keys share handlers where they do
 * the same thing, and have separate ones where the toolbar must be updated or the choice stored.
 * Startup first publishes the snaps, then picks a tool, then shows the level number.
 */
#include "editor/controllers/editor_panel_controller.h"

#include <array>

#include "editor/constants/editor_events.h"
#include "editor/constants/editor_snap.h"
#include "platform/storage/current_store.h"
#include "platform/storage/key_value_store.h"

namespace LevelEditor::Controllers {

using Constants::EditorEvents;
using Constants::EditorSnap;
using Constants::EditorTool;
using Platform::Key;
using Tavix::Signals::BindMethod;

namespace {

// One row of the shortcut table: either key picks the tool.
struct ToolKeys {
    Key letter;
    Key function;
    EditorTool tool;
};

// Sized by the tool count, so a surplus row does not compile, but a missing one does and leaves a
// row of zero values. Add a row here with each new tool.
constexpr std::array<ToolKeys, Constants::EditorToolCount> ToolShortcuts{{
    {Key::C, Key::F1, EditorTool::Cursor},
    {Key::E, Key::F2, EditorTool::Erase},
    {Key::G, Key::F3, EditorTool::Gem},
    {Key::R, Key::F4, EditorTool::Mob},
    {Key::K, Key::F5, EditorTool::Key},
    {Key::L, Key::F6, EditorTool::Lava},
}};
// The position in this array is the colour's value: Alpha2 is at index 1 and selects the ColorType
// with value 1.
constexpr std::array<Key, 3> ColorKeys{Key::Alpha1, Key::Alpha2, Key::Alpha3};

// Guards the casts to EditorTool; a negative index and EditorToolCount itself are both rejected.
bool IsTool(std::int32_t index) { return index >= 0 && index < Constants::EditorToolCount; }

} // namespace

EditorPanelController::EditorPanelController(Views::EditorPanelView& view, DataTypes::EditorModel& model,
                                             Platform::Input& input)
    : _view(view), _model(model), _input(input) {
    _view.NewPressed.AddListener(BindMethod<&EditorPanelController::OnNewPressed>(this));
    _view.OpenPressed.AddListener(BindMethod<&EditorPanelController::OnOpenPressed>(this));
    _view.SavePressed.AddListener(BindMethod<&EditorPanelController::OnSavePressed>(this));
    _view.PlayPressed.AddListener(BindMethod<&EditorPanelController::OnPlayPressed>(this));
    _view.ToolChanged.AddListener(BindMethod<&EditorPanelController::OnToolButton>(this));
    _view.ColorChanged.AddListener(BindMethod<&EditorPanelController::OnColorButton>(this));
    _view.SnapXPressed.AddListener(BindMethod<&EditorPanelController::OnSnapXPressed>(this));
    _view.SnapZPressed.AddListener(BindMethod<&EditorPanelController::OnSnapZPressed>(this));
    // Saving is heard as well as loading, because a new level gets its number when it is saved.
    AddListener(EditorEvents::LevelLoaded, BindMethod<&EditorPanelController::OnLevelChanged>(this));
    AddListener(EditorEvents::LevelSaved, BindMethod<&EditorPanelController::OnLevelChanged>(this));
}

void EditorPanelController::OnInitialized() {
    ShowSnaps();
    DispatchEvent(EditorEvents::SnapSettingsChanged);
    Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    const std::optional<std::int32_t> stored = store.FindInt(LastToolIndexKey);
    // A stored index outside the present tools falls back to the mob tool, just as a missing one
    // does.
    SelectTool(stored && IsTool(*stored) ? static_cast<EditorTool>(*stored) : EditorTool::Mob);
    OnLevelChanged();
}

void EditorPanelController::OnUpdate(float) { ReadKeyboard(); }

// While a level is played only Space acts: the game reads its own keys meanwhile.
void EditorPanelController::ReadKeyboard() {
    if (_model.IsSimulationMode) {
        if (_input.GetKeyDown(Key::Space)) DispatchEvent(EditorEvents::StopSimulation);
        return;
    }
    // The frame in which Control goes down ends here, so S is looked at from the next frame on.
    if (_input.GetKeyDown(Key::LeftControl)) {
        _isModifierHeld = true;
        return;
    }
    if (_input.GetKeyUp(Key::LeftControl)) _isModifierHeld = false;
    // Returns whether or not S was pressed, which keeps a letter typed with Control from also
    // switching a tool or a snap.
    if (_isModifierHeld) {
        if (_input.GetKeyDown(Key::S)) OnSavePressed();
        return;
    }
    if (_input.GetKeyDown(Key::X)) return OnSnapXPressed();
    if (_input.GetKeyDown(Key::Z)) return OnSnapZPressed();
    for (const ToolKeys& keys : ToolShortcuts)
        if (_input.GetKeyDown(keys.letter) || _input.GetKeyDown(keys.function)) return SelectTool(keys.tool);
    for (std::size_t i = 0; i < ColorKeys.size(); ++i)
        if (_input.GetKeyDown(ColorKeys[i])) return SelectColorByKey(static_cast<std::int32_t>(i));
    if (_input.GetKeyDown(Key::Space))
        DispatchEvent(_model.IsSimulationMode ? EditorEvents::StopSimulation : EditorEvents::StartSimulation);
}

// Used at startup and by the keys, where no button was pressed, so the toolbar has to be told
// which tool to mark. Nothing is stored here.
void EditorPanelController::SelectTool(EditorTool tool) {
    _model.ActiveTool = tool;
    _view.SelectTool(static_cast<std::int32_t>(tool));
    // Sent after the model is set, so a listener that reads ActiveTool sees the same tool as the
    // event carries.
    DispatchEvent(EditorEvents::ToolChanged, tool);
}

// The button path stores the choice and does not call the view's SelectTool.
void EditorPanelController::OnToolButton(std::int32_t index) {
    if (!IsTool(index)) return;
    const auto tool = static_cast<EditorTool>(index);
    _model.ActiveTool = tool;
    Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    store.SetInt(LastToolIndexKey, index);
    store.Save();
    DispatchEvent(EditorEvents::ToolChanged, tool);
}

// A colour change sends no event, unlike a tool change; the model is where the new colour is
// found.
void EditorPanelController::OnColorButton(std::int32_t index) {
    _model.ActiveColor = static_cast<Game::Constants::ColorType>(index);
}

void EditorPanelController::SelectColorByKey(std::int32_t index) {
    _model.ActiveColor = static_cast<Game::Constants::ColorType>(index);
    // The choice came from the keyboard, so the toolbar's mark is moved here.
    _view.SelectColor(index);
}

void EditorPanelController::ShowSnaps() {
    _view.SetSnapX(_model.SnapX);
    _view.SetSnapZ(_model.SnapZ);
}

void EditorPanelController::OnSnapXPressed() {
    // The model changes first, since ShowSnaps reads the value to display from it.
    _model.SnapX = EditorSnap::GetNextValue(_model.SnapX);
    ShowSnaps();
    DispatchEvent(EditorEvents::SnapSettingsChanged);
}

void EditorPanelController::OnSnapZPressed() {
    _model.SnapZ = EditorSnap::GetNextValue(_model.SnapZ);
    ShowSnaps();
    DispatchEvent(EditorEvents::SnapSettingsChanged);
}

void EditorPanelController::OnNewPressed() { DispatchEvent(EditorEvents::NewLevelDialog); }
void EditorPanelController::OnOpenPressed() { DispatchEvent(EditorEvents::OpenLevelDialog); }
// The empty callback means nothing is run after the save. Control+S comes through here too, so it
// opens the save popup instead of saving directly.
void EditorPanelController::OnSavePressed() { DispatchEvent(EditorEvents::SaveLevelDialog, {}); }
void EditorPanelController::OnPlayPressed() { DispatchEvent(EditorEvents::StartSimulation); }

// LevelNumber counts from zero: level 4 is shown as 5, and a new level, numbered -1, is shown as
// 0.
void EditorPanelController::OnLevelChanged() { _view.SetLevelNumber(_model.LevelNumber + 1); }

} // namespace LevelEditor::Controllers
