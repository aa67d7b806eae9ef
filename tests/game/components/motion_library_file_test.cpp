// Recorded motions written into motion library files: in place of their namesake or after the
// others, the previous file kept, and files that are not libraries of the rig left alone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/components/authoring_file_name.h"
#include "game/components/motion_library_file.h"
#include "platform/animation/json_cursor.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Game::Components::MotionFileError;
using Game::Components::MotionLibraryFile;
using Game::Components::WriteMotion;

// Read in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string, not a failure.
std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

class MotionLibraryFileTest : public ::testing::Test {
protected:
    // A rig of one joint is enough here; its name, Stick, is what a library file must carry to be
    // accepted.
    std::shared_ptr<const Platform::Rig> rig = Platform::Rig::FromJson(
        Platform::JsonCursor(nlohmann::json::parse(R"({"joints": [{"name": "Pelvis", "position": [0, 0.5, 0]}]})"),
                             "Stick.json"),
        "Stick");
    // Declared before `file`, whose initialiser uses its path.
    TestSupport::TemporaryFolder folder{"motion-library"};
    fs::path file = MotionLibraryFile(folder.Path(), "Flights");

    // The root moves from 0 to `distance` along z, and Read gets the same number back as the
    // clip's displacement, so it serves to tell one version of a motion from another.
    Platform::AnimationClip Motion(std::string name, float distance) const {
        Platform::AnimationClip motion;
        motion.name = std::move(name);
        motion.length = 1.0f;
        motion.interpolation = Platform::ClipInterpolation::Linear;
        motion.rootOffset = {{0.0f, {0, 0, 0}, {}}, {1.0f, {0, 0, distance}, {}}};
        return motion;
    }
    std::vector<std::pair<std::string, float>> Read() const {
        const auto json = Platform::JsonCursor::ReadFile(file);
        const auto library = Platform::ClipLibrary::FromJson(Platform::JsonCursor(json, file.string()), "Flights", rig);
        std::vector<std::pair<std::string, float>> motions;
        for (const auto& clip : library->Clips()) motions.emplace_back(clip->name, clip->RootDisplacement().z);
        return motions;
    }
};

TEST_F(MotionLibraryFileTest, AMotionTakesItsNamesakesPlaceOrComesAfterTheOthers) {
    EXPECT_EQ(file, folder / "animations" / "motions" / "Flights.json");
    // No library exists yet, so this write has to create it.
    WriteMotion(file, rig, Motion("Flight_1", 2.0f));
    WriteMotion(file, rig, Motion("Flight_2", 3.0f));
    // Taken when the library holds two motions: the third write must leave exactly this text in
    // the .bak file, and keep Flight_1 in first place with 2.5 instead of 2.0.
    const std::string before = ReadText(file);
    WriteMotion(file, rig, Motion("Flight_1", 2.5f));
    EXPECT_EQ(Read(), (std::vector<std::pair<std::string, float>>{{"Flight_1", 2.5f}, {"Flight_2", 3.0f}}));
    EXPECT_EQ(ReadText(fs::path(file.string() + ".bak")), before) << "the previous file is kept";
    EXPECT_FALSE(fs::exists(file.string() + ".partial"));
}

TEST_F(MotionLibraryFileTest, AFileThatIsNotALibraryOfTheRigIsLeftAsItWas) {
    // In turn: another rig's library, text that does not parse, a library without clips, and JSON
    // that is not an object.
    for (const char* text : {"{\"rig\": \"Other\", \"clips\": []}", "not json", "{\"rig\": \"Stick\"}", "[1, 2]"}) {
        folder.Write("animations/motions/Flights.json", text);
        try {
            WriteMotion(file, rig, Motion("Flight_1", 2.0f));
            ADD_FAILURE() << "written over: " << text;
        } catch (const MotionFileError& refused) {
            EXPECT_NE(std::string(refused.what()).find(file.string()), std::string::npos) << refused.what();
        }
        // Compared after the refusal, so a write that failed halfway would show as changed text.
        EXPECT_EQ(ReadText(file), text);
    }
}

TEST(MotionLibraryNameTest, NamesThatWouldLeaveTheFolderAreRefused) {
    // Both kinds of slash, the dot names, the empty name and two dots inside a name must all be
    // turned down.
    for (const char* name : {"../Ragdoll", "motions/Ragdoll", "a\\b", "..", ".", "", "Rag..doll"}) {
        try {
            MotionLibraryFile("/assets", name);
            ADD_FAILURE() << '"' << name << "\" was accepted";
        } catch (const std::invalid_argument& refused) {
            EXPECT_NE(std::string(refused.what()).find("not a plain file name"), std::string::npos) << name;
        }
    }
}

} // namespace
