// Regenerates the lava meshes of the level data; see editor/lava/lava_mesh_tool.h.
#include <iostream>
#include <string_view>
#include <vector>

#include "editor/lava/lava_mesh_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return LevelEditor::Tools::RunLavaMeshTool(arguments, RUNNER_SOURCE_ASSETS, std::cout, std::cerr);
}
