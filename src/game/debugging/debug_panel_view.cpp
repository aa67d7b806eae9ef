/*
 * Draws the debug panel as a tool window and turns presses and slider moves into signals. Draw
 * shows either the small open button or the whole panel, depending on two flags. The view's
 * members hold what the widgets show: a level, preset or slider change goes through a Select or
 * Move method, which stores the value and then signals, so the next drawing starts from it. Update
 * adds a key and a touch gesture for opening. The drawing callback is connected only while the
 * component is enabled.
 */
#include "game/debugging/debug_panel_view.h"

#include <string>

#include "game/gameplay/haptics/taptic_engine.h"
#include "platform/input/current_input.h"
#include "platform/ui/tool_gui.h"
#include "platform/ui/tool_windows.h"

namespace Game::Views::Canvas {

namespace ToolGui = Platform::Ui::ToolGui;

namespace {

constexpr Platform::Key OpenKey = Platform::Key::F9;
constexpr int OpenTouchCount = 3;
constexpr float Margin = 8.0f;
constexpr float OpenButtonWidth = 72.0f;
constexpr float OpenButtonHeight = 32.0f;
/// The open button sits below the FPS counter at the top centre.
constexpr float OpenButtonTop = 44.0f;
/// Share of the screen's width the panel covers, and of its height.
constexpr float WidthShare = 0.96f;
constexpr float HeightShare = 0.8f;
constexpr float BackgroundAlpha = 0.9f;
constexpr float LevelButtonSize = 34.0f;
constexpr int LevelButtonsPerRow = 10;
constexpr float PresetButtonSize = 26.0f;
constexpr float ContentAreaMargin = 16.0f;

constexpr float CameraXMin = -3.0f, CameraXMax = 3.0f;
constexpr float CameraYMin = 0.0f, CameraYMax = 10.0f;
// The range is positive although the camera gets a negative z; MoveCamera turns the sign.
constexpr float CameraZMin = 0.0f, CameraZMax = 12.0f;
constexpr float HeroSpeedMin = 0.0f, HeroSpeedMax = 3.0f;
constexpr float WallAffectMin = 0.0f, WallAffectMax = 1.0f;
constexpr float BossSizeMin = 0.0f, BossSizeMax = 50.0f;
constexpr float BossAttackDelayMin = 0.0f, BossAttackDelayMax = 1.0f;

} // namespace

void DebugPanelView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<DebugPanelView>(TemplateTypeName);
}

// The callback captures this, so the connection is kept for OnDisable to cut; a callback left
// connected could draw a view that is disabled or gone.
void DebugPanelView::OnEnable() { _drawing = Platform::Ui::AddToolWindow([this] { Draw(); }); }

void DebugPanelView::OnDisable() { _drawing.Disconnect(); }

// The key and the three-finger touch stand in for the open button.
void DebugPanelView::Update() {
    // The shortcuts work only where the open button would be shown, and not while the panel is
    // open.
    if (!_isOpenButtonShown || _isContentShown) return;
    const Platform::Input& input = Platform::CurrentInput();
    bool threeFingers = input.touchCount() >= OpenTouchCount;
    // Enough fingers are not sufficient: one of them must have landed in this frame. With two
    // resting and a third arriving, the loop finds Began and the panel opens; on later frames the
    // same three held fingers do nothing, so they cannot reopen a panel that has just been closed.
    if (threeFingers) {
        threeFingers = false;
        for (int i = 0; i < input.touchCount(); ++i)
            if (input.GetTouch(i).phase == Platform::TouchPhase::Began) threeFingers = true;
    }
    if (input.GetKeyDown(OpenKey) || threeFingers) PressOpen();
}

void DebugPanelView::SetPresets(PresetKind kind, std::vector<PresetButton> buttons) {
    PresetGroup& group = Presets(kind);
    group.buttons = std::move(buttons);
    // A new list starts with its first button marked, whatever was marked before.
    group.marked = 0;
}

void DebugPanelView::SelectLevel(std::int32_t index) {
    // The mark is set whatever the listener does with the signal, for instance when it ignores the
    // level already being played.
    _markedLevel = index;
    LevelChanged.Invoke(index);
}

void DebugPanelView::SelectPreset(PresetKind kind, std::int32_t index) {
    Presets(kind).marked = index;
    // Each kind has its own signal, so listeners need only the index. Without a default label a
    // compiler can warn when a new kind is not handled.
    switch (kind) {
    case PresetKind::Water:
        Services::TapticEngine::TriggerHeavy();
        WaterColorChanged.Invoke(index);
        return;
    case PresetKind::Sky: SkyColorChanged.Invoke(index); return;
    case PresetKind::Path: PathColorChanged.Invoke(index); return;
    }
}

void DebugPanelView::MoveCamera(float x, float y, float z) {
    _cameraX = x;
    _cameraY = y;
    _cameraZ = z;
    // Sliders at 1, 5 and 8 send (1, 5, -8). The members keep the positive z, because a negated
    // one would lie outside the slider's range of 0 to 12 at the next drawing.
    CameraChanged.Invoke({x, y, -z});
}

void DebugPanelView::MoveHeroSpeed(float value) {
    _heroSpeed = value;
    HeroSpeedChanged.Invoke(value);
}

void DebugPanelView::MoveWallAffect(float value) {
    _wallAffect = value;
    WallAffectChanged.Invoke(value);
}

void DebugPanelView::MoveBossSize(float value) {
    _bossSize = value;
    // The cast drops the fraction, so 7.9 is sent as 7, while the member keeps 7.9 and the slider
    // does not jump. Moving from 7.2 to 7.9 signals 7 again.
    BossSizeChanged.Invoke(static_cast<std::int32_t>(value));
}

void DebugPanelView::MoveBossAttackDelay(float value) {
    _bossAttackDelay = value;
    BossKickDelayChanged.Invoke(value);
}

void DebugPanelView::Draw() {
    const Platform::Vector2 display = ToolGui::DisplaySize();
    if (!_isContentShown) {
        if (!_isOpenButtonShown) return;
        const Platform::Vector2 size{OpenButtonWidth, OpenButtonHeight};
        // On a display of 1000 by 600 the position is (1000 - 72) / 2 = 464 and 600 - 32 - 44 =
        // 524. The background alpha of 0 leaves just the button to be seen.
        if (ToolGui::BeginFixedWindow("##debugopen", {(display.x - size.x) / 2, display.y - size.y - OpenButtonTop},
                                      size, 0.0f))
            if (ToolGui::Button("Debug", {OpenButtonWidth - Margin, OpenButtonHeight - Margin}).clicked) PressOpen();
        ToolGui::EndWindow();
        return;
    }
    // A display of 1000 by 600 gives a panel of 960 by 480 at (20, 112), with a scroll area 464
    // high inside it.
    const Platform::Vector2 size{display.x * WidthShare, display.y * HeightShare};
    if (ToolGui::BeginFixedWindow("Debug panel", {(display.x - size.x) / 2, display.y - size.y - Margin}, size,
                                  BackgroundAlpha)) {
        ToolGui::BeginScrollArea("##debugcontent", size.y - ContentAreaMargin);
        DrawContent();
        ToolGui::EndScrollArea();
    }
    ToolGui::EndWindow();
}

void DebugPanelView::DrawContent() {
    // A press is handled in the middle of drawing: after Close the rest of the content is still
    // drawn in this pass, and Draw tests the flag again at the next one.
    if (ToolGui::Button("Close").clicked) PressClose();
    ToolGui::SameLine();
    if (ToolGui::Button("Console").clicked) PressConsole();
    ToolGui::SameLine();
    if (ToolGui::Button("Cleanup").clicked) PressCleanup();
    if (_isReplayAvailable) {
        ToolGui::SameLine();
        if (ToolGui::Button("Save replay").clicked) SaveReplayPressed.Invoke();
    }
    ToolGui::Separator();
    DrawLevels();
    ToolGui::Separator();
    DrawPresets("Water", PresetKind::Water);
    DrawPresets("Sky", PresetKind::Sky);
    DrawPresets("Path", PresetKind::Path);
    ToolGui::Separator();
    DrawSliders();
    ToolGui::Separator();
    DrawSwitch("Ads", AdsSwitcher);
    DrawSwitch("UI", UiVisibilitySwitcher);
    DrawSwitch("Rage", RageSwitcher);
}

void DebugPanelView::DrawLevels() {
    ToolGui::Text("Level");
    for (std::int32_t i = 0; i < LevelButtonCount; ++i) {
        // With 10 buttons in a row, indices 0, 10 and 20 start a new line and the others continue
        // the current one.
        if (i % LevelButtonsPerRow != 0) ToolGui::SameLine();
        ToolGui::ButtonStyle style;
        style.selected = i == _markedLevel;
        // Index 4 gets the label "5##level": players count levels from 1, while SelectLevel
        // receives the index.
        const std::string label = std::to_string(i + 1) + "##level";
        if (ToolGui::Button(label, {LevelButtonSize, LevelButtonSize}, style).clicked) SelectLevel(i);
    }
}

void DebugPanelView::DrawPresets(const char* title, PresetKind kind) {
    const PresetGroup& group = Presets(kind);
    ToolGui::Text(title);
    for (std::size_t i = 0; i < group.buttons.size(); ++i) {
        ToolGui::SameLine();
        const auto index = static_cast<std::int32_t>(i);
        ToolGui::ButtonStyle style;
        style.color = group.buttons[i].first;
        style.selected = index == group.marked;
        // The title keeps the ids of the three rows apart: index 2 gives "##Water2" in one row and
        // "##Sky2" in another, and a second button adds "b".
        const std::string id = "##" + std::string(title) + std::to_string(i);
        bool pressed = ToolGui::Button(id, {PresetButtonSize, PresetButtonSize}, style).clicked;
        // Water and path have a second colour, drawn as a button of half the width; pressing
        // either one selects the same preset.
        if (kind != PresetKind::Sky) {
            ToolGui::SameLine();
            style.color = group.buttons[i].second;
            pressed |= ToolGui::Button(id + "b", {PresetButtonSize / 2, PresetButtonSize}, style).clicked;
        }
        if (pressed) SelectPreset(kind, index);
    }
}

void DebugPanelView::DrawSliders() {
    // The sliders work on copies, and one signal carries all three values even if only one of them
    // moved.
    float x = _cameraX, y = _cameraY, z = _cameraZ;
    bool camera = ToolGui::Slider("Camera x", x, CameraXMin, CameraXMax);
    // The |= operator always evaluates its right side. With || the y and z sliders would not be
    // drawn in a frame where x moves.
    camera |= ToolGui::Slider("Camera y", y, CameraYMin, CameraYMax);
    camera |= ToolGui::Slider("Camera z", z, CameraZMin, CameraZMax);
    if (camera) MoveCamera(x, y, z);
    float value = _heroSpeed;
    if (ToolGui::Slider("Hero speed", value, HeroSpeedMin, HeroSpeedMax)) MoveHeroSpeed(value);
    // The one local serves four sliders in turn, so it must be loaded again before each; otherwise
    // a slider would start from its neighbour's value.
    value = _wallAffect;
    if (ToolGui::Slider("Wall affect", value, WallAffectMin, WallAffectMax)) MoveWallAffect(value);
    value = _bossSize;
    if (ToolGui::Slider("Boss size", value, BossSizeMin, BossSizeMax)) MoveBossSize(value);
    value = _bossAttackDelay;
    if (ToolGui::Slider("Boss attack delay", value, BossAttackDelayMin, BossAttackDelayMax)) MoveBossAttackDelay(value);
}

void DebugPanelView::DrawSwitch(const char* title, Components::DebugPanelSwitcher& switcher) {
    ToolGui::Text(title);
    ToolGui::SameLine();
    ToolGui::ButtonStyle on;
    on.selected = switcher.IsEnabled();
    // Press signals even when this side is already marked, so pressing On twice for the UI
    // restarts the level twice. The title in the label tells the three switches' buttons apart.
    if (ToolGui::Button(std::string("On##") + title, {}, on).clicked) switcher.Press(true);
    ToolGui::SameLine();
    ToolGui::ButtonStyle off;
    off.selected = !switcher.IsEnabled();
    if (ToolGui::Button(std::string("Off##") + title, {}, off).clicked) switcher.Press(false);
}

} // namespace Game::Views::Canvas
