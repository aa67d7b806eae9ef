#pragma once
// The level editor started on the fixture's headless engine: its scene loaded with a copy of the
// shipped level data in a temporary designer data folder (levels/LevelsData.json beside an empty
// meshes/), an in-memory store, and an input installed as the host's would be. Helpers run frames,
// find the editor's objects and press what a designer presses. Header-only.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/editor_startup.h"
#include "editor/constants/editor_events.h"
#include "editor/views/editor_panel_view.h"
#include "editor/views/editor_popup_views.h"
#include "editor/controllers/editor_circle_controller.h"
#include "editor/controllers/editor_level_controller.h"
#include "editor/controllers/editor_road_controller.h"
#include "editor/data/editor_model.h"
#include "game/foundation/data/game_flags.h"
#include "platform/input/current_input.h"
#include "platform/storage/current_store.h"
#include "platform/storage/key_value_store.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace TestSupport {

class EditorFixture : public EngineFixture {
protected:
    static constexpr int FrameLimit = 30;
    static constexpr double Frame = 1.0 / 60.0;
    static constexpr float ScreenWidth = 1600.0f;
    static constexpr float ScreenHeight = 900.0f;

    EditorFixture() {
        std::filesystem::create_directories(folder / "levels");
        std::filesystem::create_directories(folder / "meshes");
        std::filesystem::copy_file(AssetsFolder() / "levels" / "LevelsData.json", LevelsFile());
        input.SetScreenSize({ScreenWidth, ScreenHeight});
    }
    ~EditorFixture() override { Game::DataTypes::GameFlags::IsEditorMode = false; }

    std::filesystem::path LevelsFile() const { return folder / "levels" / "LevelsData.json"; }

    /// Registers and loads the editor's scene and runs until its first level is open.
    void StartEditor() {
        scene = LevelEditor::RegisterEditorScene(engine, {LevelsFile()});
        LevelEditor::StartEditor(engine);
        for (int frame = 0; frame < FrameLimit && !IsOpen(); ++frame) RunFrame();
        ASSERT_TRUE(IsOpen()) << "the editor did not open a level within " << FrameLimit << " frames"
                              << (scene->Failure() ? ": " + *scene->Failure() : std::string());
    }
    bool IsOpen() const {
        return scene->Context() && scene->Context()->IsInitialized() && !Model().SegmentPositions.empty();
    }

    /// One frame; `feed` gives the frame's input (after the input's BeginFrame).
    void RunFrame(const std::function<void(Platform::Input&)>& feed = {}) {
        input.BeginFrame();
        if (feed) feed(input);
        AdvanceFrame(Frame);
    }
    /// A key pressed in one frame and released in the next.
    void Tap(Platform::Key key) {
        RunFrame([key](Platform::Input& in) { in.KeyDown(key); });
        RunFrame([key](Platform::Input& in) { in.KeyUp(key); });
    }

    template <class T>
    T& Get() const {
        return scene->Context()->Container().GetInstance<T>();
    }
    LevelEditor::DataTypes::EditorModel& Model() const { return Get<LevelEditor::DataTypes::EditorModel>(); }
    Game::Configs::LevelsData& Levels() const { return scene->Levels(); }

    /// The singleton controller T among the root's children.
    template <class T>
    T& Controller() const {
        auto& root = *scene->Context()->RootController();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* found = dynamic_cast<T*>(&root.ChildAt(i))) return *found;
        throw std::logic_error("no such controller");
    }
    LevelEditor::Controllers::EditorLevelController& Level() const {
        return Controller<LevelEditor::Controllers::EditorLevelController>();
    }
    /// The segment controllers of type T, in level order.
    template <class T>
    std::vector<T*> Segments() const {
        std::vector<T*> found;
        auto& level = Level();
        for (std::size_t i = 0; i < level.ChildCount(); ++i)
            if (auto* segment = dynamic_cast<T*>(&level.ChildAt(i)); segment && !segment->IsDisposed())
                found.push_back(segment);
        return found;
    }
    std::vector<LevelEditor::Controllers::EditorRoadController*> Roads() const {
        return Segments<LevelEditor::Controllers::EditorRoadController>();
    }
    std::vector<LevelEditor::Controllers::EditorCircleController*> Platforms() const {
        return Segments<LevelEditor::Controllers::EditorCircleController>();
    }

    /// Opens level `number` (from 0) of the type as the open popup does, agreeing to discard
    /// unsaved edits when asked.
    void OpenLevel(std::int32_t number, Game::Constants::LevelType type = Game::Constants::LevelType::Regular) {
        Dispatch(LevelEditor::Constants::EditorEvents::LoadLevel,
                 LevelEditor::DataTypes::EditorLevelData(number, type));
        AnswerYesIfAsked();
    }
    /// Presses OK in the question popup when it shows; true when it did.
    bool AnswerYesIfAsked() {
        auto& dialog = Get<LevelEditor::Views::EditorDialogPopupView>();
        if (!dialog.IsShown()) return false;
        dialog.OkButton().Click();
        return true;
    }

    /// Picks a tool with its toolbar button.
    void PickTool(LevelEditor::Constants::EditorTool tool) {
        Get<LevelEditor::Views::EditorPanelView>().ToolButton(static_cast<std::int32_t>(tool)).Click();
    }
    /// Picks a mob colour with its toolbar button.
    void PickColor(Game::Constants::ColorType color) {
        Get<LevelEditor::Views::EditorPanelView>().ColorButton(static_cast<std::int32_t>(color)).Click();
    }
    /// The primary pointer button goes down (and stays down until ReleasePointer).
    void HoldPointer() { input.MouseButtonDown(Platform::MouseButton::Left); }
    /// The button goes up; the input reports it from the next frame, which runs.
    void ReleasePointer() {
        input.MouseButtonUp(Platform::MouseButton::Left);
        RunFrame();
    }
    /// A press on the top view's cell (x, 0, z) of the road, as the pointer makes it.
    void PressCell(LevelEditor::Controllers::EditorRoadController& road, int x, int z) {
        HoldPointer();
        road.Cells().GetCell(x, 0, z).Button->PointerDown();
    }
    /// The pointer, held down, moves onto the cell (x, 0, z) of the road.
    void StrokeOver(LevelEditor::Controllers::EditorRoadController& road, int x, int z) {
        road.Cells().GetCell(x, 0, z).Button->Enter();
        road.Cells().GetCell(x, 0, z).Button->Exit();
    }
    /// Saves as the save popup's OK does, and runs the frame in which the save reaches disk.
    void Save() {
        Dispatch(LevelEditor::Constants::EditorEvents::SaveLevel);
        RunFrame();
    }

    template <class... T>
    void Dispatch(const Tavix::Essence::TavixEvent<T...>& event, const std::type_identity_t<T>&... value) {
        scene->Context()->DispatchEvent(event, value...);
    }

    TemporaryFolder folder{"runner-editor-test"};
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore useStore{store};
    Platform::Input input;
    Platform::ScopedInput useInput{input};
    std::shared_ptr<LevelEditor::EditorScene> scene;
};

} // namespace TestSupport
