/*
 * Draws the editor's whole interface anew each frame and passes pointer input to the buttons of
 * the scene. Draw first lets Route collect the canvases, button areas and view rectangles of the
 * frame; the drawing methods after it read those lists, so the picture and the hit areas come from
 * the same data. Widgets keep no state here: labels, colours and popup visibility are read from
 * the views and the model, and clicks go back to the button components through DrawButton. During
 * a play-test all of this is replaced by a single stop button.
 */
#include "editor/gui/editor_gui.h"

#include <algorithm>
#include <optional>
#include <string>

#include "editor/constants/editor_events.h"
#include "editor/controllers/editor_canvas_controller.h"
#include "editor/controllers/editor_front_view_controller.h"
#include "editor/controllers/editor_road_controller.h"
#include "editor/data/editor_model.h"
#include "editor/data/editor_settings.h"
#include "editor/services/editor_camera_service.h"
#include "editor/services/editor_level_check.h"
#include "editor/services/editor_level_file.h"
#include "editor/views/editor_panel_view.h"
#include "editor/views/editor_popup_views.h"
#include "editor/views/editor_screen_views.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/tool_gui.h"

namespace LevelEditor::Gui {

namespace Tool = Platform::Ui::ToolGui;
using Constants::EditorCameraType;
using Platform::Color;
using Platform::Vector2;

namespace {

// Pixels between the right side of the road and the canvases beside it.
constexpr float CanvasGap = 14.0f;
/// How far a canvas keeps from the top view's edges.
constexpr float CanvasMargin = 40.0f;
constexpr float LabelInset = 6.0f;
// Taken off the width and height of a drawn cell, so that neighbouring cells stay apart.
constexpr float CellGap = 2.0f;
constexpr float FrameThickness = 2.0f;
constexpr float ModalButtonWidth = 90.0f;
constexpr float LevelButtonSize = 34.0f;
constexpr int LevelButtonsPerLine = 10;
// Share of the level check window given to the list of faults; the rest is left for the heading
// and the file status.
constexpr float CheckListHeightShare = 0.7f;
constexpr Color LabelColor{1.0f, 1.0f, 1.0f, 0.75f};
constexpr Color FrameColor{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color CellOutline{1.0f, 1.0f, 1.0f, 0.35f};
constexpr Color FaultColor{1.0f, 0.45f, 0.4f, 1.0f};
constexpr Color GoodColor{0.45f, 0.9f, 0.5f, 1.0f};
constexpr Color UnsavedColor{1.0f, 0.75f, 0.3f, 1.0f};
constexpr Color HintColor{0.75f, 0.78f, 0.85f, 1.0f};

Vector2 Corner(const Platform::ViewportRect& rect) { return {rect.x, rect.y}; }
Vector2 Size(const Platform::ViewportRect& rect) { return {rect.width, rect.height}; }
/// Where a segment's canvas stands: beside the segment's centre, or beside the part of it in view
/// when the centre is not; none when no part of it is in view.
std::optional<float> CanvasHeight(const Platform::ViewportRect& view, float center, float start, float end) {
    // Start and end may come in either order, so they are sorted here. In a view from y 100 with
    // height 600 the allowed band is 140 ... 660: a segment from 500 to 900 with its centre at 700
    // gets 660, and one from 670 to 900 gets none.
    const float low = std::max(std::min(start, end), view.y + CanvasMargin);
    const float high = std::min(std::max(start, end), view.y + view.height - CanvasMargin);
    // Also guards the clamp below, which is undefined when its lower bound exceeds the upper one.
    if (low > high) return std::nullopt;
    return std::clamp(center, low, high);
}

// Every type other than GemRush reads as Regular.
const char* TypeName(Game::Constants::LevelType type) {
    return type == Game::Constants::LevelType::GemRush ? "Gem rush" : "Regular";
}

void ModalButtons(Components::EditorButton& ok, Components::EditorButton& cancel) {
    Tool::Separator();
    DrawButton(ok, {ModalButtonWidth, 0.0f});
    Tool::SameLine();
    DrawButton(cancel, {ModalButtonWidth, 0.0f});
}

} // namespace

// Draws a button component as a tool widget and feeds the widget's events back into it. Label,
// tooltip and enabled state are read at every call, so a change to the component shows at its next
// drawing without any notification.
void DrawButton(Components::EditorButton& button, Vector2 size) {
    Tool::ButtonStyle style;
    style.enabled = button.IsInteractable();
    // Only selectable buttons bring a colour and a selected state; the others keep the default
    // style.
    if (auto* selectable = dynamic_cast<Components::EditorSelectableButton*>(&button)) {
        style.color = selectable->ImageColor();
        style.selected = selectable->IsSelected();
    }
    const Tool::ItemEvents events = Tool::Button(button.Label(), size, style);
    // Set before the early return, so a disabled button gets its tooltip too.
    Tool::Tooltip(button.Tooltip());
    if (!style.enabled) return;
    // A press and release within one frame still arrive in their natural order: down, up, then the
    // click.
    if (events.pressed) button.PointerDown();
    if (events.released) button.PointerUp();
    if (events.clicked) button.Click();
}

// Both references are kept, so the scene and the input must outlive this object.
EditorGui::EditorGui(EditorScene& scene, Platform::Input& input) : _scene(scene), _input(input) {}

// Runs once per frame. The context is fetched again each time and may be absent or not yet
// initialized, in which case nothing is drawn and no input is routed.
void EditorGui::Draw() {
    EditorContext* context = _scene.Context();
    if (!context || !context->IsInitialized()) return;
    // While a level is played the window is the game's; only the way back is drawn.
    if (context->Container().GetInstance<DataTypes::EditorModel>().IsSimulationMode) return DrawStopBar();
    // Must come before the drawing: it refills the target and canvas lists that the methods below
    // read. Left out, they would work with pointers from an earlier frame, whose views may be
    // gone.
    Route();
    DrawCells();
    DrawInsertButtons();
    DrawNavigatorFrame();
    DrawViewLabels();
    DrawToolbar();
    DrawRoadCanvases();
    DrawCircleCanvases();
    DrawLevelCheck();
    DrawPopups();
}

// Leaves Route out, so the editor's own buttons receive no pointer input from here while the game
// plays. The click only sends the event; ending the play-test is up to its handler.
void EditorGui::DrawStopBar() {
    Platform::Ui::ToolGui::BeginFloatingWindow("##playtest", {StopBarMargin, StopBarMargin * 3}, StopBarAlpha);
    if (Platform::Ui::ToolGui::Button("Stop (Space)").clicked)
        _scene.Context()->DispatchEvent(Constants::EditorEvents::StopSimulation);
    Platform::Ui::ToolGui::EndWindow();
}

// Rebuilds the router's targets from the scene, then hands over the input. Everything is looked up
// again each frame because roads, platforms and their buttons come and go with editing, and the
// stored pointers own nothing.
void EditorGui::Route() {
    auto& container = _scene.Context()->Container();
    auto& cameras = container.GetInstance<Services::EditorCameraService>();
    auto& canvas = container.GetInstance<Views::EditorCanvasView>();
    _roadCanvases.clear();
    _circleCanvases.clear();
    canvas.TopView().gameObject().GetComponentsInChildren(_roadCanvases);
    canvas.TopView().gameObject().GetComponentsInChildren(_circleCanvases);

    // Entry 0 is the top view and entry 1 the front view. Resizing to the same length keeps the
    // entries, so their button lists can reuse their memory from frame to frame.
    _targets.cells.resize(2);
    _targets.cells[0].area = cameras.GetScreenRect(EditorCameraType::Top);
    _targets.cells[0].buttons.clear();
    // Cleared once before the loop: clearing inside it would leave the last road's buttons alone.
    _cellButtons.clear();
    for (Views::EditorRoadCanvasView* road : _roadCanvases)
        road->ButtonsLayout().gameObject().GetComponentsInChildren(_cellButtons);
    // Copied from cell button pointers into a list of base pointers, which the router takes for
    // cells and insert buttons alike. DrawCells relies on this origin when it casts back.
    _targets.cells[0].buttons.assign(_cellButtons.begin(), _cellButtons.end());
    _targets.cells[1].area = cameras.GetScreenRect(EditorCameraType::Front);
    _cellButtons.clear();
    container.GetInstance<Views::EditorFrontView>().ButtonsLayout().gameObject().GetComponentsInChildren(_cellButtons);
    _targets.cells[1].buttons.assign(_cellButtons.begin(), _cellButtons.end());

    _targets.buttons.area = cameras.GetScreenRect(EditorCameraType::Top);
    // Emptied first, so that without a canvas controller no button of an earlier frame stays in
    // the list.
    _targets.buttons.buttons.clear();
    // The insert buttons belong to a controller rather than to a view, so it is searched for among
    // the root's direct children. The assignment replaces the list; if there were several such
    // controllers, the last would count.
    for (std::size_t i = 0; i < _scene.Context()->RootController()->ChildCount(); ++i)
        if (auto* insert =
                dynamic_cast<Controllers::EditorCanvasController*>(&_scene.Context()->RootController()->ChildAt(i)))
            _targets.buttons.buttons.assign(insert->AddButtons().begin(), insert->AddButtons().end());
    _targets.topView = &container.GetInstance<Views::EditorTopView>();
    _targets.topArea = cameras.GetScreenRect(EditorCameraType::Top);
    _targets.navigatorView = &container.GetInstance<Views::EditorNavigatorView>();
    _targets.navigatorArea = cameras.GetScreenRect(EditorCameraType::Navigator);
    // Comes last, once every area is filled in. The flag tells the router whether the tool windows
    // want the pointer, since they lie over the same screen as the views.
    _router.Route(_input, Tool::WantsPointer(), _targets);
}

void EditorGui::DrawCells() {
    for (const EditorPointerRouter::ButtonArea& area : _targets.cells) {
        // Cells of a long road can reach past their view, so each area is clipped to its own
        // rectangle; every push needs the pop at the end of the loop body.
        Tool::PushClip(Corner(area.area), Size(area.area));
        for (Components::EditorButtonBase* base : area.buttons) {
            // The unchecked cast holds because Route fills these lists from cell buttons only.
            auto* cell = static_cast<Components::EditorCellButton*>(base);
            // Hidden cells, such as those off the current snap, stay in the list but are not
            // drawn; a cell without a rectangle has no place on the screen yet.
            if (!cell->gameObject().activeInHierarchy() || !cell->Rect()) continue;
            // A cell 30 pixels wide is drawn 28 wide around the same centre. One only 2.5 wide
            // would shrink to 0.5 and is held at 1, so that zooming out never gives an empty or
            // negative size.
            const Vector2 size{std::max(1.0f, cell->Rect()->Size.x - CellGap),
                               std::max(1.0f, cell->Rect()->Size.y - CellGap)};
            Tool::FillRect(cell->Rect()->Center, size, cell->ImageColor());
            Tool::OutlineRect(cell->Rect()->Center, size, CellOutline);
        }
        Tool::PopClip();
    }
}

void EditorGui::DrawInsertButtons() {
    const EditorPointerRouter::ButtonArea& area = _targets.buttons;
    Tool::PushClip(Corner(area.area), Size(area.area));
    for (Components::EditorButtonBase* base : area.buttons) {
        // Route fills this list from the canvas controller's insert buttons alone, which the cast
        // depends on.
        auto* button = static_cast<Components::EditorButton*>(base);
        if (!button->Rect()) continue;
        Tool::FillRect(button->Rect()->Center, button->Rect()->Size, button->ImageColor());
        Tool::DrawTextCentered(button->Rect()->Center, Color::white(), button->Label());
    }
    Tool::PopClip();
}

void EditorGui::DrawNavigatorFrame() {
    // Dereferenced without a test, because Route has pointed it at the container's view earlier in
    // the same frame.
    const auto& navigator = *_targets.navigatorView;
    Tool::PushClip(Corner(_targets.navigatorArea), Size(_targets.navigatorArea));
    Tool::OutlineRect(navigator.Rect().Center, navigator.Rect().Size, FrameColor, FrameThickness);
    Tool::PopClip();
}

void EditorGui::DrawViewLabels() {
    auto& container = _scene.Context()->Container();
    auto& cameras = container.GetInstance<Services::EditorCameraService>();
    // Screen y grows downward, so the label is placed from the lower left corner of its view.
    const auto label = [&](EditorCameraType type, const std::string& text) {
        const Platform::ViewportRect rect = cameras.GetScreenRect(type);
        Tool::DrawText({rect.x + LabelInset, rect.y + rect.height - LabelInset}, LabelColor, text);
    };
    label(EditorCameraType::Top, "Top");
    label(EditorCameraType::Perspective, "Perspective");
    std::string front = "Front";
    auto& root = *_scene.Context()->RootController();
    // Roads are grandchildren of the root controller, hence the two loops. An active road changes
    // the label to, for example, "Front: row 12 of road 7"; an id below 0 reads "a new road", and
    // with no active road the label stays "Front". The row is the grid's own index, counted from
    // 0.
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        auto& level = root.ChildAt(i);
        for (std::size_t s = 0; s < level.ChildCount(); ++s)
            if (auto* road = dynamic_cast<Controllers::EditorRoadController*>(&level.ChildAt(s));
                road && road->IsActiveRoad())
                front = "Front: row " + std::to_string(road->LastCellZ()) + " of " +
                        (road->RoadId() >= 0 ? "road " + std::to_string(road->RoadId()) : std::string("a new road"));
    }
    label(EditorCameraType::Front, front);
}

void EditorGui::DrawToolbar() {
    auto& container = _scene.Context()->Container();
    auto& panel = container.GetInstance<Views::EditorPanelView>();
    auto& model = container.GetInstance<DataTypes::EditorModel>();
    auto& cameras = container.GetInstance<Services::EditorCameraService>();
    const Vector2 screen = Tool::DisplaySize();
    const Platform::ViewportRect top = cameras.GetScreenRect(EditorCameraType::Top);
    // The toolbar fills the strip from the lower edge of the top view to the end of the screen:
    // with the edge at 900 on a screen 1080 high, it is 180 high.
    const float bottom = top.y + top.height;
    if (Tool::BeginFixedWindow("##toolbar", {0.0f, bottom}, {screen.x, screen.y - bottom}, 1.0f)) {
        DrawButton(panel.NewButton());
        Tool::SameLine();
        DrawButton(panel.OpenButton());
        Tool::SameLine();
        DrawButton(panel.SaveButton());
        Tool::SameLine();
        DrawButton(panel.PlayButton());
        for (std::int32_t i = 0; i < Constants::EditorToolCount; ++i) {
            Tool::SameLine();
            DrawButton(panel.ToolButton(i));
        }
        for (std::int32_t i = 0; i < Views::EditorPanelView::ColorCount; ++i) {
            Tool::SameLine();
            DrawButton(panel.ColorButton(i));
        }
        Tool::SameLine();
        DrawButton(panel.SnapXButton());
        Tool::SameLine();
        DrawButton(panel.SnapZButton());
        Tool::SameLine();
        // A negative number marks a level never saved, which has no number to show, so the text
        // becomes for example "New Regular level".
        const std::string level = model.LevelNumber < 0 ? std::string("New ") + TypeName(model.LevelType) + " level"
                                                        : std::string(TypeName(model.LevelType)) + " level " +
                                                              panel.LevelLabel();
        Tool::Text(level);
        if (!model.IsSaved) {
            Tool::SameLine();
            Tool::TextColored(UnsavedColor, "(not saved)");
        }
    }
    // Called even when the window reports nothing to draw, so that begin and end stay paired. The
    // modals differ: their end belongs inside the condition.
    Tool::EndWindow();
}

// The common left edge of all road and platform canvases. It lies a quarter step beyond the road's
// edge, so with a SegmentStepX of 2 the point at x = 2.5 is projected through the top camera, and
// the gap is added in pixels. Only x of the result is used, so the canvases follow the camera's
// zoom sideways while their height comes from CanvasHeight.
float EditorGui::CanvasLeft() const {
    auto& container = _scene.Context()->Container();
    auto& cameras = container.GetInstance<Services::EditorCameraService>();
    const auto& settings = container.GetInstance<DataTypes::EditorSettings>();
    const float halfWidth = settings.SegmentStepX + settings.SegmentStepX / DataTypes::EditorSettings::CellsPerStep;
    return cameras.WorldToCanvasPosition({halfWidth, 0.0f, 0.0f}, EditorCameraType::Top).x + CanvasGap;
}

void EditorGui::DrawRoadCanvases() {
    auto& cameras = _scene.Context()->Container().GetInstance<Services::EditorCameraService>();
    const Platform::ViewportRect top = cameras.GetScreenRect(EditorCameraType::Top);
    const float left = CanvasLeft();
    for (Views::EditorRoadCanvasView* canvas : _roadCanvases) {
        const auto y = CanvasHeight(top, canvas->ScreenY(), canvas->ScreenStart(), canvas->ScreenEnd());
        // No part of the road is within the margins of the top view, so its canvas is left out for
        // this frame.
        if (!y) continue;
        // The view's address tells the windows of several roads apart and stays the same from
        // frame to frame as long as the view lives.
        const std::string id = "##road" + std::to_string(reinterpret_cast<std::uintptr_t>(canvas));
        if (Tool::BeginFloatingWindow(id.c_str(), {left, *y})) {
            Tool::Text(canvas->Info());
            DrawButton(canvas->MinusButton());
            Tool::SameLine();
            DrawButton(canvas->PlusButton());
            Tool::SameLine();
            DrawButton(canvas->ProfilesButton());
            Tool::SameLine();
            DrawButton(canvas->ClearButton());
            Tool::SameLine();
            DrawButton(canvas->RemoveButton());
            Tool::SameLine();
            DrawButton(canvas->SettingsButton());
            if (canvas->IsProfilesPanelOpen())
                for (std::int32_t i = 0; i < Views::EditorRoadCanvasView::ProfileCount; ++i) {
                    // Four profiles per line: buttons 0 to 3 share the first, and button 4 starts
                    // the second.
                    if (i % 4 != 0) Tool::SameLine();
                    DrawButton(canvas->ProfileButton(i));
                }
        }
        Tool::EndWindow();
    }
}

void EditorGui::DrawCircleCanvases() {
    auto& cameras = _scene.Context()->Container().GetInstance<Services::EditorCameraService>();
    const Platform::ViewportRect top = cameras.GetScreenRect(EditorCameraType::Top);
    const float left = CanvasLeft();
    for (Views::EditorCircleCanvasView* canvas : _circleCanvases) {
        // Placed by the same rule as the road canvases, so a platform partly in view keeps its
        // controls within the margins.
        const auto y = CanvasHeight(top, canvas->ScreenY(), canvas->ScreenStart(), canvas->ScreenEnd());
        if (!y) continue;
        // The prefix differs from that of the roads, which keeps the two kinds of window apart.
        const std::string id = "##platform" + std::to_string(reinterpret_cast<std::uintptr_t>(canvas));
        if (Tool::BeginFloatingWindow(id.c_str(), {left, *y})) {
            DrawButton(canvas->SwitchLeftButton());
            Tool::SameLine();
            Tool::Text(canvas->KindName());
            Tool::SameLine();
            DrawButton(canvas->SwitchRightButton());
            Components::EditorIntStepper& stepper = canvas->Stepper();
            // The stepper is left out of the line when the view does not show it, and the remove
            // button moves up beside the kind.
            if (stepper.IsShown()) {
                Tool::SameLine();
                // The stepper takes presses through its own two methods, so plain tool buttons
                // serve here instead of DrawButton. Its text is read after a press on minus has
                // been handled and before one on plus.
                if (Tool::Button(" - ").clicked) stepper.PressDecrease();
                Tool::SameLine();
                Tool::Text(stepper.Text());
                Tool::SameLine();
                if (Tool::Button(" + ").clicked) stepper.PressIncrease();
            }
            Tool::SameLine();
            DrawButton(canvas->RemoveButton());
            Tool::SameLine();
            DrawButton(canvas->SettingsButton());
        }
        Tool::EndWindow();
    }
}

void EditorGui::DrawLevelCheck() {
    auto& container = _scene.Context()->Container();
    auto& check = container.GetInstance<Services::EditorLevelCheck>();
    auto& file = container.GetInstance<Services::EditorLevelFile>();
    auto& model = container.GetInstance<DataTypes::EditorModel>();
    auto& cameras = container.GetInstance<Services::EditorCameraService>();
    const Platform::ViewportRect perspective = cameras.GetScreenRect(EditorCameraType::Perspective);
    const Vector2 corner{perspective.x, 0.0f};
    // The window takes the space above the perspective view: from the top of the screen down to
    // the view's upper edge, and as wide as the view.
    const Vector2 size{perspective.width, perspective.y};
    if (Tool::BeginFixedWindow("##levelcheck", corner, size, 1.0f)) {
        // The level number is tested as well, because a result from an earlier level may still be
        // stored when a new, unsaved level is being edited.
        if (!check.HasRun() || model.LevelNumber < 0) {
            Tool::TextColored(HintColor, "Level check: save the level to check it.");
        } else {
            // The type and number come from the check itself, not from the model, so the heading
            // names the level the result belongs to. Numbers count from 0 and are shown from 1:
            // number 4 appears as level 5.
            Tool::Text(std::string("Level check: ") + TypeName(check.CheckedType()) + " level " +
                       std::to_string(check.CheckedNumber() + 1));
            if (check.Faults().empty()) {
                Tool::TextWrapped(check.CheckedType() == Game::Constants::LevelType::GemRush
                                      ? "The level can be won: every road is a gem-rush road and every row of other "
                                        "colours or lava leaves a free lane."
                                      : "The level can be won: every wall breaks, the boss is in reach and every row "
                                        "of other colours or lava leaves a free lane.",
                                  GoodColor);
            } else {
                // A long list scrolls instead of pushing the file status out of the window: at a
                // window height of 300 the list gets 210.
                Tool::BeginScrollArea("##faults", size.y * CheckListHeightShare);
                for (const std::string& fault : check.Faults()) Tool::TextWrapped(fault, FaultColor);
                Tool::EndScrollArea();
            }
        }
        // Outside the branches above, so a message about loading or saving shows even when no
        // check has run.
        if (!file.Status().empty()) Tool::TextWrapped(file.Status(), file.StatusIsError() ? FaultColor : HintColor);
    }
    Tool::EndWindow();
}

// Each popup's view decides whether it is open, and that state is passed to the modal every frame.
// Buttons only forward their clicks, so a popup closes when its view stops being shown, not by
// anything done here.
void EditorGui::DrawPopups() {
    auto& container = _scene.Context()->Container();
    auto& file = container.GetInstance<Services::EditorLevelFile>();

    auto& insert = container.GetInstance<Views::EditorCreateSegmentPopupView>();
    if (Tool::BeginModal("Insert segment", insert.IsShown())) {
        Tool::Text("Insert before this point:");
        // The kinds stand on one line, with no line break before any but the first.
        for (std::int32_t kind = 0; kind < Views::EditorCreateSegmentPopupView::KindCount; ++kind) {
            if (kind > 0) Tool::SameLine();
            DrawButton(insert.KindButton(kind), {ModalButtonWidth, 0.0f});
        }
        ModalButtons(insert.CreateButton(), insert.CancelButton());
        Tool::EndModal();
    }

    auto& dialog = container.GetInstance<Views::EditorDialogPopupView>();
    if (Tool::BeginModal("Question", dialog.IsShown())) {
        // The question's text comes from the view, so this one popup serves every yes/no question
        // of the editor.
        Tool::Text(dialog.Message());
        ModalButtons(dialog.OkButton(), dialog.CancelButton());
        Tool::EndModal();
    }

    auto& newLevel = container.GetInstance<Views::EditorNewLevelPopupView>();
    if (Tool::BeginModal("New level", newLevel.IsShown())) {
        Tool::Text("Close this level and start a new one?");
        ModalButtons(newLevel.OkButton(), newLevel.CancelButton());
        Tool::EndModal();
    }

    auto& open = container.GetInstance<Views::EditorOpenLevelPopupView>();
    if (Tool::BeginModal("Open level", open.IsShown())) {
        DrawButton(open.TypeButtons().Button(Game::Constants::LevelType::Regular), {ModalButtonWidth, 0.0f});
        Tool::SameLine();
        DrawButton(open.TypeButtons().Button(Game::Constants::LevelType::GemRush), {ModalButtonWidth, 0.0f});
        // An empty type leaves the level buttons out; the type buttons above still allow a change
        // to the other list.
        if (open.LevelCount() == 0) Tool::TextColored(HintColor, "No level of this type yet.");
        for (std::int32_t i = 0; i < open.LevelCount(); ++i) {
            // Ten levels per line: buttons 0 to 9 fill the first, and button 10 starts the second.
            if (i % LevelButtonsPerLine != 0) Tool::SameLine();
            DrawButton(open.LevelButton(i), {LevelButtonSize, 0.0f});
        }
        ModalButtons(open.OkButton(), open.CancelButton());
        Tool::EndModal();
    }

    auto& save = container.GetInstance<Views::EditorSaveLevelPopupView>();
    if (Tool::BeginModal("Save level", save.IsShown())) {
        Tool::Text("Save as a level of the type:");
        DrawButton(save.TypeButtons().Button(Game::Constants::LevelType::Regular), {ModalButtonWidth, 0.0f});
        Tool::SameLine();
        DrawButton(save.TypeButtons().Button(Game::Constants::LevelType::GemRush), {ModalButtonWidth, 0.0f});
        // Asked from the level file at every drawing, so the path shown is the current target
        // while the popup is open.
        Tool::TextColored(HintColor, "Into " + file.Target().string());
        ModalButtons(save.OkButton(), save.CancelButton());
        Tool::EndModal();
    }
}

} // namespace LevelEditor::Gui
