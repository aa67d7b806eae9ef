/*
 * Parses the command line, loads the level data and then either writes the lava meshes or compares
 * the stored files with freshly generated text. ParseOptions fills a ToolOptions or reports the
 * bad argument before anything is loaded. In both modes StaleLavaMeshes runs last, and what it
 * finds is printed without changing the exit code. Exceptions from loading, generating or writing
 * end in one handler that turns them into ToolFailed.
 */
#include "editor/lava/lava_mesh_tool.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "editor/lava/road_lava_meshes.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/level/data/levels_data.h"
#include "platform/render/mesh_file.h"

namespace LevelEditor::Tools {
namespace {

constexpr std::string_view Usage =
    "usage: runner-lava-meshes [--assets DIR] [--check] [--cell-width W] [--cell-length L] [--depth D]\n";
constexpr std::string_view MeshesFolder = "meshes";

struct ToolOptions {
    std::filesystem::path assets;
    bool check = false;
    Services::LavaMeshLayout layout;
};

std::optional<float> PositiveNumber(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "2.5" passes, while "2.5m" stops early and is refused.
    // from_chars also reads "inf" and "nan", hence the isfinite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0.0f)
        return std::nullopt;
    return value;
}

/// The options, or an error message naming the argument.
std::optional<ToolOptions> ParseOptions(std::span<const std::string_view> arguments,
                                        const std::filesystem::path& defaultAssets, std::string& error) {
    ToolOptions options;
    options.assets = defaultAssets;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--check") {
            options.check = true;
            continue;
        }
        // Points at the layout field the argument sets; null means either --assets or an unknown
        // argument, which the next test tells apart.
        float* number = argument == "--cell-width"    ? &options.layout.CellWidth
                        : argument == "--cell-length" ? &options.layout.CellLength
                        : argument == "--depth"       ? &options.layout.Depth
                                                      : nullptr;
        if (argument != "--assets" && number == nullptr) {
            error = "unknown argument \"" + std::string(argument) + "\"";
            return std::nullopt;
        }
        if (i + 1 == arguments.size()) {
            error = std::string(argument) + " needs a value";
            return std::nullopt;
        }
        const std::string_view value = arguments[++i];
        // Unknown arguments have already returned, so null can only mean --assets here.
        if (number == nullptr) {
            options.assets = std::filesystem::path(value);
        } else if (const std::optional<float> parsed = PositiveNumber(value)) {
            *number = *parsed;
        } else {
            error = std::string(argument) + " must be a number > 0, not \"" + std::string(value) + "\"";
            return std::nullopt;
        }
    }
    return options;
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened gives nullopt, unlike an empty one, which lets --check tell
    // missing from different.
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

} // namespace

int RunLavaMeshTool(std::span<const std::string_view> arguments, const std::filesystem::path& defaultAssets,
                    std::ostream& out, std::ostream& errors) {
    std::string usageError;
    const std::optional<ToolOptions> options = ParseOptions(arguments, defaultAssets, usageError);
    if (!options) {
        errors << "runner-lava-meshes: " << usageError << "\n" << Usage;
        return ToolUsageError;
    }

    try {
        const auto levels = Game::Configs::LoadSettings<Game::Configs::LevelsData>(options->assets);
        const std::filesystem::path folder = options->assets / MeshesFolder;
        // Tested up front because StaleLavaMeshes ignores a folder it cannot open, and --check
        // would report every mesh as missing instead of naming the real cause.
        if (!std::filesystem::is_directory(folder)) {
            errors << "runner-lava-meshes: " << folder.string() << " is not a folder; create it or give --assets\n";
            return ToolFailed;
        }

        // Stays ToolSucceeded until a mesh fails the check; the loop then goes on, so one run
        // names every outdated file.
        int result = ToolSucceeded;
        if (options->check) {
            for (const auto& road : levels.Roads()) {
                if (!road->HasLava) continue;
                const std::filesystem::path file =
                    folder / (Services::LavaMeshName(road->Id()) + std::string(Platform::MeshFileExtension));
                const std::optional<std::string> stored = ReadText(file);
                // An exact text comparison, so --check needs the same --cell-width, --cell-length
                // and --depth that the files were written with.
                if (!stored || *stored != Platform::WriteMeshText(Services::GenerateRoadLavaMesh(*road, options->layout))) {
                    errors << file.string() << (stored ? ": differs from the road's lava cells" : ": missing")
                           << "; run runner-lava-meshes to regenerate it\n";
                    result = ToolFailed;
                }
            }
        } else {
            // The names are printed only once all meshes are written; if one throws, the earlier
            // files stay but no name appears.
            for (const std::filesystem::path& file : Services::ExportLavaMeshes(levels, folder, options->layout))
                out << "wrote " << file.string() << "\n";
        }
        for (const std::filesystem::path& stale : Services::StaleLavaMeshes(levels, folder))
            errors << stale.string() << ": no road with lava uses it any more; delete it if it is not needed\n";
        return result;
    } catch (const std::exception& failure) {
        errors << "runner-lava-meshes: " << failure.what() << "\n";
        return ToolFailed;
    }
}

} // namespace LevelEditor::Tools
