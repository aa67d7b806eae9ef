#pragma once
// Opens, creates and saves the edited level. The road and platform controllers are its
// children, in level order. Events heard, in this order:
//
//   NewLevel        after asking when the level is not saved: ClearLevel, LevelNumber -1, an
//                   empty track of EmptyTrackSize segments (road, platform, road, ...)
//   LoadLevel       after asking when the level is not saved: the level's segments
//   SaveLevel       prepares the level (a new one, or one whose type was changed, is appended to
//                   its type's list); the segments then write themselves; one frame later the
//                   level data is checked and written to disk with the lava meshes, the result
//                   logged, the level remembered as the last opened and LevelSaved dispatched
//   CreateSegment   inserts a road or a platform at a position
//   SegmentChanged, SegmentCreated, SegmentRemoved   lay the segments out again
//
// Releasing "[" or "]" opens the previous or next level of the type (wrapping), asking first
// when the level is not saved. In the first frame the level stored as the last opened one is
// loaded when it exists, else an empty track is made.

#include <cstdint>
#include <string_view>

#include "editor/data/editor_model.h"
#include "editor/data/editor_records.h"
#include "editor/data/editor_settings.h"
#include "editor/services/editor_level_check.h"
#include "editor/services/editor_level_file.h"
#include "editor/views/editor_level_view.h"
#include "framework/core/controller.h"
#include "game/level/data/levels_data.h"
#include "platform/input/input.h"
#include "platform/sequences/routine.h"

namespace LevelEditor::Controllers {

class EditorLevelController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(EditorLevelController, Tavix::Essence::Controller<>)

public:
    static constexpr std::string_view LastOpenedLevelDataKey = "LastOpenedLevelData";
    static constexpr std::string_view DiscardQuestion =
        "This level has changes that are not saved. Discard them?";
    static constexpr std::string_view SavedMessage = "<color=yellow>Level successfully saved.</color>";

    EditorLevelController(Views::EditorLevelView& levelView, DataTypes::EditorModel& model,
                          Game::Configs::LevelsData& levelsData, DataTypes::EditorSettings& settings,
                          Platform::Input& input, Services::EditorLevelFile& levelFile,
                          Services::EditorLevelCheck& levelCheck);

    /// True from a SaveLevel until its write to disk has run.
    bool IsSavePending() const { return _isSavePending; }
    /// Writes a pending save now (the editor closes before the frame it waits for).
    void CompletePendingSave();

protected:
    void OnUpdate(float deltaTime) override;
    void OnApplicationQuit() override { CompletePendingSave(); }
    void OnDispose() override { CompletePendingSave(); }

private:
    void OpenFirstLevel();
    void OnNewLevel();
    void OnLoadLevel(const DataTypes::EditorLevelData& level);
    void OnSaveLevel();
    void OnCreateSegment(const DataTypes::EditorCreateSegmentData& segment);
    void OnSegmentChanged();
    void OnSegmentCreated();
    void OnSegmentRemoved();

    /// Runs `action` at once when the level is saved, else after the designer agrees.
    void AskBeforeDiscarding(Tavix::Signals::Callback<> action);
    void NewLevel();
    void LoadLevel(DataTypes::EditorLevelData level);
    void StepLevel(std::int32_t step);
    void CreateEmptyTrack();
    /// The front view edits the first road's first row until another cell is touched.
    void AimAtFirstRoad();
    void UpdateLevelSize();
    void StoreLastOpenedLevel() const;
    Platform::Routine SaveOnNextFrame();
    void WriteSave();

    Views::EditorLevelView& _levelView;
    DataTypes::EditorModel& _model;
    Game::Configs::LevelsData& _levelsData;
    DataTypes::EditorSettings& _settings;
    Platform::Input& _input;
    Services::EditorLevelFile& _levelFile;
    Services::EditorLevelCheck& _levelCheck;
    /// The type of the level LevelNumber names in the level data (the model's type may have
    /// been changed since, in the save popup).
    Game::Constants::LevelType _numberedType = Game::Constants::LevelType::Regular;
    bool _isSavePending = false;
    bool _hasOpenedFirstLevel = false;
};

} // namespace LevelEditor::Controllers
