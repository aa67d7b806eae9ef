/*
 * Turns the runner's command line into a RunnerOptions, or into one message that says what is
 * wrong, and finds the folder that holds the designer data. Parsing has two stages: a loop reads
 * the arguments in order and checks each value by itself, then a row of checks rejects options
 * that do not go together. The first fault found ends the parse. FindAssetsFolder works on the
 * finished options, because --assets outranks the other places it looks in.
 */
#include "platform/host/runner_options.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

#include "platform/ads/open_ads_sdk.h"

namespace Platform {

namespace {

// Written by hand and not tied to the parser: a new option needs both a line here and a branch in
// ParseRunnerOptions.
constexpr std::string_view Usage =
    "usage: runner [options]\n"
    "\n"
    "  --help                 show this text\n"
    "  --host device|editor   play like a phone, the mouse as a finger (default), or with the\n"
    "                         editor's mouse, keyboard and tools\n"
    "  --headless             run without a window and without graphics\n"
    "  --frames N             run N frames of 1/60 s each as fast as possible, then exit\n"
    "  --screenshot FILE      render offscreen and write the last frame to FILE as a PNG\n"
    "                         (one frame unless --frames says more)\n"
    "  --offscreen            render every frame offscreen, without a window, as fast as possible\n"
    "  --frame-stats          print the median and worst frame time and the median draw calls\n"
    "                         per frame when the run ends\n"
    "  --demo                 open the engine demo scene instead of the game\n"
    "  --data-dir DIR         folder for the save database (else RUNNER_DATA_DIR, else the\n"
    "                         user's data folder)\n"
    "  --assets DIR           the designer data folder (else RUNNER_ASSETS, else the checkout's\n"
    "                         assets folder)\n"
    "  --level N              start this run at Level N (1 = the first level) instead of the\n"
    "                         saved level\n"
    "  --bonus                with --level N: start on the gem-rush level that follows Level N\n"
    "  --ads MODE             every advert answers success, fail or unavailable, without the\n"
    "                         overlay (headless runs default to success; the editor host shows\n"
    "                         no adverts)\n"
    "  --autoplay             a steering bot plays (touches fed as a finger's), printing one\n"
    "                         line per level; headless runs go as fast as the machine allows\n"
    "  --levels K             with --autoplay: play K levels, then exit (default 1)\n"
    "  --save                 with --autoplay: keep the player record and the analytics events\n"
    "                         in the data folder, as a player's run does (else nothing is kept)\n"
    "  --seed S               start the engine's random numbers at seed S, so runs repeat\n"
    "  --dev                  the development tools: the debug panel (F9 or a three-finger tap),\n"
    "                         the console and the FPS counter\n"
    "  --show TOOL            with --dev: open the debug panel or the console at the start\n"
    "  --record FILE          write the run's input (with its seed, level and version) to FILE\n"
    "  --replay FILE          play a recorded run's input again; both print the final state\n"
    "\n"
    "Without a display, use --headless, or SDL_VIDEODRIVER=offscreen to render without one.\n";

// The subfolder that marks a folder as designer data; HoldsAssets tests for it and the error
// messages name it.
constexpr std::string_view AnimationsFolder = "animations";
/// A year of frames at 60 a second: more than any scripted run needs, and the frame counter
/// stays far from overflowing.
constexpr std::int64_t MaxFrames = 60LL * 60 * 60 * 24 * 365;
// Used both when --ads has no value and when its value is unknown, so the two messages list the
// same words.
constexpr std::string_view AdsValues = "success, fail or unavailable";

/// The whole of `text` as a number; none for anything else.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number number{};
    // from_chars skips no spaces and takes no plus sign, and it takes a minus sign only for signed
    // types, so "-1" fails for the unsigned seed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so "12x" yields 12 with the end
    // short of the text; the second test rejects it. Empty text and numbers too large for the type
    // set the error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Uses the overload with an error code, so a folder that is missing or cannot be read counts as
// holding no assets instead of throwing.
bool HoldsAssets(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder / AnimationsFolder, error);
}

} // namespace

std::string_view RunnerUsage() { return Usage; }

// Reads each argument through a chain of branches, then checks the combinations. --help only sets
// a flag, so a fault elsewhere on the line still returns an error. When an option with a value is
// repeated, the last value wins.
std::variant<RunnerOptions, RunnerOptionsError> ParseRunnerOptions(std::span<const std::string_view> arguments) {
    RunnerOptions options;
    // options.levels is 1 by default, so the number alone cannot tell "--levels 1" from no
    // --levels at all; the check against --autoplay needs to know.
    bool levelsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // "--name=value" is the same as "--name value".
        std::string_view option = arguments[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign only: "--data-dir=a=b" gives the option "--data-dir" and
        // the value "a=b". Arguments without the two dashes are left whole.
        if (const std::size_t equals = option.find('='); option.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        // Set by value() and read after the branches, to catch an inline value given to an option
        // that takes none.
        bool valueTaken = false;
        // Fetches the current option's value, inline or from the next argument. It may move i
        // forward, so a branch must call it at most once.
        auto value = [&]() -> std::optional<std::string_view> {
            valueTaken = true;
            // An inline value that is empty counts as missing: "--frames=" reports that --frames
            // needs a number of frames.
            if (inlineValue) return inlineValue->empty() ? std::nullopt : inlineValue;
            // A following argument that starts with two dashes is read as the next option, so
            // "--screenshot --demo" reports a missing file name. The inline form can still pass
            // such a value. One dash is no bar: "--frames -5" takes "-5" and then fails the range
            // check.
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) return std::nullopt;
            // Steps over the value, so the loop does not read it again as an option.
            return arguments[++i];
        };
        auto missing = [&](std::string_view what) {
            return RunnerOptionsError{std::string(option) + " needs " + std::string(what)};
        };
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--host") {
            const auto kind = value();
            if (!kind) return missing("device or editor");
            if (*kind == "device") options.host = HostKind::Device;
            else if (*kind == "editor") options.host = HostKind::Editor;
            else return RunnerOptionsError{"--host must be device or editor, not '" + std::string(*kind) + "'"};
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--frames") {
            const auto text = value();
            if (!text) return missing("a number of frames");
            const std::optional<std::int64_t> frames = WholeNumber<std::int64_t>(*text);
            // The upper limit works out at 1,892,160,000 frames. Text that is no number and a
            // number out of range give the same message.
            if (!frames || *frames < 1 || *frames > MaxFrames)
                return RunnerOptionsError{"--frames must be a whole number from 1 to " + std::to_string(MaxFrames) +
                                          ", not '" + std::string(*text) + "'"};
            options.frames = frames;
        } else if (option == "--screenshot") {
            const auto file = value();
            if (!file) return missing("a PNG file name");
            options.screenshot = std::filesystem::path(*file);
        } else if (option == "--demo") {
            options.demo = true;
        } else if (option == "--offscreen") {
            options.offscreen = true;
        } else if (option == "--frame-stats") {
            options.frameStats = true;
        } else if (option == "--data-dir") {
            const auto folder = value();
            if (!folder) return missing("a folder");
            options.dataDir = std::filesystem::path(*folder);
        } else if (option == "--assets") {
            const auto folder = value();
            if (!folder) return missing("a folder");
            options.assets = std::filesystem::path(*folder);
        } else if (option == "--level") {
            const auto text = value();
            if (!text) return missing("a level number, 1 for the first level");
            const std::optional<std::int32_t> level = WholeNumber<std::int32_t>(*text);
            // Levels count from 1 here, as players see them, so 0 is refused. A number too large
            // for 32 bits, such as 3000000000, ends up here too.
            if (!level || *level < 1)
                return RunnerOptionsError{"--level must be a level number of at least 1 (as players see it), not '" +
                                          std::string(*text) + "'"};
            options.level = level;
        } else if (option == "--bonus") {
            options.bonus = true;
        } else if (option == "--autoplay") {
            options.autoplay = true;
        } else if (option == "--levels") {
            const auto text = value();
            if (!text) return missing("a number of levels");
            const std::optional<std::int32_t> levels = WholeNumber<std::int32_t>(*text);
            if (!levels || *levels < 1)
                return RunnerOptionsError{"--levels must be a whole number of at least 1, not '" + std::string(*text) + "'"};
            levelsGiven = true;
            options.levels = *levels;
        } else if (option == "--save") {
            options.save = true;
        } else if (option == "--seed") {
            const auto text = value();
            if (!text) return missing("a seed, a whole number of at least 0");
            // Stored before it is tested, which does no harm: on failure the whole options object
            // is dropped and only the error is returned.
            options.seed = WholeNumber<std::uint64_t>(*text);
            if (!options.seed)
                return RunnerOptionsError{"--seed must be a whole number of at least 0, not '" + std::string(*text) + "'"};
        } else if (option == "--dev") {
            options.dev = true;
        } else if (option == "--record" || option == "--replay") {
            const auto file = value();
            if (!file) return missing("a replay file");
            (option == "--record" ? options.record : options.replay) = std::filesystem::path(*file);
        } else if (option == "--show") {
            const auto tool = value();
            if (!tool) return missing("panel or console");
            if (*tool != "panel" && *tool != "console")
                return RunnerOptionsError{"--show must be panel or console, not '" + std::string(*tool) + "'"};
            options.show = std::string(*tool);
        } else if (option == AdsOption) {
            const auto mode = value();
            if (!mode) return missing(AdsValues);
            // An empty result means the word is not a known mode.
            options.ads = ParseScriptedAdsResult(*mode);
            if (!options.ads)
                return RunnerOptionsError{"--ads must be " + std::string(AdsValues) + ", not '" + std::string(*mode) + "'"};
        } else {
            // There are no positional arguments, so a bare word such as "game" ends here as well.
            return RunnerOptionsError{"unknown option '" + std::string(option) + "'"};
        }
        // Has to come after the branches, since only they know whether the option takes a value.
        // "--demo=yes" is an error instead of being read as plain --demo.
        if (inlineValue && !valueTaken)
            return RunnerOptionsError{std::string(option) + " takes no value, not '" + std::string(*inlineValue) + "'"};
    }
    // The checks from here on run after the loop, so the order of options on the command line does
    // not matter. When several fail, the first one in this order gives the message.
    if (options.record && options.replay)
        return RunnerOptionsError{"--record and --replay: a replay is not recorded again; use one of them"};
    // level and seed are tested for being given, not for their value, so "--seed 0" is refused
    // too.
    if (options.replay && (options.autoplay || options.level || options.bonus || options.seed))
        return RunnerOptionsError{"--replay plays the recorded run's own input, level and seed: drop --autoplay, "
                                  "--level, --bonus and --seed"};
    if ((options.record || options.replay) && options.demo)
        return RunnerOptionsError{"--record and --replay keep the game's runs: drop --demo"};
    // The editor host is let through without --dev.
    if (options.show && !options.dev && options.host != HostKind::Editor)
        return RunnerOptionsError{"--show opens a development tool, which only --dev has: add --dev"};
    if (options.bonus && !options.level)
        return RunnerOptionsError{"--bonus needs --level N: it starts on the gem-rush level that follows Level N"};
    if (options.ads && options.host == HostKind::Editor)
        return RunnerOptionsError{"--ads has no effect with --host editor, which shows no adverts: drop one of them"};
    // --bonus without --level has already been refused above, so that message comes first even
    // with --demo.
    if (options.demo && (options.level || options.bonus || options.ads))
        return RunnerOptionsError{"--demo opens the engine demo, which has no levels and no adverts: drop --level, "
                                  "--bonus and --ads"};
    if (levelsGiven && !options.autoplay)
        return RunnerOptionsError{"--levels needs --autoplay: it is the number of levels the bot plays"};
    if (options.save && !options.autoplay)
        return RunnerOptionsError{"--save needs --autoplay: a player's run always keeps its records"};
    if (options.autoplay && options.host == HostKind::Editor)
        return RunnerOptionsError{"--autoplay steers with touches, which --host editor does not read: drop one of them"};
    if (options.autoplay && options.demo)
        return RunnerOptionsError{"--autoplay plays the game's levels: drop --demo"};
    // --screenshot and --offscreen may be combined with each other; each is refused only together
    // with --headless.
    if (options.headless && options.screenshot)
        return RunnerOptionsError{"--screenshot draws a picture and --headless draws nothing: use one of them"};
    if (options.headless && options.offscreen)
        return RunnerOptionsError{"--offscreen draws pictures and --headless draws nothing: use one of them"};
    return options;
}

std::filesystem::path FindAssetsFolder(const RunnerOptions& options, const std::filesystem::path& executable,
                                       const std::filesystem::path& compiledIn) {
    // A folder named by the user is final: if it holds no designer data the search stops with an
    // error, so a mistyped path is reported and not replaced by some other folder's data.
    if (options.assets) {
        if (!HoldsAssets(*options.assets))
            throw std::runtime_error("--assets " + options.assets->string() + ": no designer data there (no " +
                                     std::string(AnimationsFolder) + "/ folder)");
        return *options.assets;
    }
    // A variable that is set but empty counts as not set; any other value is as final as --assets.
    if (const char* variable = std::getenv("RUNNER_ASSETS"); variable && *variable) {
        if (!HoldsAssets(variable))
            throw std::runtime_error(std::string("RUNNER_ASSETS=") + variable + ": no designer data there (no " +
                                     std::string(AnimationsFolder) + "/ folder)");
        return variable;
    }
    std::string tried;
    std::error_code error;
    // Walks up from the executable: for /opt/game/bin/runner it tries /opt/game/bin/assets,
    // /opt/game/assets, /opt/assets and /assets. If the absolute path cannot be found, the path is
    // empty and the loop does not run.
    for (std::filesystem::path folder = std::filesystem::absolute(executable, error).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (HoldsAssets(folder / "assets")) return folder / "assets";
        tried += (tried.empty() ? "" : ", ") + (folder / "assets").string();
        // The parent of a root is the root itself, never empty, so without this the loop would not
        // end. It stands after the test so that the root's own assets folder is tried too.
        if (folder == folder.root_path()) break;
    }
    // Comes last, so an assets folder found beside or above the executable wins over the one known
    // at build time.
    if (HoldsAssets(compiledIn)) return compiledIn;
    throw std::runtime_error("no designer data found: tried " + tried + " and " + compiledIn.string() +
                             "; give the folder with --assets DIR or RUNNER_ASSETS");
}

} // namespace Platform
