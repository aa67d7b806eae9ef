/*
 * Turns the arguments into an EditorOptions value or the first error found, without opening files
 * or starting anything. ParseEditorOptions reads from left to right, with ParseOpen and
 * WholeNumber converting the values, and checks combinations of options only once all are read.
 * Whether a level exists or a file can be written is left to the code that uses the options.
 */
#include "editor/app/editor_options.h"

#include <array>
#include <charconv>
#include <system_error>
#include <utility>

namespace LevelEditor {

namespace {

// Written by hand, not built from the parser: a new option, popup name or level type has to be
// added both here and in the code below.
constexpr std::string_view Usage =
    "usage: runner-editor [options]\n"
    "\n"
    "The level editor: opens, edits and saves the levels of a level data file.\n"
    "\n"
    "  --help                 show this text\n"
    "  --levels-file FILE     the level data to edit, a .json file in the \"levels\" folder of a\n"
    "                         designer data folder; its lava meshes go to the \"meshes\" folder\n"
    "                         beside (default: the assets folder's levels/LevelsData.json)\n"
    "  --assets DIR           the designer data the editor runs with: settings, templates (else\n"
    "                         RUNNER_ASSETS, else the checkout's assets folder)\n"
    "  --data-dir DIR         folder of the editor's own store, editor_store.sqlite3 (else\n"
    "                         RUNNER_DATA_DIR, else the user's data folder)\n"
    "  --open TYPE:N          open level N (1 = the first) of TYPE, regular or gemrush\n"
    "  --save                 save the opened level into the level data file, then exit\n"
    "  --save-as FILE         save the whole level data, the opened level saved, to FILE (a .json\n"
    "                         file in a \"levels\" folder), then exit\n"
    "  --headless             run without a window and without graphics (with --open and --save\n"
    "                         or --save-as: batch work; the editor's store is left alone)\n"
    "  --screenshot FILE      render offscreen and write the last frame to FILE as a PNG\n"
    "  --frames N             run N frames of 1/60 s, then exit\n"
    "  --popup NAME           show a popup: new, open, save, insert or dialog\n"
    "  --play TYPE:N          open level N of TYPE and play-test it in the game scene, as Play\n"
    "                         does (Space stops; with --frames K it stops after K frames)\n"
    "  --autoplay             with --play: the game's bot plays and prints its line for the level\n"
    "\n"
    "Without a display, use SDL_VIDEODRIVER=offscreen with --screenshot, or --headless.\n";

// None has no entry, because the parser uses it to mean that no name matched. The array's size is
// fixed, so a new popup needs the 5 raised as well as its name in the two error messages.
constexpr std::array<std::pair<std::string_view, EditorPopup>, 5> PopupNames{{
    {"new", EditorPopup::New},
    {"open", EditorPopup::Open},
    {"save", EditorPopup::Save},
    {"insert", EditorPopup::Insert},
    {"dialog", EditorPopup::Dialog},
}};

// Reads a number only if it takes up the entire text: "12" gives 12, while "12x", " 12", "+12" and
// an empty text give nothing. A value too large for Number, such as 3000000000 for 32 bits, gives
// nothing too. "-3" is read as -3, so callers test the range themselves.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Returns the error, or nothing on success. For "gemrush:2" the colon is at 7, the text before it
// selects GemRush and the rest gives level 2. The type is stored before the number is checked, so
// after an error `options` may be half filled and must be dropped, as the caller does.
std::optional<EditorOptionsError> ParseOpen(std::string_view option, std::string_view text, EditorOptions& options) {
    const std::size_t colon = text.find(':');
    // Built up front because a missing colon, an unknown type and a bad number all give this same
    // message.
    const EditorOptionsError error{std::string(option) +
                                   " needs TYPE:N, TYPE regular or gemrush and N a level from 1, not \"" +
                                   std::string(text) + "\""};
    if (colon == std::string_view::npos) return error;
    const std::string_view type = text.substr(0, colon);
    if (type == "regular") options.openType = Game::Constants::LevelType::Regular;
    else if (type == "gemrush") options.openType = Game::Constants::LevelType::GemRush;
    else return error;
    // Everything after the first colon must be the number, so "regular:1:2" fails on "1:2".
    const auto number = WholeNumber<std::int32_t>(text.substr(colon + 1));
    if (!number || *number < 1) return error;
    options.openNumber = *number;
    return std::nullopt;
}

} // namespace

std::string_view EditorUsage() { return Usage; }

// An option given twice keeps its last value, apart from --open and --play, which are refused the
// second time.
std::variant<EditorOptions, EditorOptionsError> ParseEditorOptions(std::span<const std::string_view> arguments) {
    EditorOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Takes the next argument as the option's value and moves `i` onto it, so the loop's own
        // step then passes it by. An argument starting with "--" is not taken: "--save-as
        // --headless" reports a missing file and does not save to a file named --headless.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) return std::nullopt;
            return arguments[++i];
        };
        auto missing = [&](std::string_view what) {
            return EditorOptionsError{std::string(option) + " needs " + std::string(what)};
        };
        if (option == "--help") {
            options.help = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--save") {
            options.save = true;
        } else if (option == "--levels-file" || option == "--assets" || option == "--data-dir" ||
                   option == "--save-as" || option == "--screenshot") {
            const auto path = value();
            // The five path options share this branch, so the message has to tell the two that
            // take a folder from the three that take a file.
            if (!path) return missing(option == "--assets" || option == "--data-dir" ? "a folder" : "a file");
            const std::filesystem::path given(*path);
            if (option == "--levels-file") options.levelsFile = given;
            else if (option == "--assets") options.assets = given;
            else if (option == "--data-dir") options.dataDir = given;
            else if (option == "--save-as") options.saveAs = given;
            else options.screenshot = given;
        } else if (option == "--open" || option == "--play") {
            const auto text = value();
            if (!text) return missing("TYPE:N (regular:1, gemrush:2)");
            // Both options fill openType, so its being set shows that one of them came before. The
            // test must precede ParseOpen, which would overwrite it.
            if (options.openType) return EditorOptionsError{"give one of --open and --play, once"};
            if (auto error = ParseOpen(option, *text, options)) return *error;
            // --play is --open with this flag added: the level is opened the same way and then
            // play-tested.
            options.play = option == "--play";
        } else if (option == "--autoplay") {
            options.autoplay = true;
        } else if (option == "--frames") {
            const auto text = value();
            const auto frames = text ? WholeNumber<std::int64_t>(*text) : std::nullopt;
            // A missing value, text that is no number, and numbers below 1 all end in this one
            // message.
            if (!frames || *frames < 1) return missing("a number of frames, at least 1");
            options.frames = *frames;
        } else if (option == "--popup") {
            const auto text = value();
            if (!text) return missing("new, open, save, insert or dialog");
            // Cleared first, so that None after the search means the name is unknown, even if an
            // earlier --popup had set a valid one.
            options.popup = EditorPopup::None;
            for (const auto& [name, popup] : PopupNames)
                if (name == *text) options.popup = popup;
            if (options.popup == EditorPopup::None)
                return EditorOptionsError{"--popup " + std::string(*text) +
                                          ": not a popup (new, open, save, insert or dialog)"};
        } else {
            // Also catches a bare argument that no option took, such as a file name without
            // --levels-file before it.
            return EditorOptionsError{"unknown option " + std::string(option)};
        }
    }
    // The combinations are tested after the loop, so the order of options is free: "--save --open
    // regular:1" is as good as the reverse.
    if ((options.save || options.saveAs) && !options.openType)
        return EditorOptionsError{"--save and --save-as save the level --open opens; give --open TYPE:N"};
    if (options.save && options.saveAs) return EditorOptionsError{"give --save or --save-as, not both"};
    if (options.autoplay && !options.play)
        return EditorOptionsError{"--autoplay plays the level --play play-tests; give --play TYPE:N"};
    // Needs a rule of its own: --play sets openType as well, so the first test above lets "--play
    // regular:1 --save" through.
    if (options.play && (options.save || options.saveAs))
        return EditorOptionsError{"--play play-tests the level as saved; drop --save and --save-as"};
    // Run would pick headless if both were set and no picture could be rendered, so the pair is
    // refused here.
    if (options.headless && options.screenshot)
        return EditorOptionsError{"--screenshot renders a picture; it cannot go with --headless"};
    return options;
}

} // namespace LevelEditor
