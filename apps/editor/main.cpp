// The level editor's executable (see editor/app/editor_app.h).
#include <string_view>
#include <vector>

#include "editor/app/editor_app.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return LevelEditor::RunEditor(arguments, argv[0], RUNNER_SOURCE_ASSETS);
}
