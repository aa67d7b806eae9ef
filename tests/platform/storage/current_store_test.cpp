/*
 * Makes two in-memory stores current in nested scopes and expects the end of each scope to bring
 * back what was current before it, down to none.
 */
#include "platform/storage/current_store.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Platform::CurrentKeyValueStore;
using Platform::KeyValueStore;

TEST(CurrentKeyValueStore, ScopesNestAndRestoreThePreviousStore) {
    EXPECT_THROW(CurrentKeyValueStore(), std::logic_error);
    KeyValueStore outer{std::filesystem::path(KeyValueStore::InMemory)};
    KeyValueStore inner{std::filesystem::path(KeyValueStore::InMemory)};
    {
        Platform::ScopedKeyValueStore useOuter(outer);
        {
            Platform::ScopedKeyValueStore useInner(inner);
            // Addresses are compared because two empty stores would look alike by content.
            EXPECT_EQ(&CurrentKeyValueStore(), &inner);
        }
        EXPECT_EQ(&CurrentKeyValueStore(), &outer);
    }
    EXPECT_FALSE(Platform::HasCurrentKeyValueStore());
}

} // namespace
