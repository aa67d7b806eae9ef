/*
 * Turns a command line into one editor session and its exit code. RunEditor parses the options and
 * finds the assets folder; Run then sets up the store, host, editor scene, play-test scenes and
 * tool window, in that order. EditorRun drives the started editor from outside: it dispatches
 * context events and runs host frames until the model or a controller shows the result. The steps
 * go open, save, play-test, popup, then screenshot or main loop, and a save ends the session.
 * Locals in Run are declared so that whatever is referred to outlives its users.
 */
#include "editor/app/editor_app.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "editor/app/editor_options.h"
#include "framework/core/type_name.h"
#include "editor/controllers/editor_resolution_controller.h"
#include "editor/controllers/editor_simulation_controller.h"
#include "game/autoplay/host_autoplay.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/window/resolution.h"
#include "editor/app/editor_startup.h"
#include "editor/constants/editor_events.h"
#include "editor/controllers/editor_level_controller.h"
#include "editor/data/editor_model.h"
#include "editor/gui/editor_gui.h"
#include "editor/services/editor_level_check.h"
#include "editor/views/editor_popup_views.h"
#include "platform/host/host.h"
#include "platform/host/runner_options.h"
#include "platform/storage/current_store.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/user_data_folder.h"
#include "platform/window/window.h"

namespace LevelEditor {

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
constexpr const char* Organisation = "Tavix";
constexpr const char* Application = "Runner";
constexpr const char* WindowTitle = "Runner level editor";
constexpr int WindowWidth = 1600;
constexpr int WindowHeight = 900;
/// Frames the editor may take to open its scene and first level, and a save to reach disk.
constexpr std::int64_t StartFrames = 30;
// An upper bound, not a fixed wait: Save stops running frames as soon as the level controller has
// no save pending.
constexpr std::int64_t SaveFrames = 3;
// Joined to the assets folder, and used only when --levels-file is not given.
constexpr std::string_view DefaultLevelsFile = "levels/LevelsData.json";
/// Frames a play-test may take to load the game scene and its level, and to unload it.
constexpr std::int64_t PlayTestFrames = 600;
/// The game's portrait screen while play-testing: the window's height, this wide per unit of it.
constexpr int PhoneWidth = 9;
// With the window 900 high, the phone is 900 * 9 / 16 = 506 wide: the division is in whole
// numbers, so the .25 is dropped.
constexpr int PhoneHeight = 16;

using Constants::EditorEvents;

// True when at least one of the three variables is set and not empty. SDL_VIDEODRIVER counts as
// well, so naming a driver such as offscreen is enough on a machine that has no display server.
bool HasDisplay() {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

void PrintLine(const std::string& line) { std::printf("%s\n", line.c_str()); }

// Carries out the command line's steps on a registered scene. It holds plain references, so the
// host and scene must outlive it. Apart from Open, FrameSeconds and the level count, the methods
// go through the scene's context without a null check, so call them only after Open returned true.
class EditorRun {
public:
    EditorRun(Platform::Host& host, EditorScene& scene) : _host(host), _scene(scene) {}

    /// Runs frames until the first level is open; false when the editor failed to start.
    bool Open() {
        // The failure is looked at before each frame, so a start-up that threw ends the wait at
        // once and its message goes into the line below.
        for (std::int64_t frame = 0; frame < StartFrames; ++frame) {
            if (_scene.Failure()) break;
            if (IsOpen()) return true;
            _host.RunFrame(FrameSeconds());
        }
        std::fprintf(stderr, "runner-editor: the editor did not start%s\n",
                     _scene.Failure() ? (": " + *_scene.Failure()).c_str() : " (see the log above)");
        return false;
    }

    /// Opens level `number` (from 1) of the type, closing the level on screen without asking.
    bool OpenLevel(Game::Constants::LevelType type, std::int32_t number) {
        // Only the upper bound is tested here; the option parser has already refused numbers below
        // 1.
        const std::int32_t total = _scene.Levels().GetTotalLevels(type);
        if (number > total) {
            std::fprintf(stderr, "runner-editor: --open: there are %d levels of that type, not %d\n", total, number);
            return false;
        }
        // The editor counts levels from 0, so --open regular:3 asks for level 2 here and
        // LevelNumber must read 2 afterwards.
        Context().DispatchEvent(EditorEvents::LoadLevel, DataTypes::EditorLevelData(number - 1, type));
        auto& dialog = Context().Container().GetInstance<Views::EditorDialogPopupView>();
        // If the event brought up the confirmation dialog, nobody is there to answer it in a
        // scripted run, so its OK button is clicked in code before the frame runs.
        if (dialog.IsShown()) dialog.OkButton().Click();
        _host.RunFrame(FrameSeconds());
        return Model().LevelNumber == number - 1;
    }

    /// Saves the open level, into `target` when given; runs until it reached disk.
    bool Save(const std::optional<std::filesystem::path>& target) {
        Services::EditorLevelFile& file = _scene.LevelFile();
        // The target has to change before the event is dispatched, or the save would go to the
        // file the level data came from.
        if (target) file.SetTarget(*target);
        Context().DispatchEvent(EditorEvents::SaveLevel);
        for (std::int64_t frame = 0; frame < SaveFrames && LevelController().IsSavePending(); ++frame)
            _host.RunFrame(FrameSeconds());
        // A save still pending after the last frame counts as a failure just like an error status,
        // since the caller reports success through the exit code.
        if (file.StatusIsError() || LevelController().IsSavePending()) {
            std::fprintf(stderr, "runner-editor: %s\n", file.Status().c_str());
            return false;
        }
        PrintLine("runner-editor: " + file.Status());
        return true;
    }

    /// The level check of the open level, one line per fault.
    void PrintLevelCheck() {
        const auto& check = Context().Container().GetInstance<Services::EditorLevelCheck>();
        // Without this, a check that never ran would have an empty fault list and be printed as a
        // level that can be won.
        if (!check.HasRun()) return;
        if (check.Faults().empty()) PrintLine("runner-editor: level check: the level can be won");
        for (const std::string& fault : check.Faults()) PrintLine("runner-editor: level check: " + fault);
    }

    // Only dispatches the event and runs no frame, so the popup is drawn by the frames the caller
    // runs next. None does nothing, which lets Run call this whether or not --popup was given.
    void ShowPopup(EditorPopup popup) {
        switch (popup) {
        case EditorPopup::None: return;
        case EditorPopup::New: Context().DispatchEvent(EditorEvents::NewLevelDialog); return;
        case EditorPopup::Open: Context().DispatchEvent(EditorEvents::OpenLevelDialog); return;
        case EditorPopup::Save: Context().DispatchEvent(EditorEvents::SaveLevelDialog, {}); return;
        case EditorPopup::Insert: Context().DispatchEvent(EditorEvents::CreateSegmentDialog, 1); return;
        case EditorPopup::Dialog:
            // The dialog gets a sample question and an empty second member, so it can be shown
            // without a segment being removed.
            Context().DispatchEvent(EditorEvents::ShowDialog,
                                    DataTypes::EditorDialogData{"Do you really want to remove segment?", {}});
            return;
        }
    }

    /// Starts the play-test of the open level; runs until the game plays it.
    bool StartPlayTest() {
        // The event only asks for the play-test; loading the game scene takes frames, so the
        // result is read from the controller's phase.
        Context().DispatchEvent(EditorEvents::StartSimulation);
        return RunUntilPhase(Controllers::EditorSimulationController::Phase::Playing, "start");
    }

    /// Stops the play-test; runs until the editor is back.
    bool StopPlayTest() {
        Context().DispatchEvent(EditorEvents::StopSimulation);
        if (!RunUntilPhase(Controllers::EditorSimulationController::Phase::Editing, "stop")) return false;
        // LevelNumber counts from 0, hence the + 1 to print the number the user gave.
        PrintLine("runner-editor: play-test stopped, back to editing level " + std::to_string(Model().LevelNumber + 1));
        return true;
    }

    // Length of one frame for RunFrame, from the engine's target rate: a target of 30 gives 1/30
    // s. A target of zero or less sets no rate and would break the division, so 1/60 s is used.
    double FrameSeconds() const {
        const int target = _host.engine().Clock().targetFrameRate();
        return target > 0 ? 1.0 / target : 1.0 / 60.0;
    }

private:
    // The order of the tests matters: Model() goes through the context and its container, so both
    // must be ready before the segment positions are read. A level counts as open once it has at
    // least one segment position.
    bool IsOpen() const {
        EditorContext* context = _scene.Context();
        return context && context->IsInitialized() && !Model().SegmentPositions.empty();
    }
    EditorContext& Context() const { return *_scene.Context(); }
    DataTypes::EditorModel& Model() const { return Context().Container().GetInstance<DataTypes::EditorModel>(); }
    // Runs frames until the simulation controller reports `phase`; if it does already, no frame is
    // run. At 1/60 s a frame, the limit of 600 frames is 10 s of game time. Returns false, with a
    // line on stderr, when the limit passes, a scene fails or the loop is quitting.
    bool RunUntilPhase(Controllers::EditorSimulationController::Phase phase, const char* what) {
        for (std::int64_t frame = 0; frame < PlayTestFrames; ++frame) {
            if (Simulation().CurrentPhase() == phase) return true;
            if (_scene.Failure() || _host.engine().Loop().IsQuitting()) break;
            _host.RunFrame(FrameSeconds());
        }
        // The last frame of the loop may have brought the phase about, and the loop ended before
        // looking at it.
        if (Simulation().CurrentPhase() == phase) return true;
        std::fprintf(stderr, "runner-editor: the play-test did not %s within %lld frames (see the log above)\n", what,
                     static_cast<long long>(PlayTestFrames));
        return false;
    }
    Controllers::EditorSimulationController& Simulation() const { return RootChild<Controllers::EditorSimulationController>(); }
    // Finds a controller by type among the direct children of the root controller; deeper ones are
    // not searched. The first match wins. Throws std::logic_error when there is none, which
    // RunEditor reports as exit code 1.
    template <class T>
    T& RootChild() const {
        auto& root = *Context().RootController();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* found = dynamic_cast<T*>(&root.ChildAt(i))) return *found;
        throw std::logic_error("runner-editor: the editor has no " + Tavix::QualifiedTypeName(typeid(T)));
    }
    Controllers::EditorLevelController& LevelController() const {
        auto& root = *Context().RootController();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* level = dynamic_cast<Controllers::EditorLevelController*>(&root.ChildAt(i))) return *level;
        throw std::logic_error("runner-editor: the editor has no level controller");
    }

    Platform::Host& _host;
    EditorScene& _scene;
};

// Runs the whole session and returns its exit code. Problems it foresees are printed here;
// exceptions pass through to RunEditor, which prints them.
int Run(const EditorOptions& options, const std::filesystem::path& assets,
        std::span<const std::string_view> arguments) {
    // A target the editor may not write is refused before any work.
    if (options.saveAs) [[maybe_unused]] const Services::EditorLevelFile target(*options.saveAs);
    // Only these two options choose the store in memory. --save, --play or --frames alone still
    // open a window and use the store in the data folder.
    const bool scripted = options.headless || options.screenshot.has_value();
    // Declared before the host, so the store is destroyed after everything below that may still
    // write to it.
    std::unique_ptr<Platform::KeyValueStore> store;
    if (scripted) {
        store = std::make_unique<Platform::KeyValueStore>(std::filesystem::path(Platform::KeyValueStore::InMemory));
    } else {
        // Takes the raw arguments, not the parsed options, and falls back to the user's folder for
        // this program.
        const std::filesystem::path folder =
            Platform::ResolveDataFolder(arguments, Platform::UserDataFolder(Organisation, Application));
        // Opening a database file does not create its folder, so this must come first. A folder
        // that already exists is left as it is.
        std::filesystem::create_directories(folder);
        store = std::make_unique<Platform::KeyValueStore>(folder / EditorStoreFileName);
    }
    // Installed before the host and the scene are made, so code that asks for the current store
    // during start-up gets this one.
    Platform::ScopedKeyValueStore installedStore(*store);

    Platform::HostOptions hostOptions;
    hostOptions.kind = Platform::HostKind::Editor;
    hostOptions.assetsFolder = assets;
    hostOptions.display = options.headless     ? Platform::DisplayMode::Headless
                          : options.screenshot ? Platform::DisplayMode::Offscreen
                                               : Platform::DisplayMode::Window;
    hostOptions.window.title = WindowTitle;
    hostOptions.window.width = WindowWidth;
    hostOptions.window.height = WindowHeight;
    // Asked before the host is made, so the user gets advice on the options to use instead of an
    // error from opening the window. Headless and offscreen runs skip it.
    if (hostOptions.display == Platform::DisplayMode::Window && !HasDisplay()) {
        std::fputs("runner-editor: no display to open a window on. Use --headless for batch work, or set "
                   "SDL_VIDEODRIVER=offscreen with --screenshot.\n",
                   stderr);
        return ExitFailure;
    }
    Platform::Host host(hostOptions);
    const std::filesystem::path levelsFile = options.levelsFile.value_or(assets / DefaultLevelsFile);
    std::shared_ptr<EditorScene> scene = RegisterEditorScene(host.engine(), {levelsFile});
    StartEditor(host.engine());
    // A play-tested level gets an ads SDK scripted to answer Unavailable.
    Platform::ScriptedAdsSdk ads(host.engine().Loop(), Platform::ScriptedAdsResult::Unavailable);
    // Stays empty without --autoplay, in which case the game scenes are given a null run. It must
    // exist before they are registered, because they take the pointer.
    std::optional<Game::Autoplay::HostAutoplay> autoplay;
    if (options.autoplay) autoplay.emplace(host, Platform::AutoplayLaunch{1, [](std::string_view line) { PrintLine(std::string(line)); }});
    const std::shared_ptr<Game::GameScenes> game =
        RegisterPlayTestScenes(host.engine(), *scene, ads, autoplay ? autoplay->Run() : nullptr);
    const Platform::ScopedResolutionHook resolution([&host](std::string_view preset) {
        // Presets are ignored while the host is not of the editor kind and when the window has no
        // graphics, so a headless play-test changes no size.
        if (host.kind() != Platform::HostKind::Editor || !host.window().HasGraphics()) return;
        if (preset == Controllers::EditorResolutionController::GamePreset)
            host.window().Resize({WindowHeight * PhoneWidth / PhoneHeight, WindowHeight});
        else
            host.window().Resize({WindowWidth, WindowHeight});
    });
    Gui::EditorGui gui(*scene, host.input());
    // Declared after `gui`, because the drawing callback refers to it: the connection goes first
    // when Run returns. In a headless run it stays empty and nothing is drawn.
    Platform::LoopConnection drawing;
    if (!options.headless) drawing = host.AddToolWindow([&gui] { gui.Draw(); });

    EditorRun run(host, *scene);
    if (!run.Open()) return ExitFailure;
    if (options.openType && !run.OpenLevel(*options.openType, options.openNumber)) return ExitFailure;
    if (options.save || options.saveAs) {
        // Kept instead of returned at once, so the level check is printed for a failed save too.
        const bool saved = run.Save(options.saveAs);
        run.PrintLevelCheck();
        return saved ? 0 : ExitFailure;
    }
    // Opening a level headless without saving thus works as a batch check of that level. --play is
    // left out because its run goes on below.
    if (options.openType && options.headless && !options.play) run.PrintLevelCheck();
    if (options.play && !run.StartPlayTest()) return ExitFailure;
    // Asks both scenes anew at each call, so the main loop can use it as its stop condition too.
    const auto failed = [&] { return scene->Failure() || game->Failure(); };
    run.ShowPopup(options.popup);

    if (options.screenshot) {
        const std::int64_t frames = options.frames.value_or(1);
        // The picture must show the last of the frames, so all but one run first: with --frames
        // 10, nine run here and the tenth after the request. With one frame this step is skipped.
        if (frames > 1) host.Run({frames - 1, true, {}, nullptr});
        host.RequestScreenshot(*options.screenshot);
        host.Run({1, true, {}, nullptr});
        if (!std::filesystem::exists(*options.screenshot)) {
            std::fprintf(stderr, "runner-editor: the screenshot %s was not written (see the log above)\n",
                         options.screenshot->string().c_str());
            return ExitFailure;
        }
        // A loop that is quitting is not asked to stop the play-test: RunUntilPhase gives up on a
        // quitting loop, which would turn an ordinary close into a failure.
        if (options.play && !host.engine().Loop().IsQuitting() && !run.StopPlayTest()) return ExitFailure;
        return failed() ? ExitFailure : 0;
    }
    Platform::RunOptions runOptions;
    runOptions.frameLimit = options.frames;
    // Counted and headless runs step by a fixed time, so their result does not depend on how fast
    // the machine is.
    runOptions.fixedFrameTime = options.frames.has_value() || options.headless;
    // Ends the loop as soon as either scene has failed, even when no frame limit was given.
    runOptions.keepRunning = [&failed] { return !failed(); };
    host.Run(runOptions);
    if (failed()) {
        // The editor's failure is printed in preference to the game's. The game's may be
        // dereferenced here because failed() was true and the editor had none.
        std::fprintf(stderr, "runner-editor: %s\n", (scene->Failure() ? *scene->Failure() : *game->Failure()).c_str());
        return ExitFailure;
    }
    // A scripted play-test (or one the bot finished) goes back to editing before the editor ends.
    if (options.play && options.frames && !host.engine().Loop().IsQuitting() && !run.StopPlayTest())
        return ExitFailure;
    return 0;
}

} // namespace

int RunEditor(std::span<const std::string_view> arguments, const std::filesystem::path& executable,
              const std::filesystem::path& compiledInAssets) {
    // Parsing stays outside the try block and comes before any other work, so a bad command line
    // gives exit code 2, not 1.
    auto parsed = ParseEditorOptions(arguments);
    if (auto* error = std::get_if<EditorOptionsError>(&parsed)) {
        std::fprintf(stderr, "runner-editor: %s (see runner-editor --help)\n", error->message.c_str());
        return ExitUsage;
    }
    const EditorOptions& options = std::get<EditorOptions>(parsed);
    // Reached only when the whole line parsed, so --help beside an unknown option still gives the
    // error.
    if (options.help) {
        std::fwrite(EditorUsage().data(), 1, EditorUsage().size(), stdout);
        return 0;
    }
    try {
        // Only --assets is handed on; the executable's path and the compiled-in folder are passed
        // to the lookup beside it.
        Platform::RunnerOptions lookup;
        lookup.assets = options.assets;
        return Run(options, Platform::FindAssetsFolder(lookup, executable, compiledInAssets), arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "runner-editor: %s\n", error.what());
        return ExitFailure;
    }
}

} // namespace LevelEditor
