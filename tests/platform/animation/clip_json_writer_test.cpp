// Clips written back in the grammar the animation assets read, and the layout of library files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "animation_test_data.h"
#include "platform/animation/clip_json_writer.h"
#include "platform/animation/pose.h"
#include "support/engine_fixture.h"

namespace {

using namespace Platform;

// Binary mode stops line endings from being translated, so the comparison sees the exact bytes of
// the file.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(ClipJsonWriterTest, TheShippedLibrariesKeepTheirTextWhenWrittenAgain) {
    for (const char* library : {"motions/Ragdoll.json", "clips/StickFigure.json"}) {
        const std::string text = ReadText(TestSupport::AssetsFolder() / "animations" / library);
        // The ordered variant keeps the keys as they stand in the file. Plain nlohmann::json sorts
        // them, and the text would then differ.
        EXPECT_EQ(ClipLibraryText(nlohmann::ordered_json::parse(text)), text) << library;
    }
}

// Supplies a small clip that uses joint keys, root offset, root rotation and events, so a round
// trip touches each of these parts.
class ClipRoundTripTest : public ::testing::Test {
protected:
    AnimationAssets assets = AnimationTestData::MakeAssets();
    // Refers into assets, so it must be declared after it: members are initialised in the order of
    // their declaration.
    const Rig& rig = *assets.FindRig("Test");

    AnimationClip MakeClip() const {
        AnimationClip clip;
        clip.name = "Tumble";
        clip.length = 0.5f;
        clip.interpolation = ClipInterpolation::Linear;
        // Builds the quaternion from the same degrees that the key stores, so the two forms of one
        // rotation cannot disagree.
        const auto key = [](float time, Vector3 degrees) { return AnimationClip::Key{time, degrees, Quaternion::Euler(degrees)}; };
        clip.joints.push_back({1, {key(0.0f, {0, 0, 0}), key(0.1f, {-35.5f, 12.25f, 170.0f}), key(0.5f, {89.9f, -10, 3})}});
        clip.rootOffset = {{0.0f, {0, 0, 0}, {}}, {0.1f, {0.01f, 0.2f, 0.6f}, {}}, {0.5f, {0.1f, -0.43f, 2.5f}, {}}};
        clip.rootRotation = {key(0.0f, {-35, 0, 0}), key(0.1f, {-80, 170, -10}), key(0.5f, {-64, 5, 9})};
        // Event times are fractions of the clip's length, not seconds: 0.3 in this clip of 0.5
        // seconds means 0.15 seconds.
        clip.events = AnimationEventTrack({{0.3f, "OnFalling"}, {0.9f, "OnFallingCompleted"}});
        return clip;
    }
};

TEST_F(ClipRoundTripTest, AWrittenClipReadsBackAsTheSameMotion) {
    const AnimationClip written = MakeClip();
    const nlohmann::ordered_json json = ClipToJson(written, rig);
    // Going through dumped text, not the JSON object itself, brings the loss from written decimals
    // into the test. That is why the checks below allow small differences.
    const auto read = ClipLibrary::ClipFromJson(JsonCursor(nlohmann::json::parse(json.dump()), "Tumble.json"), rig);

    EXPECT_EQ(read->name, "Tumble");
    EXPECT_FLOAT_EQ(read->length, 0.5f);
    EXPECT_EQ(read->interpolation, ClipInterpolation::Linear);
    Pose expected(rig.JointCount());
    Pose actual(rig.JointCount());
    // 0, 0.1 and 0.5 fall on keys, while 0.05 and 0.27 fall between them and so test the
    // interpolation as well.
    for (float time : {0.0f, 0.05f, 0.1f, 0.27f, 0.5f}) {
        written.Sample(time, expected);
        read->Sample(time, actual);
        EXPECT_LT(Quaternion::Angle(actual.joints[1], expected.joints[1]), 0.01f) << time;
        EXPECT_LT(Quaternion::Angle(actual.rootRotation, expected.rootRotation), 0.01f) << time;
        EXPECT_LT(Vector3::Distance(actual.rootOffset, expected.rootOffset), 1e-4f) << time;
    }
    // The count is asserted first because the lines below index both events.
    ASSERT_EQ(read->events.Events().size(), 2u);
    EXPECT_EQ(read->events.Events()[0].handler, "OnFalling");
    EXPECT_NEAR(read->events.Events()[0].normalizedTime, 0.3f, 1e-4f);
    EXPECT_NEAR(read->events.Events()[1].normalizedTime, 0.9f, 1e-4f);
}

TEST_F(ClipRoundTripTest, KeysThatTheDecimalsCannotTellApartAreRefused) {
    AnimationClip clip = MakeClip();
    clip.rootOffset.insert(clip.rootOffset.begin() + 1, {0.10001f, {0, 0, 0}, {}});
    EXPECT_THROW(ClipToJson(clip, rig), std::invalid_argument);
}

} // namespace
