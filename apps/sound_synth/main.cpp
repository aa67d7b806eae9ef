// Writes the game's sound effects from their parameters; see platform/audio/sound_synth.h.
#include <string>
#include <vector>

#include "platform/audio/sound_synth.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Platform::RunSoundSynthTool(arguments, RUNNER_SOURCE_ASSETS);
}
