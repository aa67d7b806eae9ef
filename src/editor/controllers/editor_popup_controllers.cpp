/*
 * Connects each editor popup to the events that open it and to the event its confirmation sends. A
 * request event fills in and shows the popup, clicks change the choice held by the controller or
 * the model, and OK hides the popup before passing the result on. The dialog and save popups also
 * keep a callback from the request and run it once after OK. The popups change no level
 * themselves: loading, saving and inserting are left to the listeners of the dispatched events.
 */
#include "editor/controllers/editor_popup_controllers.h"

#include <algorithm>

#include "editor/constants/editor_events.h"

namespace LevelEditor::Controllers {

using Constants::EditorEvents;
using Constants::EditorSegmentType;
using Game::Constants::LevelType;
using Tavix::Signals::BindMethod;

EditorBasePopupController::EditorBasePopupController(Views::EditorBasePopupView& view) : _popup(view) {
    // Cancel just hides the popup. An action kept by a derived controller stays stored but is not
    // run, and the next request replaces it.
    _popup.CancelPressed.AddListener([this] { _popup.Hide(); });
}

// The base and this class hold the same view, here under its own type to reach the message.
EditorDialogPopupController::EditorDialogPopupController(Views::EditorDialogPopupView& view)
    : EditorBasePopupController(view), _view(view) {
    AddListener(EditorEvents::ShowDialog, BindMethod<&EditorDialogPopupController::OnShowDialog>(this));
    _view.OkPressed.AddListener(BindMethod<&EditorDialogPopupController::OnOk>(this));
}

// There is one slot for a question, so a second request replaces both the message and the action
// of the first.
void EditorDialogPopupController::OnShowDialog(const DataTypes::EditorDialogData& data) {
    _view.SetMessage(data.Message);
    _callback = data.Callback;
    _view.Show();
}

void EditorDialogPopupController::OnOk() {
    // Hidden before the action runs; hiding afterwards would close a follow-up question the action
    // had just opened.
    _view.Hide();
    // Taken first: the action may ask another question, which keeps its own.
    Tavix::Signals::Callback<> callback = std::exchange(_callback, {});
    if (callback) callback();
}

EditorNewLevelPopupController::EditorNewLevelPopupController(Views::EditorNewLevelPopupView& view)
    : EditorBasePopupController(view) {
    AddListener(EditorEvents::NewLevelDialog, [this] { _popup.Show(); });
    _popup.OkPressed.AddListener(BindMethod<&EditorNewLevelPopupController::OnOk>(this));
}

void EditorNewLevelPopupController::OnOk() {
    _popup.Hide();
    // Unsaved changes are not checked here; the handler of NewLevel asks about them.
    DispatchEvent(EditorEvents::NewLevel);
}

EditorOpenLevelPopupController::EditorOpenLevelPopupController(Views::EditorOpenLevelPopupView& view,
                                                               DataTypes::EditorModel& model,
                                                               Game::Configs::LevelsData& levelsData)
    : EditorBasePopupController(view), _view(view), _model(model), _levelsData(levelsData) {
    AddListener(EditorEvents::OpenLevelDialog, BindMethod<&EditorOpenLevelPopupController::OnOpenLevelDialog>(this));
    // A save can append a level to a type's list, so the list shown has to be counted again.
    AddListener(EditorEvents::LevelSaved, BindMethod<&EditorOpenLevelPopupController::OnLevelSaved>(this));
    _view.TypeButtons().TypeSelected.AddListener(BindMethod<&EditorOpenLevelPopupController::OnTypeSelected>(this));
    _view.LevelClicked.AddListener(BindMethod<&EditorOpenLevelPopupController::OnLevelClicked>(this));
    _view.OkPressed.AddListener(BindMethod<&EditorOpenLevelPopupController::OnOk>(this));
}

void EditorOpenLevelPopupController::OnOpenLevelDialog() {
    // Each opening starts from the edited level's type, not from the type last browsed.
    SelectType(_model.LevelType);
    _view.Show();
}

void EditorOpenLevelPopupController::OnTypeSelected(const LevelType& type) { SelectType(type); }

void EditorOpenLevelPopupController::SelectType(LevelType type) {
    // Set before RebuildList, which counts the levels of this type.
    _type = type;
    _view.TypeButtons().Select(type);
    RebuildList();
}

void EditorOpenLevelPopupController::RebuildList() {
    const std::int32_t count = _levelsData.GetTotalLevels(_type);
    _view.SetLevelCount(count);
    // With 5 levels, an edited level 7 marks 4 and a new level, numbered -1, marks 0. The empty
    // list is handled apart because clamp needs an upper bound that is not below the lower one,
    // and count - 1 would be -1.
    _levelIndex = count == 0 ? -1 : std::clamp(_model.LevelNumber, 0, count - 1);
    _view.MarkLevel(_levelIndex);
}

void EditorOpenLevelPopupController::OnLevelClicked(std::int32_t index) {
    _levelIndex = index;
    _view.MarkLevel(index);
}

// The rebuild also drops a clicked mark and returns to the edited level's number.
void EditorOpenLevelPopupController::OnLevelSaved() { RebuildList(); }

void EditorOpenLevelPopupController::OnOk() {
    // Checked against the current count, so neither -1 nor an index past the end is dispatched.
    // The popup then stays open for another choice.
    if (_levelIndex < 0 || _levelIndex >= _levelsData.GetTotalLevels(_type)) return;
    _view.Hide();
    DispatchEvent(EditorEvents::LoadLevel, DataTypes::EditorLevelData(_levelIndex, _type));
}

EditorSaveLevelPopupController::EditorSaveLevelPopupController(Views::EditorSaveLevelPopupView& view,
                                                               DataTypes::EditorModel& model)
    : EditorBasePopupController(view), _view(view), _model(model) {
    AddListener(EditorEvents::SaveLevelDialog, BindMethod<&EditorSaveLevelPopupController::OnSaveLevelDialog>(this));
    _view.TypeButtons().TypeSelected.AddListener(BindMethod<&EditorSaveLevelPopupController::OnTypeSelected>(this));
    _view.OkPressed.AddListener(BindMethod<&EditorSaveLevelPopupController::OnOk>(this));
}

// The action is whatever should follow the save, and may be empty. It replaces one left over from
// a cancelled popup.
void EditorSaveLevelPopupController::OnSaveLevelDialog(const Tavix::Signals::Callback<>& action) {
    _action = action;
    _view.TypeButtons().Select(_model.LevelType);
    _view.Show();
}

void EditorSaveLevelPopupController::OnTypeSelected(const LevelType& type) {
    // Compared before the assignment below; picking the type the level already has does not mark
    // it as edited.
    if (type != _model.LevelType) _model.MarkEdited();
    _model.LevelType = type;
    _view.TypeButtons().Select(type);
}

void EditorSaveLevelPopupController::OnOk() {
    _view.Hide();
    DispatchEvent(EditorEvents::SaveLevel);
    // The action follows the SaveLevel event, but the write to disk happens a frame later, so the
    // action must not count on the file being written. Emptying the slot keeps a later save from
    // running it again.
    Tavix::Signals::Callback<> action = std::exchange(_action, {});
    if (action) action();
}

// This view is not handled through the base popup controller, so cancel is connected here.
EditorCreateSegmentPopupController::EditorCreateSegmentPopupController(Views::EditorCreateSegmentPopupView& view)
    : _view(view) {
    AddListener(EditorEvents::CreateSegmentDialog,
                BindMethod<&EditorCreateSegmentPopupController::OnCreateSegmentDialog>(this));
    _view.KindPressed.AddListener(BindMethod<&EditorCreateSegmentPopupController::OnKindPressed>(this));
    _view.CreatePressed.AddListener(BindMethod<&EditorCreateSegmentPopupController::OnCreate>(this));
    _view.CancelPressed.AddListener([this] { _view.Hide(); });
    // Shows the initial kind, Road, as marked before anything is pressed.
    _view.MarkKind(static_cast<std::int32_t>(_kind));
    // The game builds nothing for a fork: inserting one would add a segment that does nothing.
    _view.KindButton(static_cast<std::int32_t>(EditorSegmentType::Fork)).SetInteractable(false);
    _view.KindButton(static_cast<std::int32_t>(EditorSegmentType::Fork))
        .SetTooltip("The game builds nothing for forks");
}

void EditorCreateSegmentPopupController::OnCreateSegmentDialog(const std::int32_t& index) {
    // Only the position is taken from the request; the kind stays as it was last picked, and its
    // mark with it.
    _index = index;
    _view.Show();
}

void EditorCreateSegmentPopupController::OnKindPressed(std::int32_t kind) {
    // The button's index is used directly as the EditorSegmentType value, so the buttons must stay
    // in the order of that enum.
    _kind = static_cast<EditorSegmentType>(kind);
    _view.MarkKind(kind);
}

void EditorCreateSegmentPopupController::OnCreate() {
    _view.Hide();
    DispatchEvent(EditorEvents::CreateSegment, DataTypes::EditorCreateSegmentData{_index, _kind});
}

} // namespace LevelEditor::Controllers
