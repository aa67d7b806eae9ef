// The game's executable. Until the game scene is assembled, it only describes its options.
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Usage =
    "usage: runner [options]\n"
    "\n"
    "  --help                 show this text\n"
    "  --host device|editor   input and tools of a phone (default) or of the level editor\n"
    "  --headless             run without a window\n"
    "  --data-dir DIR         folder for the save database and logs\n"
    "\n"
    "The game scene is not assembled yet: this build runs the engine and framework tests only.\n";

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
    }
    std::fputs(Usage, stdout);
    return 0;
}
