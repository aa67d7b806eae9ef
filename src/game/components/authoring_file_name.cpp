/*
 * Builds the paths the authoring aids write to, joining folder, name and extension only after the
 * name has passed as a single path component, and strips the mark of a copy from object names.
 */
#include "game/components/authoring_file_name.h"

#include <stdexcept>

namespace Game::Components {

namespace {

constexpr std::string_view CloneSuffix = "(Clone)";

} // namespace

std::filesystem::path FileInFolder(const std::filesystem::path& folder, std::string_view name,
                                   std::string_view extension, std::string_view what) {
    // The ".." test matches anywhere: "hat..v2" is refused, "hat.v2" passes.
    const bool unsafe = name.empty() || name == "." || name.find("..") != std::string_view::npos ||
                        name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos;
    if (unsafe)
        throw std::invalid_argument(std::string(what) + " \"" + std::string(name) +
                                    "\" is not a plain file name (no '/', '\\\\' or \"..\"): rename it; nothing "
                                    "is written outside " + folder.string());
    return folder / (std::string(name) + std::string(extension));
}

std::string WithoutCloneSuffix(std::string_view name) {
    // One suffix goes per call: "Hat(Clone)(Clone)" becomes "Hat(Clone)".
    if (name.ends_with(CloneSuffix)) name.remove_suffix(CloneSuffix.size());
    return std::string(name);
}

} // namespace Game::Components
