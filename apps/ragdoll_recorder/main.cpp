// Records ragdoll motions for the finish track; see game/components/ragdoll_recorder_tool.h.
#include <iostream>
#include <string_view>
#include <vector>

#include "game/components/ragdoll_recorder_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return Game::Tools::RunRagdollRecorderTool(arguments, RUNNER_SOURCE_ASSETS, std::cout, std::cerr);
}
