// Renders the hat and emoji sprites from their models; see game/progression/skins/hat_sprite_tool.h.
#include <iostream>
#include <string_view>
#include <vector>

#include "game/progression/skins/hat_sprite_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return Game::Tools::RunHatSpriteTool(arguments, RUNNER_SOURCE_ASSETS, std::cout, std::cerr);
}
