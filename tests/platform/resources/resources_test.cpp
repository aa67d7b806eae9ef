/*
 * Exercises resource lookup against a throw-away assets folder: logical paths are mapped to files,
 * loaded as JSON documents, cached, listed and, when they lead outside the folder, refused. The
 * fixture writes the files before it constructs Resources, then registers the JSON loader and maps
 * "Hats" to "hats". Error texts are compared closely, because they must name both the logical path
 * and the file tried.
 */
#include "platform/resources/resources.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/resources/json_document.h"
#include "support/log_recorder.h"
#include "temporary_assets.h"

namespace {

using namespace Platform;
namespace fs = std::filesystem;

// Turns an exception into its text so that a test can compare the whole message. A call that does
// not throw yields "(no error)", which then fails the comparison instead of passing unnoticed.
std::string MessageOf(const auto& action) {
    try {
        action();
    } catch (const std::exception& error) { return error.what(); }
    return "(no error)";
}

class ResourcesInFolder : public ::testing::Test {
protected:
    // MakeFolder writes through `assets`, so `assets` must stay declared before `resources`:
    // members are initialised in declaration order, whatever the initialiser list says.
    ResourcesInFolder() : resources(MakeFolder()) {
        RegisterJsonDocumentLoader(resources);
        resources.MapFolder("Hats", "hats");
    }

    fs::path MakeFolder() {
        assets.Write("hats/LowPoly/Cap.json", R"({"name": "Cap"})");
        assets.Write("hats/LowPoly/Crown.json", R"({"name": "Crown"})");
        // Written after Cap and Crown, so a listing in order of creation would not pass for a
        // sorted one.
        assets.Write("hats/LowPoly/Bowler.json", R"({"name": "Bowler"})");
        assets.Write("hats/LowPoly/readme.txt", "not a resource");
        assets.Write("hats/LowPoly/Nested/Deep.json", "{}");
        assets.Write("hats/LowPoly/Broken.json", "{\"name\": ");
        assets.Write("Meshes/lava_mesh_2.json", "[1, 2, 3]");
        return assets.Assets();
    }

    TestSupport::TemporaryAssets assets;
    Resources resources;
};

TEST_F(ResourcesInFolder, LoadsByLogicalPathThroughMappedFoldersAndCaches) {
    auto cap = resources.Load<JsonDocument>("Hats/LowPoly/Cap");
    EXPECT_EQ(cap->value.at("name"), "Cap");
    // The loader reports the resolved path, so the expected one is made canonical too; a temporary
    // folder may itself be reached through a link.
    EXPECT_EQ(cap->file, fs::canonical(assets.Assets()) / "hats/LowPoly/Cap.json");
    EXPECT_EQ(resources.Load<JsonDocument>("Hats/LowPoly/Cap"), cap); // the cached one
    EXPECT_EQ(resources.Load<JsonDocument>("Meshes/lava_mesh_2")->value.size(),
              3u); // unmapped: as it is

    resources.ClearCache();
    // A different result for the same path shows that the equality above came from the cache and
    // not from comparing contents.
    EXPECT_NE(resources.Load<JsonDocument>("Hats/LowPoly/Cap"), cap);
    EXPECT_TRUE(resources.Exists<JsonDocument>("Hats/LowPoly/Crown"));
    EXPECT_FALSE(resources.Exists<JsonDocument>("Hats/LowPoly/Fez"));
}

TEST_F(ResourcesInFolder, ListsTheResourcesOfAFolderSortedByName) {
    // Names come back as logical paths without extension. The text file and the nested Deep.json
    // are left out, while Broken is listed, since listing does not parse the files.
    EXPECT_EQ(resources.List<JsonDocument>("Hats/LowPoly"),
              (std::vector<std::string>{"Hats/LowPoly/Bowler", "Hats/LowPoly/Broken", "Hats/LowPoly/Cap",
                                        "Hats/LowPoly/Crown"}));
    EXPECT_EQ(MessageOf([&] { resources.List<JsonDocument>("Hats/HiPoly"); }),
              "Resource folder \"Hats/HiPoly\" not found: tried " +
                  (fs::canonical(assets.Assets()) / "hats/HiPoly").string() + ".");
}

TEST_F(ResourcesInFolder, ErrorsNameTheLogicalPathAndTheFileTried) {
    fs::path root = fs::canonical(assets.Assets());
    EXPECT_EQ(MessageOf([&] { resources.Load<JsonDocument>("Hats/LowPoly/Fez"); }),
              "Resource \"Hats/LowPoly/Fez\" (JSON document) not found: tried " +
                  (root / "hats/LowPoly/Fez.json").string() + ".");

    // Only the start of the message is compared, as the parser's own detail follows it.
    std::string broken = MessageOf([&] { resources.Load<JsonDocument>("Hats/LowPoly/Broken"); });
    EXPECT_TRUE(broken.starts_with("Can't load JSON document \"Hats/LowPoly/Broken\": " +
                                   (root / "hats/LowPoly/Broken.json").string() + ": not valid JSON"))
        << broken;
    EXPECT_THROW(resources.Load<int>("Hats/LowPoly/Cap"), std::logic_error); // no loader for int
}

TEST_F(ResourcesInFolder, PathsThatLeaveTheAssetsFolderAreRefused) {
    assets.WriteOutside("secret.json", "{}");
    // The link targets really exist, so the refusals below can't be mistaken for files not found.
    assets.WriteOutside("hats/Stolen.json", "{}");
    fs::create_symlink(assets.Outside() / "secret.json", assets.Assets() / "hats/LowPoly/Leak.json");
    fs::create_symlink(assets.Outside() / "hats", assets.Assets() / "hats/Linked");
    fs::create_symlink(assets.Assets() / "hats/LowPoly/Cap.json",
                       assets.Assets() / "hats/LowPoly/Alias.json");

    // Covers parent steps, an absolute path, an empty path, empty and dot segments, backslashes, a
    // drive letter, a linked file and a linked folder.
    const char* refused[] = {"../outside/secret",  "Hats/../../outside/secret",
                             "/etc/passwd",        "",
                             "Hats//Cap",          "Hats/./Cap",
                             "Hats\\LowPoly\\Cap", "C:/Windows/win",
                             "Hats/LowPoly/Leak",  "Hats/Linked/Stolen"};
    for (const char* path : refused) {
        std::string message = MessageOf([&] { resources.Load<JsonDocument>(path); });
        EXPECT_TRUE(message.starts_with("Resource path \"" + std::string(path) + "\" is refused") ||
                    message.starts_with("Resource \"" + std::string(path) + "\" is refused"))
            << path << ": " << message;
    }
    EXPECT_THROW(resources.List<JsonDocument>("Hats/Linked"), ResourceError);
    // A mapping is checked when it is made, before any load goes through it.
    EXPECT_THROW(resources.MapFolder("Outside", "../outside"), ResourceError);

    // A link that stays inside is fine; one that leaves is left out of listings, with a warning.
    EXPECT_EQ(resources.Load<JsonDocument>("Hats/LowPoly/Alias")->value.at("name"), "Cap");
    // Starts recording just before the listing, so the single warning expected below belongs to
    // that call.
    TestSupport::LogRecorder log;
    std::vector<std::string> listed = resources.List<JsonDocument>("Hats/LowPoly");
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "Hats/LowPoly/Leak"), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "Hats/LowPoly/Alias"), 1);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_TRUE(log.Warnings()[0].starts_with("Resource \"Hats/LowPoly/Leak\" left out"))
        << log.Warnings()[0];
}

TEST(Resources, MissingAssetsFolderAndDoubleLoadersAreRefused) {
    EXPECT_THROW(Resources("/nonexistent/runner/assets"), ResourceError);
    Resources resources(TestSupport::RunnerAssetsFolder());
    RegisterJsonDocumentLoader(resources);
    EXPECT_THROW(RegisterJsonDocumentLoader(resources), std::logic_error);
}

} // namespace
