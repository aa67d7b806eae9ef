/*
 * Runs the ragdoll recorder as a command-line program. The arguments are parsed into one options
 * struct, a host is made in windowed, offscreen or headless mode, and the recorder's template is
 * instantiated in a new scene with the given options laid over its fields. After that either the
 * host runs and a user clicks, or a scripted take feeds mouse presses through an input source, so
 * both ways drive the recorder by its pointer handling. The exit code is 2 for bad arguments, 1
 * for no display, a failed scripted take or an exception, and 0 otherwise.
 */
#include "game/components/ragdoll_recorder_tool.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/values/number_format.h"
#include "game/components/ragdoll_recorder.h"
#include "platform/camera/camera_components.h"
#include "platform/host/host.h"
#include "platform/render/components/render_components.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"

namespace Game::Tools {

namespace {

using Components::RagdollRecorder;

constexpr const char* TemplateName = "RagdollRecorder";
constexpr const char* SceneName = "RagdollRecorder";
constexpr const char* Usage =
    "usage: runner-ragdoll-recorder [--help] [--assets DIR] [--motion NAME [--library NAME]] [--power P] [--height H]\n"
    "                               [--force-mode Force|Acceleration|Impulse|VelocityChange] [--animation-time T]\n"
    "                               [--wall Z] [--headless | --screenshot FILE [--frames N]] [--max-seconds S]\n";
constexpr int WindowWidth = 1280;
constexpr int WindowHeight = 720;
// Each scripted frame advances the host by this fixed step, and --max-seconds is turned into a
// frame count with it: the default 10 s gives 600 frames.
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr float DefaultMaxSeconds = 10.0f;
/// Frames before the scripted throw, so the figure and the camera have settled in.
constexpr std::int64_t FramesBeforeThrow = 2;
constexpr int PresetDecimals = 2;

// An empty optional means the option was not given, and the template's own value then stays in
// force. `library` is passed on only together with `motion`, so --library alone changes nothing.
struct ToolOptions {
    std::filesystem::path assets;
    std::optional<std::string> motion;
    std::string library = RagdollRecorder::DefaultLibrary;
    std::optional<float> power;
    std::optional<float> height;
    std::optional<Components::ForceMode> forceMode;
    std::optional<float> animationTime;
    std::optional<float> wall;
    bool help = false;
    bool headless = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::int64_t> frames;
    float maxSeconds = DefaultMaxSeconds;
};

// Succeeds only if the number uses up the whole text: "2.5" parses, while "2.5m" stops before the
// "m" and is refused, as is an empty text. After a refusal `value` may still hold the leading
// number, so callers must go by the result.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

/// The options, or a message saying what is wrong.
std::optional<std::string> Parse(std::span<const std::string_view> arguments, ToolOptions& options) {
    // Stops at the first problem. --help does not end the loop, so a bad argument next to it is
    // still reported instead of the help text. A repeated option overwrites the earlier value.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            options.help = true;
            continue;
        }
        if (argument == "--headless") {
            options.headless = true;
            continue;
        }
        // The flags without a value are dealt with above, so whatever gets here needs a following
        // argument. An unknown option in last place ends here too, hence the double wording of the
        // message.
        if (i + 1 >= arguments.size()) return "unknown option or missing value: " + std::string(argument);
        // The next argument is the value whatever it looks like, which lets "--wall -3" give a
        // negative number. Advancing `i` here keeps the loop from reading the value as an option.
        const std::string_view value = arguments[++i];
        const auto number = [&](std::optional<float>& target) -> std::optional<std::string> {
            float parsed = 0.0f;
            if (!ParseNumber(value, parsed)) return std::string(argument) + ": expected a number, not \"" + std::string(value) + "\"";
            target = parsed;
            return std::nullopt;
        };
        std::optional<std::string> problem;
        if (argument == "--assets") options.assets = value;
        else if (argument == "--motion") options.motion = std::string(value);
        else if (argument == "--library") options.library = value;
        else if (argument == "--power") problem = number(options.power);
        else if (argument == "--height") problem = number(options.height);
        else if (argument == "--animation-time") problem = number(options.animationTime);
        else if (argument == "--wall") problem = number(options.wall);
        else if (argument == "--screenshot") options.screenshot = std::filesystem::path(value);
        else if (argument == "--force-mode") {
            options.forceMode = RagdollRecorder::ForceModeNamed(value);
            if (!options.forceMode) problem = "--force-mode: \"" + std::string(value) + "\" is not Force, Acceleration, Impulse or VelocityChange";
        } else if (argument == "--frames") {
            std::int64_t frames = 0;
            if (!ParseNumber(value, frames) || frames < 1) problem = "--frames: expected a whole number above 0, not \"" + std::string(value) + "\"";
            options.frames = frames;
        } else if (argument == "--max-seconds") {
            std::optional<float> seconds;
            problem = number(seconds);
            // Written as a negated comparison so that "nan", which from_chars accepts, is refused
            // along with zero and negative numbers.
            if (!problem && !(*seconds > 0.0f)) problem = "--max-seconds: must be above 0";
            if (!problem) options.maxSeconds = *seconds;
        } else {
            return "unknown option: " + std::string(argument);
        }
        if (problem) return problem;
    }
    // Checks that involve finished values or pairs of options wait until the loop is done, so the
    // order of the arguments does not matter. The negated range also refuses a NaN.
    if (options.animationTime && !(*options.animationTime >= 0.0f && *options.animationTime <= 1.0f))
        return "--animation-time: a normalised time from 0 to 1";
    if (options.headless && options.screenshot) return "--headless draws nothing, so it takes no --screenshot";
    if (options.frames && !options.screenshot) return "--frames goes with --screenshot";
    return std::nullopt;
}

// A variable that is set but empty counts as unset: DISPLAY="" alone gives false.
bool HasDisplay() {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

// Builds the scene and returns the recorder living in it, so the reference is good only while the
// host exists. Throws if the template's root has no recorder, or if --wall is given and the
// template names no wall.
RagdollRecorder& OpenRecorder(Platform::Host& host, const ToolOptions& options) {
    Platform::Engine& engine = host.engine();
    Platform::ComponentRegistry& registry = engine.Components();
    // The engine may have these component types already, so each group is registered only if one
    // of its types is missing. All registrations come before the template is instantiated, as its
    // objects are built from registered types.
    if (!registry.Find("CameraBrain")) Platform::RegisterCameraComponents(registry);
    if (!registry.Find("MeshRenderer")) Platform::RegisterRenderComponents(registry, engine.AssetsFolder());
    RagdollRecorder::Register(registry);
    Platform::Scene& scene = engine.Scenes().CreateScene(SceneName);
    engine.Scenes().SetActiveScene(scene);
    Platform::GameObject& root = Platform::Instantiate(engine.Templates().Get(TemplateName));
    auto* recorder = root.GetComponent<RagdollRecorder>();
    if (!recorder)
        throw std::runtime_error("templates/" + std::string(TemplateName) + ".json: its root must carry a RagdollRecorder");
    if (options.motion) recorder->SetMotion(*options.motion, options.library);
    if (options.power) recorder->SetImpulsePower(*options.power);
    if (options.height) recorder->SetImpulseHeight(*options.height);
    if (options.forceMode) recorder->SetForceMode(*options.forceMode);
    if (options.animationTime) recorder->SetAnimationTime(*options.animationTime);
    if (options.wall) {
        Platform::Collider* wall = recorder->Wall();
        if (!wall) throw std::runtime_error("templates/" + std::string(TemplateName) + ".json: \"_wall\" names no wall to place");
        Platform::GameObject& object = wall->gameObject();
        Platform::Vector3 position = object.transform().position();
        // Only z changes, and the wall keeps the x and y of the template. Since a wall counts only
        // while its object is active, it is switched on as well; without --wall it stays as the
        // template has it.
        position.z = *options.wall;
        object.transform().SetPosition(position);
        object.SetActive(true);
    }
    return *recorder;
}

void PrintTake(const Components::RagdollTakeResult& take, std::ostream& out) {
    using Tavix::Basics::FormatDecimals;
    // This line gives the head's distance and the take's real seconds, while the preset below uses
    // the recorded motion's own distance and length, so the two pairs of numbers can differ.
    out << "Distance: " << FormatDecimals(take.distance, PresetDecimals)
        << ", Duration: " << FormatDecimals(take.duration, PresetDecimals) << "\n";
    // No motion was named or the writing failed, so there is no file or preset to tell of.
    if (take.motion.empty()) return;
    out << "The motion \"" << take.motion << "\" is in " << take.file.string() << "; its preset: {\"Distance\": "
        << FormatDecimals(take.motionDistance, PresetDecimals) << ", \"Duration\": "
        << FormatDecimals(take.motionDuration, PresetDecimals) << ", \"Speed\": 1, \"Name\": \"" << take.motion
        << "\"}\n";
}

/// One take by itself: a press to throw, a press once the figure lies still or time is up.
int RunScriptedTake(Platform::Host& host, RagdollRecorder& recorder, const ToolOptions& options, std::ostream& out) {
    bool press = false;
    bool release = false;
    const Platform::LoopConnection feed = host.AddInputSource([&](Platform::Input& input) {
        // The release goes out on the call after the press. It is handled before a new press, so
        // if the take ends right after the throw, the button goes up and then down again in one
        // call, and the second press still counts as a new one.
        if (release) input.MouseButtonUp(Platform::MouseButton::Left);
        release = false;
        if (!press) return;
        // The pointer is put in the middle of the screen before the button goes down, so the press
        // has a position inside the picture.
        input.MouseMove(input.screenSize() * 0.5f);
        input.MouseButtonDown(Platform::MouseButton::Left);
        press = false;
        release = true;
    });
    // The fraction is cut off, so a very short limit can give 0 frames. The throw's frame still
    // runs, because the limit is tested only after it.
    const auto maxFrames = static_cast<std::int64_t>(options.maxSeconds / FrameSeconds);
    for (std::int64_t frame = 0; frame < FramesBeforeThrow; ++frame) host.RunFrame(FrameSeconds);
    // Frames are counted from the throw's, frame 1.
    std::int64_t frame = 0;
    bool shot = false;
    const auto runFrame = [&] {
        ++frame;
        // The screenshot is requested before the frame runs so that this frame is the one drawn
        // for it; with --frames 1 that is the frame of the throw.
        if (options.screenshot && options.frames && *options.frames == frame) {
            host.RequestScreenshot(*options.screenshot);
            shot = true;
        }
        host.RunFrame(FrameSeconds);
    };
    press = true;
    runFrame();
    while (recorder.IsRagdollOn() && !recorder.IsAtRest() && frame < maxFrames) runFrame();
    // Reached when no --frames was given or the take ended before that frame. One more frame is
    // run for the picture, while the ragdoll is still on and before the press that ends the take.
    if (options.screenshot && !shot) {
        host.RequestScreenshot(*options.screenshot);
        host.RunFrame(FrameSeconds);
    }
    // The throw's press left the ragdoll off, so there is no take to end. A second press now would
    // start one instead.
    if (!recorder.IsRagdollOn()) {
        out << "runner-ragdoll-recorder: the figure was not thrown (see the log above)\n";
        return 1;
    }
    press = true;
    // This press ends the take, whether the figure lies still or the time ran out, and fills in
    // the result read below.
    host.RunFrame(FrameSeconds);
    const auto& take = recorder.LastTake();
    if (!take) return 1;
    PrintTake(*take, out);
    return take->error ? 1 : 0;
}

} // namespace

// Problems with the arguments go to `errors` with the usage and give 2, before the help or a host
// is considered. Asking for help needs neither a display nor assets.
int RunRagdollRecorderTool(std::span<const std::string_view> arguments, std::string_view defaultAssets,
                           std::ostream& out, std::ostream& errors) {
    ToolOptions options;
    options.assets = std::filesystem::path(defaultAssets);
    if (auto problem = Parse(arguments, options)) {
        errors << "runner-ragdoll-recorder: " << *problem << "\n" << Usage;
        return 2;
    }
    if (options.help) {
        out << Usage;
        return 0;
    }
    const bool scripted = options.headless || options.screenshot;
    if (!scripted && !HasDisplay()) {
        errors << "runner-ragdoll-recorder: no display to open a window on; record a take by itself with --headless\n";
        return 1;
    }
    try {
        Platform::HostOptions hostOptions;
        hostOptions.assetsFolder = options.assets;
        // Parse has refused --headless together with --screenshot, so at most one of these two
        // conditions holds.
        hostOptions.display = options.headless      ? Platform::DisplayMode::Headless
                              : options.screenshot ? Platform::DisplayMode::Offscreen
                                                   : Platform::DisplayMode::Window;
        hostOptions.window.title = "Ragdoll recorder";
        hostOptions.window.width = WindowWidth;
        hostOptions.window.height = WindowHeight;
        Platform::Host host(hostOptions);
        RagdollRecorder& recorder = OpenRecorder(host, options);
        if (scripted) return RunScriptedTake(host, recorder, options, out);
        // In a window each take is printed as it ends.
        std::int32_t printed = 0;
        Platform::RunOptions run;
        // Used here as a hook to notice ended takes: a count above `printed` means a new result is
        // ready. It returns true each time, so it never asks the host to stop.
        run.keepRunning = [&] {
            if (recorder.TakesEnded() > printed && recorder.LastTake()) PrintTake(*recorder.LastTake(), out);
            printed = recorder.TakesEnded();
            return true;
        };
        host.Run(run);
    } catch (const std::exception& fault) {
        errors << "runner-ragdoll-recorder: " << fault.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace Game::Tools
