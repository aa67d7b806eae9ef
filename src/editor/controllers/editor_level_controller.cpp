/*
 * Runs the life of the edited level: opening, creating, stepping through, laying out and saving
 * it. Segments are child controllers, and ClearLevel makes them remove themselves before another
 * level is built. Each created, changed or removed segment leads to UpdateLevelSize, which sets
 * the segments end to end and publishes their positions in the model. Saving takes two steps: on
 * SaveLevel the level's record is emptied and the segments add themselves to it, and on the next
 * frame the data is validated and written.
 */
#include "editor/controllers/editor_level_controller.h"

#include <algorithm>
#include <exception>

#include "editor/constants/editor_events.h"
#include "editor/controllers/editor_circle_controller.h"
#include "editor/controllers/editor_road_controller.h"
#include "framework/values/storage_util.h"
#include "game/foundation/settings/field_path.h"
#include "game/foundation/settings/settings_error.h"
#include "platform/log.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Controllers {

using Constants::EditorEvents;
using Constants::EditorSegmentType;
using DataTypes::EditorLevelData;
using DataTypes::EditorSegmentData;
using Game::Constants::LevelSegmentType;
using Game::Constants::LevelType;
using Tavix::Signals::BindMethod;

namespace {

/// A road id for a road not saved yet.
constexpr std::int32_t NewRoadValue = -1;

// Also true for forks and unknown segments, which the circle controller keeps unchanged.
bool IsPlatform(LevelSegmentType type) { return type != LevelSegmentType::Road; }

} // namespace

EditorLevelController::EditorLevelController(Views::EditorLevelView& levelView, DataTypes::EditorModel& model,
                                             Game::Configs::LevelsData& levelsData,
                                             DataTypes::EditorSettings& settings, Platform::Input& input,
                                             Services::EditorLevelFile& levelFile,
                                             Services::EditorLevelCheck& levelCheck)
    : _levelView(levelView), _model(model), _levelsData(levelsData), _settings(settings), _input(input),
      _levelFile(levelFile), _levelCheck(levelCheck) {
    AddListener(EditorEvents::NewLevel, BindMethod<&EditorLevelController::OnNewLevel>(this));
    AddListener(EditorEvents::LoadLevel, BindMethod<&EditorLevelController::OnLoadLevel>(this));
    AddListener(EditorEvents::SaveLevel, BindMethod<&EditorLevelController::OnSaveLevel>(this));
    AddListener(EditorEvents::CreateSegment, BindMethod<&EditorLevelController::OnCreateSegment>(this));
    AddListener(EditorEvents::SegmentChanged, BindMethod<&EditorLevelController::OnSegmentChanged>(this));
    AddListener(EditorEvents::SegmentCreated, BindMethod<&EditorLevelController::OnSegmentCreated>(this));
    AddListener(EditorEvents::SegmentRemoved, BindMethod<&EditorLevelController::OnSegmentRemoved>(this));
}

// The stored level is used only if its number still exists in the level data, which may have
// shrunk since. In any other case an empty track is made.
void EditorLevelController::OpenFirstLevel() {
    const auto stored = Game::Services::StorageUtil::LoadData<EditorLevelData>(LastOpenedLevelDataKey);
    if (stored && stored->LevelNumber >= 0 && stored->LevelNumber < _levelsData.GetTotalLevels(stored->LevelType)) {
        LoadLevel(*stored);
        return;
    }
    CreateEmptyTrack();
    // Needed even if EmptyTrackSize is 0: no segment would then report itself, and the positions
    // would lack the level's end.
    UpdateLevelSize();
    AimAtFirstRoad();
}

void EditorLevelController::OnUpdate(float) {
    // Segments made before this controller's own initialisation has ended would be initialised
    // after it, so the first level opens in the first frame.
    if (!_hasOpenedFirstLevel) {
        // Set before opening, so the first level is opened once. The bracket keys are looked at
        // from the next frame on.
        _hasOpenedFirstLevel = true;
        OpenFirstLevel();
        return;
    }
    if (_input.GetKeyUp(Platform::Key::LeftBracket)) StepLevel(-1);
    else if (_input.GetKeyUp(Platform::Key::RightBracket)) StepLevel(+1);
}

// Runs the action at once if nothing is unsaved; otherwise the dialog receives it. The action may
// therefore run after the caller has returned, and must not hold references to the caller's locals
// or arguments.
void EditorLevelController::AskBeforeDiscarding(Tavix::Signals::Callback<> action) {
    if (_model.IsSaved) {
        action();
        return;
    }
    DispatchEvent(EditorEvents::ShowDialog, DataTypes::EditorDialogData{std::string(DiscardQuestion), action});
}

void EditorLevelController::OnNewLevel() { AskBeforeDiscarding(BindMethod<&EditorLevelController::NewLevel>(this)); }

void EditorLevelController::NewLevel() {
    // Must come before CreateEmptyTrack, or the new segments would be cleared as well.
    DispatchEvent(EditorEvents::ClearLevel);
    // -1 means the level has no place in the level data yet; OnSaveLevel then creates one. The
    // level type is left as it was.
    _model.LevelNumber = -1;
    _model.IsSaved = false;
    _levelCheck.Reset();
    CreateEmptyTrack();
    AimAtFirstRoad();
}

void EditorLevelController::OnLoadLevel(const EditorLevelData& level) {
    // The level is captured by value, because the reference may no longer be valid when the dialog
    // runs the action.
    AskBeforeDiscarding([this, level] { LoadLevel(level); });
}

void EditorLevelController::StepLevel(std::int32_t step) {
    const std::int32_t total = _levelsData.GetTotalLevels(_model.LevelType);
    if (total <= 0) {
        Platform::Log::Warning("The level data holds no level of this type to open.");
        return;
    }
    std::int32_t number = _model.LevelNumber + step;
    // A level without a number is entered from an end: with 5 levels, +1 opens 0 and -1 opens 4.
    // Numbered levels wrap: from 4, +1 gives 5 and so 0; from 0, -1 gives -1 and so 4.
    if (_model.LevelNumber < 0) number = step > 0 ? 0 : total - 1;
    if (number < 0) number = total - 1;
    if (number >= total) number = 0;
    const EditorLevelData level(number, _model.LevelType);
    AskBeforeDiscarding([this, level] { LoadLevel(level); });
}

void EditorLevelController::LoadLevel(EditorLevelData level) {
    // Checked before ClearLevel, so a request for a missing level leaves the open one untouched.
    // The message adds 1, as numbers count from 0 here and from 1 for the designer.
    if (level.LevelNumber < 0 || level.LevelNumber >= _levelsData.GetTotalLevels(level.LevelType)) {
        Platform::Log::Warning("There is no level " + std::to_string(level.LevelNumber + 1) + " of this type (" +
                               std::to_string(_levelsData.GetTotalLevels(level.LevelType)) +
                               " exist); nothing opened.");
        return;
    }
    DispatchEvent(EditorEvents::ClearLevel);
    const Game::DataTypes::LevelData& data = _levelsData.GetEditorLevelData(level.LevelNumber, level.LevelType);
    _model.LevelType = data.Type;
    _model.LevelNumber = level.LevelNumber;
    // The list in which LevelNumber counts. It is kept apart from the model's LevelType, which can
    // differ from it by the time of a save.
    _numberedType = level.LevelType;
    for (std::size_t i = 0; i < data.Segments.size(); ++i) {
        const auto& segment = data.Segments[i];
        const EditorSegmentData segmentData{static_cast<std::int32_t>(i), segment.Type(), segment.Value()};
        // Forks and unknown segments build nothing in the game; the platform controller keeps
        // them as they are, so a save never drops them.
        if (IsPlatform(segment.Type())) CreateController<EditorCircleController>(segmentData);
        else CreateController<EditorRoadController>(segmentData);
    }
    // Set after the segments are made, so that building the level does not leave it marked as
    // edited.
    _model.IsSaved = true;
    AimAtFirstRoad();
    StoreLastOpenedLevel();
    _levelCheck.Run(_levelsData, _numberedType, _model.LevelNumber);
    DispatchEvent(EditorEvents::LevelLoaded);
}

void EditorLevelController::AimAtFirstRoad() {
    // Takes the first road in child order. A level without roads leaves the cameras where they
    // are.
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (auto* road = dynamic_cast<EditorRoadController*>(&ChildAt(i))) {
            road->AimCamerasAtFirstRow();
            return;
        }
}

// Roads stand at even places and platforms at odd ones: a size of 3 gives road, circle, road. The
// events come back to OnCreateSegment, which this controller listens with.
void EditorLevelController::CreateEmptyTrack() {
    for (std::int32_t i = 0; i < _settings.EmptyTrackSize; ++i)
        DispatchEvent(EditorEvents::CreateSegment,
                      DataTypes::EditorCreateSegmentData{i, i % 2 == 0 ? EditorSegmentType::Road
                                                                       : EditorSegmentType::Circle});
}

void EditorLevelController::OnCreateSegment(const DataTypes::EditorCreateSegmentData& segment) {
    // Keeps the index within the children: with 3 segments, 5 becomes 3 (added at the end) and -1
    // becomes 0.
    const std::int32_t index = std::clamp(segment.Index, 0, static_cast<std::int32_t>(ChildCount()));
    switch (segment.Type) {
    case EditorSegmentType::Circle: {
        const LevelSegmentType type =
            _model.LevelType == LevelType::GemRush ? LevelSegmentType::GemsCircle : LevelSegmentType::Painter;
        CreateControllerAt<EditorCircleController>(EditorSegmentData{index, type, 0}, index);
        break;
    }
    case EditorSegmentType::Road:
        CreateControllerAt<EditorRoadController>(EditorSegmentData{index, LevelSegmentType::Road, NewRoadValue},
                                                 index);
        break;
    // Returns before MarkEdited, since nothing was created.
    case EditorSegmentType::Fork: return;
    }
    _model.MarkEdited();
}

// The set and order of segments are the same after a change, so the view's list needs no refresh.
void EditorLevelController::OnSegmentChanged() { UpdateLevelSize(); }

void EditorLevelController::OnSegmentCreated() {
    // UpdateLevelSize walks the view's list, so the refresh has to come first or the new segment
    // would get no position.
    _levelView.RefreshSegments();
    UpdateLevelSize();
}

void EditorLevelController::OnSegmentRemoved() {
    _levelView.RefreshSegments();
    UpdateLevelSize();
}

// Each segment starts where the sizes before it add up to. Sizes 10, 4 and 6 give z 0, 10 and 14,
// the end at 20 and PathSize 20. SegmentPositions thus has one entry more than there are segments;
// an empty level has only the end, at 0.
void EditorLevelController::UpdateLevelSize() {
    float sum = 0.0f;
    _model.SegmentPositions.clear();
    for (Components::EditorSegmentTransform* segment : _levelView.Segments()) {
        Platform::Transform& transform = segment->transform();
        Platform::Vector3 position = transform.localPosition();
        position.z = sum;
        transform.SetLocalPosition(position);
        _model.SegmentPositions.push_back(position);
        sum += segment->Size;
    }
    Platform::Transform& end = _levelView.EndSegment();
    Platform::Vector3 endPosition = end.localPosition();
    endPosition.z = sum;
    end.SetLocalPosition(endPosition);
    _model.SegmentPositions.push_back(endPosition);
    _model.PathSize = sum;
    // Sent once the positions and the path size are complete, because listeners such as the canvas
    // controller read them from the model.
    DispatchEvent(EditorEvents::LevelSizeChanged);
}

// Prepares the record that the segments fill in their own SaveLevel handlers. This one has to run
// before theirs: they look the record up by the number settled here, and clearing it later would
// drop what they added.
void EditorLevelController::OnSaveLevel() {
    // A level saved under another type than the one it was opened as becomes a new level of
    // that type: its number names a level of the other list.
    if (_model.LevelNumber < 0 || _model.LevelType != _numberedType) {
        _levelsData.CreateNewLevel(_model.LevelType);
        // The new level is taken to be the last of its type: if there are 8 after the creation,
        // its number is 7.
        _model.LevelNumber = _levelsData.GetTotalLevels(_model.LevelType) - 1;
        _numberedType = _model.LevelType;
    }
    Game::DataTypes::LevelData& level = _levelsData.GetEditorLevelData(_model.LevelNumber, _model.LevelType);
    level.Segments.clear();
    level.Type = _model.LevelType;
    _model.IsSaved = true;
    // A second save in the same frame fills the record anew but starts no second coroutine, so the
    // files are written once.
    if (!_isSavePending) StartCoroutine(SaveOnNextFrame());
    _isSavePending = true;
}

Platform::Routine EditorLevelController::SaveOnNextFrame() {
    // Waiting a frame lets the other SaveLevel handlers finish, so the write finds the segments
    // and the staged lava meshes in place.
    co_await Platform::NextFrame{};
    CompletePendingSave();
}

void EditorLevelController::CompletePendingSave() {
    // Makes a repeated call harmless: whoever comes first does the write, and later calls find
    // nothing pending.
    if (!_isSavePending) return;
    _isSavePending = false;
    WriteSave();
}

void EditorLevelController::WriteSave() {
    const std::string where = _levelFile.Target().string();
    try {
        Game::Configs::FieldPath path;
        // Validation comes before the write, so data that fails it throws and never reaches the
        // file.
        _levelsData.Validate(path);
        // New levels join the rotation, and the road bundles follow the new road types.
        _levelsData.Initialize();
        const auto written = _levelFile.Write(_levelsData, _settings.LavaLayout());
        // One of the written entries is not a mesh: 3 entries are reported as 2 lava meshes, 2 as
        // 1 lava mesh.
        const std::size_t meshes = written.size() - 1;
        _levelFile.SetStatus("Saved " + where + " (" + std::to_string(meshes) +
                                 (meshes == 1 ? " lava mesh written)" : " lava meshes written)"),
                             false);
    } catch (const Game::Configs::FieldError& fault) {
        _levelFile.SetStatus("Not saved: the level data is not valid: " + std::string(fault.what()), true);
        Platform::Log::Error("<color=red>" + _levelFile.Status() + "</color>");
        // Both failures return here, so the level check, the stored last level and LevelSaved
        // follow only a completed write.
        return;
    } catch (const std::exception& fault) {
        _levelFile.SetStatus("Not saved: " + std::string(fault.what()), true);
        Platform::Log::Error("<color=red>" + _levelFile.Status() + "</color>");
        return;
    }
    _levelCheck.Run(_levelsData, _model.LevelType, _model.LevelNumber);
    Platform::Log::Info(SavedMessage);
    StoreLastOpenedLevel();
    DispatchEvent(EditorEvents::LevelSaved);
}

void EditorLevelController::StoreLastOpenedLevel() const {
    Game::Services::StorageUtil::SaveData(EditorLevelData(_model.LevelNumber, _model.LevelType),
                                          LastOpenedLevelDataKey);
}

} // namespace LevelEditor::Controllers
