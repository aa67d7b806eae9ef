#pragma once
// The popups' controllers: the yes/no dialog, new level, open level, save level and insert
// segment. Each shows its popup on its event and hides it on cancel.

#include <cstdint>

#include "editor/constants/editor_types.h"
#include "editor/data/editor_model.h"
#include "editor/data/editor_records.h"
#include "editor/views/editor_popup_views.h"
#include "framework/core/controller.h"
#include "game/level/data/levels_data.h"

namespace LevelEditor::Controllers {

/// Hides its popup on cancel.
class EditorBasePopupController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(EditorBasePopupController, Tavix::Essence::Controller<>)

public:
    explicit EditorBasePopupController(Views::EditorBasePopupView& view);

protected:
    Views::EditorBasePopupView& _popup;
};

/// ShowDialog: the question and what to run on yes.
class EditorDialogPopupController : public EditorBasePopupController {
    TAVIX_BASE(EditorDialogPopupController, EditorBasePopupController)

public:
    explicit EditorDialogPopupController(Views::EditorDialogPopupView& view);

private:
    void OnShowDialog(const DataTypes::EditorDialogData& data);
    void OnOk();

    Views::EditorDialogPopupView& _view;
    Tavix::Signals::Callback<> _callback;
};

/// NewLevelDialog: OK dispatches NewLevel.
class EditorNewLevelPopupController : public EditorBasePopupController {
    TAVIX_BASE(EditorNewLevelPopupController, EditorBasePopupController)

public:
    explicit EditorNewLevelPopupController(Views::EditorNewLevelPopupView& view);

private:
    void OnOk();
};

/// OpenLevelDialog: the levels of a type; OK opens the level marked. The marked level is the
/// edited one when the type shows it (clamped to the levels there are), or the one clicked;
/// a type without levels marks none and OK does nothing.
class EditorOpenLevelPopupController : public EditorBasePopupController {
    TAVIX_BASE(EditorOpenLevelPopupController, EditorBasePopupController)

public:
    EditorOpenLevelPopupController(Views::EditorOpenLevelPopupView& view, DataTypes::EditorModel& model,
                                   Game::Configs::LevelsData& levelsData);

    Game::Constants::LevelType SelectedType() const { return _type; }
    /// The level marked; -1 for none.
    std::int32_t MarkedLevel() const { return _levelIndex; }

private:
    void OnOpenLevelDialog();
    void OnTypeSelected(const Game::Constants::LevelType& type);
    void OnLevelClicked(std::int32_t index);
    void OnLevelSaved();
    void OnOk();
    void SelectType(Game::Constants::LevelType type);
    void RebuildList();

    Views::EditorOpenLevelPopupView& _view;
    DataTypes::EditorModel& _model;
    Game::Configs::LevelsData& _levelsData;
    Game::Constants::LevelType _type = Game::Constants::LevelType::Regular;
    std::int32_t _levelIndex = -1;
};

/// SaveLevelDialog: the type to save as (set at once), then OK saves and runs the kept action.
class EditorSaveLevelPopupController : public EditorBasePopupController {
    TAVIX_BASE(EditorSaveLevelPopupController, EditorBasePopupController)

public:
    EditorSaveLevelPopupController(Views::EditorSaveLevelPopupView& view, DataTypes::EditorModel& model);

private:
    void OnSaveLevelDialog(const Tavix::Signals::Callback<>& action);
    void OnTypeSelected(const Game::Constants::LevelType& type);
    void OnOk();

    Views::EditorSaveLevelPopupView& _view;
    DataTypes::EditorModel& _model;
    Tavix::Signals::Callback<> _action;
};

/// CreateSegmentDialog: the kind to insert before the segment position.
class EditorCreateSegmentPopupController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(EditorCreateSegmentPopupController, Tavix::Essence::Controller<>)

public:
    explicit EditorCreateSegmentPopupController(Views::EditorCreateSegmentPopupView& view);

private:
    void OnCreateSegmentDialog(const std::int32_t& index);
    void OnKindPressed(std::int32_t kind);
    void OnCreate();

    Views::EditorCreateSegmentPopupView& _view;
    std::int32_t _index = 0;
    Constants::EditorSegmentType _kind = Constants::EditorSegmentType::Road;
};

} // namespace LevelEditor::Controllers
