// The game's executable. Until the game scene is assembled, it opens the engine demo.
#include <string_view>
#include <vector>

#include "platform/host/runner_options.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return Platform::RunRunner(arguments, argv[0], RUNNER_SOURCE_ASSETS);
}
