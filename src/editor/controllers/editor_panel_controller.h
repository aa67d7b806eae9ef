#pragma once
// The toolbar and its keyboard shortcuts. The tool picked with a toolbar button is remembered
// in the editor's store ("LastToolIndex") and picked again at the next start (the mob tool
// without one); tools picked by key are not remembered.
//
// Keys, once per frame, the first match acts: Left Control held (while held, S saves and no
// other key acts); X, Z cycle the snaps; C/F1 cursor, E/F2 erase, G/F3 gem, R/F4 mob, K/F5 key,
// L/F6 lava; 1, 2, 3 the mob colours; Space starts or stops play-testing. While a level is
// played only Space acts.

#include <cstdint>
#include <string_view>

#include "editor/constants/editor_types.h"
#include "editor/data/editor_model.h"
#include "editor/views/editor_panel_view.h"
#include "framework/core/controller.h"
#include "platform/input/input.h"

namespace LevelEditor::Controllers {

class EditorPanelController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(EditorPanelController, Tavix::Essence::Controller<>)

public:
    static constexpr std::string_view LastToolIndexKey = "LastToolIndex";

    EditorPanelController(Views::EditorPanelView& view, DataTypes::EditorModel& model, Platform::Input& input);

protected:
    void OnInitialized() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnNewPressed();
    void OnOpenPressed();
    void OnSavePressed();
    void OnPlayPressed();
    void OnToolButton(std::int32_t index);
    void OnColorButton(std::int32_t index);
    void OnSnapXPressed();
    void OnSnapZPressed();
    void OnLevelChanged();

    void SelectTool(Constants::EditorTool tool);
    void SelectColorByKey(std::int32_t index);
    void ShowSnaps();
    void ReadKeyboard();

    Views::EditorPanelView& _view;
    DataTypes::EditorModel& _model;
    Platform::Input& _input;
    bool _isModifierHeld = false;
};

} // namespace LevelEditor::Controllers
