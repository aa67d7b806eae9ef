/*
 * Adds to an ordered and a hashed map through SafeAdd and checks that a key already present keeps
 * its first value.
 */
#include "framework/values/dictionary_extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

namespace {

using Tavix::Extensions::DictionaryExtensions::SafeAdd;

TEST(DictionaryExtensions, SafeAddKeepsThePresentValue) {
    std::map<std::string, int> ordered;
    SafeAdd(ordered, "a", 1);
    SafeAdd(ordered, "a", 2);
    EXPECT_EQ(ordered.at("a"), 1);

    std::unordered_map<int, std::string> hashed;
    SafeAdd(hashed, 3, "first");
    SafeAdd(hashed, 3, "second");
    SafeAdd(hashed, 4, "other");
    EXPECT_EQ(hashed.at(3), "first");
    // Three adds with two distinct keys leave two entries.
    EXPECT_EQ(hashed.size(), 2u);
}

} // namespace
