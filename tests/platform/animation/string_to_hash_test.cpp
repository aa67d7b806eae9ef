/*
 * Checks the name hash against known FNV-1a values, at compile time, through the animator and for
 * collisions among a list of names.
 */
#include "platform/animation/string_to_hash.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/animation/animator.h"

namespace Platform {
namespace {

TEST(StringToHash, IsThirtyTwoBitFnv1aReadAsSigned) {
    struct Case {
        const char* name;
        std::uint32_t expected;
    };
    // Published FNV-1a test vectors.
    const Case cases[] = {{"", 0x811c9dc5u}, {"a", 0xe40c292cu}, {"foobar", 0xbf9cf968u}};
    // The expected values all have the top bit set, so the cast makes them negative and the
    // comparison covers the signed reading.
    for (const Case& c : cases) EXPECT_EQ(StringToHash(c.name), static_cast<std::int32_t>(c.expected)) << c.name;
}

TEST(StringToHash, IsAConstantExpressionAndTheAnimatorUsesIt) {
    constexpr std::int32_t run = StringToHash("Run");
    // Fails to compile if the hash can no longer be evaluated at compile time.
    static_assert(run == StringToHash("Run"));
    EXPECT_EQ(Animator::StringToHash("Run"), run);
    EXPECT_NE(StringToHash("run"), run);
}

TEST(StringToHash, GivesTheGameNamesDistinctIds) {
    const char* names[] = {"Run",  "Attack", "Victory", "Restart", "Punch_Left", "Punch_Right", "Hurt",      "Fall",
                           "Fatality", "Kick", "Push", "Pulse", "FlyingStart", "ChestOpen", "ChestDamage", "IsDead"};
    std::set<std::int32_t> ids;
    for (const char* name : names) ids.insert(StringToHash(name));
    // The set drops repeated ids, so a single collision makes it smaller than the list.
    EXPECT_EQ(ids.size(), std::size(names));
}

} // namespace
} // namespace Platform
