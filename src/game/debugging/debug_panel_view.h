#pragma once
// The debug panel of development versions. Closed, it shows only its open button (top centre);
// F9 or a touch of three fingers presses it too. Open, its body holds: Close, Console, Cleanup
// and Save replay; the level buttons 1 ... LevelButtonCount; the water, sky and path preset
// buttons (one per preset of the environment settings, drawn in the preset's colours); the
// camera offset sliders; the hero speed, wall affect, boss size and boss attack delay sliders;
// and the ads, UI visibility and rage switches. Selecting a level or preset button marks it
// alone in its group (the first of each at start); a water preset also plays a heavy haptic.
// Every user action is a signal; the Press* and Select* calls are what the buttons do, so
// tests press them. Drawn as a tool window of the host (ToolGui).
//
// Template type "DebugPanelView", no fields.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/signal.h"
#include "game/debugging/debug_panel_switcher.h"
#include "platform/loop/loop_connection.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"

namespace Game::Views::Canvas {

class DebugPanelView : public Platform::Cloneable<DebugPanelView> {
public:
    static constexpr const char* TemplateTypeName = "DebugPanelView";
    static constexpr std::int32_t LevelButtonCount = 50;
    /// The camera sliders' defaults: (x, y, z), signalled as (x, y, −z).
    static constexpr float DefaultCameraX = 0.9f;
    static constexpr float DefaultCameraY = 4.0f;
    static constexpr float DefaultCameraZ = 5.3f;

    /// A preset button's look: its colours (the second equals the first for one-colour buttons).
    struct PresetButton {
        Platform::Color first;
        Platform::Color second;
    };
    enum class PresetKind { Water, Sky, Path };

    DebugPanelView() = default;
    DebugPanelView(const DebugPanelView& other) : Cloneable(other) {}

    Tavix::Signals::Signal<> OpenPressed;
    Tavix::Signals::Signal<> ClosePressed;
    Tavix::Signals::Signal<> ConsolePressed;
    Tavix::Signals::Signal<> CleanupPressed;
    Tavix::Signals::Signal<> SaveReplayPressed;
    Tavix::Signals::Signal<std::int32_t> LevelChanged;
    Tavix::Signals::Signal<std::int32_t> WaterColorChanged;
    Tavix::Signals::Signal<std::int32_t> SkyColorChanged;
    Tavix::Signals::Signal<std::int32_t> PathColorChanged;
    Tavix::Signals::Signal<Platform::Vector3> CameraChanged;
    Tavix::Signals::Signal<float> HeroSpeedChanged;
    Tavix::Signals::Signal<float> WallAffectChanged;
    Tavix::Signals::Signal<std::int32_t> BossSizeChanged;
    Tavix::Signals::Signal<float> BossKickDelayChanged;

    Components::DebugPanelSwitcher AdsSwitcher;
    Components::DebugPanelSwitcher UiVisibilitySwitcher;
    Components::DebugPanelSwitcher RageSwitcher;

    void ShowContent(bool shown) { _isContentShown = shown; }
    bool IsContentShown() const { return _isContentShown; }
    /// The open button is offered only while this is true (development versions).
    void SetOpenButtonShown(bool shown) { _isOpenButtonShown = shown; }
    void SetReplayAvailable(bool available) { _isReplayAvailable = available; }

    void SetPresets(PresetKind kind, std::vector<PresetButton> buttons);
    std::size_t PresetCount(PresetKind kind) const { return Presets(kind).buttons.size(); }
    /// Marks level button `index` (from 0) alone.
    void MarkLevel(std::int32_t index) { _markedLevel = index; }
    std::int32_t MarkedLevel() const { return _markedLevel; }
    std::int32_t MarkedPreset(PresetKind kind) const { return Presets(kind).marked; }

    void SetHeroSpeed(float value) { _heroSpeed = value; }
    void SetWallAffect(float value) { _wallAffect = value; }
    void SetBossAttackDelay(float value) { _bossAttackDelay = value; }

    void PressOpen() { OpenPressed.Invoke(); }
    void PressClose() { ClosePressed.Invoke(); }
    void PressConsole() { ConsolePressed.Invoke(); }
    void PressCleanup() { CleanupPressed.Invoke(); }
    void SelectLevel(std::int32_t index);
    void SelectPreset(PresetKind kind, std::int32_t index);
    void MoveCamera(float x, float y, float z);
    void MoveHeroSpeed(float value);
    void MoveWallAffect(float value);
    void MoveBossSize(float value);
    void MoveBossAttackDelay(float value);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct PresetGroup {
        std::vector<PresetButton> buttons;
        std::int32_t marked = 0;
    };
    const PresetGroup& Presets(PresetKind kind) const { return _presets[static_cast<std::size_t>(kind)]; }
    PresetGroup& Presets(PresetKind kind) { return _presets[static_cast<std::size_t>(kind)]; }

    void Draw();
    void DrawContent();
    void DrawLevels();
    void DrawPresets(const char* title, PresetKind kind);
    void DrawSliders();
    void DrawSwitch(const char* title, Components::DebugPanelSwitcher& switcher);

    bool _isContentShown = false;
    bool _isOpenButtonShown = false;
    bool _isReplayAvailable = false;
    std::int32_t _markedLevel = 0;
    std::vector<PresetGroup> _presets = std::vector<PresetGroup>(3);
    float _cameraX = DefaultCameraX;
    float _cameraY = DefaultCameraY;
    float _cameraZ = DefaultCameraZ;
    float _heroSpeed = 1.0f;
    float _wallAffect = 1.0f;
    float _bossSize = 0.0f;
    float _bossAttackDelay = 1.0f;
    Platform::LoopConnection _drawing;
};

} // namespace Game::Views::Canvas
