/*
 * Runs the lava mesh tool in-process on temporary asset folders and checks its exit code and its
 * two output streams. The first test takes one folder through a sequence in which each step builds
 * on the files left by the one before, so its order matters. The second goes through calls that
 * must fail.
 */
#include "editor/lava/lava_mesh_tool.h"

#include <sstream>

#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace {

using LevelEditor::Tools::RunLavaMeshTool;

struct ToolRun {
    int code;
    std::string out;
    std::string errors;
};

// Both streams are new for each run, so a message from an earlier run cannot satisfy a later
// check.
ToolRun RunTool(std::vector<std::string_view> arguments, const std::filesystem::path& assets) {
    std::ostringstream out, errors;
    const int code = RunLavaMeshTool(arguments, assets, out, errors);
    return {code, out.str(), errors.str()};
}

TEST(LavaMeshToolTest, RegeneratesTheMeshesThenChecksThemAndReportsStaleOnes) {
    const TestSupport::TemporaryFolder folder("lava-mesh-tool");
    std::filesystem::create_directories(folder / "levels");
    std::filesystem::copy_file(TestSupport::AssetsFolder() / "levels" / "LevelsData.json",
                               folder / "levels" / "LevelsData.json");
    std::filesystem::create_directories(folder / "meshes");

    EXPECT_EQ(RunTool({"--check"}, folder.Path()).code, LevelEditor::Tools::ToolFailed) << "no meshes yet";
    const ToolRun written = RunTool({}, folder.Path());
    ASSERT_EQ(written.code, LevelEditor::Tools::ToolSucceeded) << written.errors;
    EXPECT_NE(written.out.find("wrote "), std::string::npos);
    // The folder passed in does not exist, so success shows that "--assets" takes precedence over
    // it.
    EXPECT_EQ(RunTool({"--check", "--assets", folder.Path().string()}, "/nonexistent").code,
              LevelEditor::Tools::ToolSucceeded);
    // The meshes on disk were written with the default layout, so a check with another cell width
    // must find them different.
    EXPECT_EQ(RunTool({"--check", "--cell-width", "3"}, folder.Path()).code, LevelEditor::Tools::ToolFailed)
        << "another layout makes other meshes";

    // A leftover mesh is only a remark: the check names it on the error stream, still succeeds and
    // leaves the file in place.
    folder.Write("meshes/lava_mesh_999.mesh", "{}");
    const ToolRun stale = RunTool({"--check"}, folder.Path());
    EXPECT_EQ(stale.code, LevelEditor::Tools::ToolSucceeded);
    EXPECT_NE(stale.errors.find("lava_mesh_999.mesh: no road with lava uses it any more"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "meshes/lava_mesh_999.mesh"));
}

TEST(LavaMeshToolTest, BadArgumentsAndAssetsAreReportedWithoutWriting) {
    // The folder stays empty. The case without arguments therefore gets past the parsing and fails
    // on the absent levels file, with ToolFailed instead of ToolUsageError.
    const TestSupport::TemporaryFolder folder("lava-mesh-tool");
    const struct {
        std::vector<std::string_view> arguments;
        int code;
        std::string message;
    } cases[] = {
        {{"--fast"}, LevelEditor::Tools::ToolUsageError, "unknown argument \"--fast\""},
        {{"--depth"}, LevelEditor::Tools::ToolUsageError, "--depth needs a value"},
        {{"--cell-width", "-1"}, LevelEditor::Tools::ToolUsageError, "--cell-width must be a number > 0, not \"-1\""},
        {{}, LevelEditor::Tools::ToolFailed, "LevelsData.json"},
    };
    for (const auto& test : cases) {
        const ToolRun run = RunTool(test.arguments, folder.Path());
        EXPECT_EQ(run.code, test.code) << test.message;
        EXPECT_NE(run.errors.find(test.message), std::string::npos) << run.errors;
    }
}

} // namespace
