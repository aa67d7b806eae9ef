/*
 * Exercises the vector helpers for looped, clamped and seeded access, end operations, text output
 * and disposal. Picking or clamping in an empty list throws, while the Safe forms return the
 * caller's fallback and also accept a null pointer; looped access, Pop and Shift give a default
 * value instead. Seeded operations give fixed results, so these are written out. The disposal
 * tests include elements that change the list while it is being walked.
 */
#include "framework/values/list_ext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace ListExt = Tavix::Basics::Extensions::ListExt;

TEST(ListExt, LoopedAccessWrapsBothWays) {
    const std::vector<std::string> abc = {"a", "b", "c"};
    struct Case {
        int index;
        const char* expected;
    };
    // Indices wrap modulo the length, also below zero: with three elements -4 + 6 = 2 gives c.
    // INT32_MIN wraps to 1 and gives b; negating it would overflow an int.
    for (const Case& c : {Case{0, "a"}, Case{4, "b"}, Case{-1, "c"}, Case{-3, "a"}, Case{-4, "c"},
                          Case{INT32_MIN, "b"}})
        EXPECT_EQ(ListExt::GetLooped(abc, c.index), c.expected) << c.index;
    EXPECT_EQ(ListExt::GetLooped(std::vector<std::string>{"a"}, -17), "a");
    EXPECT_EQ(ListExt::GetLooped(std::vector<std::string>{}, 2), "");
}

TEST(ListExt, SeededShuffleDependsOnlyOnSeedAndLength) {
    std::vector<std::string> letters = {"a", "b", "c", "d", "e"};
    EXPECT_EQ(&ListExt::Shuffle(letters, 1), &letters);
    EXPECT_EQ(letters, (std::vector<std::string>{"d", "c", "a", "e", "b"}));

    std::vector<int> numbers = {0, 1, 2, 3, 4};
    // The same positions as for the letters: d, c, a, e, b are elements 3, 2, 0, 4, 1.
    ListExt::Shuffle(numbers, 1);
    EXPECT_EQ(numbers, (std::vector<int>{3, 2, 0, 4, 1}));

    std::vector<int> unseeded = numbers;
    ListExt::Shuffle(unseeded);
    // Without a seed the order is not known, so sorting shows just that no element was lost or
    // doubled.
    std::sort(unseeded.begin(), unseeded.end());
    EXPECT_EQ(unseeded, (std::vector<int>{0, 1, 2, 3, 4}));

    for (std::vector<int> small : {std::vector<int>{}, std::vector<int>{7}})
        EXPECT_EQ(ListExt::Shuffle(small, 3), small);
}

TEST(ListExt, SeededPickRepeatsForTheSameSeedAndLength) {
    const std::vector<int> candidates = {10, 20, 30};
    // For three elements seed 0 picks index 2 and seed 1 picks index 1, whatever the elements are.
    EXPECT_EQ(ListExt::GetRandom(candidates, 0), 30);
    EXPECT_EQ(ListExt::GetRandom(candidates, 1), 20);
    EXPECT_EQ(ListExt::GetRandom(std::vector<int>{1, 2, 3}, 0), 3) << "position, not content";
    EXPECT_THROW(ListExt::GetRandom(std::vector<int>{}, 0), std::out_of_range);

    const std::vector<int>* none = nullptr;
    EXPECT_EQ(ListExt::SafeGetRandom(none, -1, 0), -1);
    EXPECT_EQ(ListExt::SafeGetRandom(std::vector<int>{}, -1, 0), -1);
    EXPECT_EQ(ListExt::SafeGetRandom(&candidates, -1, 0), 30);
}

TEST(ListExt, IndexedAccessAndItsSafeForms) {
    const std::vector<int> list = {5, 6, 7};
    const std::vector<int> empty;
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(ListExt::GetClamped(list, -2), 5);
    EXPECT_EQ(ListExt::GetClamped(list, 9), 7);
    EXPECT_THROW(ListExt::GetClamped(empty, 0), std::out_of_range);
    EXPECT_EQ(ListExt::SafeGet(list, 1, -1), 6);
    EXPECT_EQ(ListExt::SafeGet(list, 3, -1), -1);
    EXPECT_EQ(ListExt::SafeGet(list, -1, -1), -1);
    EXPECT_EQ(ListExt::SafeGet(none, 0, -1), -1);
    // An index out of range is clamped here, so the fallback is left for an empty or null list.
    EXPECT_EQ(ListExt::SafeGetClamped(empty, 0, -1), -1);
    EXPECT_EQ(ListExt::SafeGetClamped(&list, 8, -1), 7);
    EXPECT_EQ(ListExt::GetLastIndex(list), 2);
    EXPECT_EQ(ListExt::GetLastIndex(none), -1);
    EXPECT_TRUE(ListExt::IsNullOrEmpty(none));
    EXPECT_TRUE(ListExt::IsNullOrEmpty(empty));
    EXPECT_TRUE(ListExt::IsNotNullOrEmpty(&list));
}

TEST(ListExt, EndOperationsGiveDefaultsOnEmptyLists) {
    std::vector<int> list = {1, 2, 3, 4};
    ListExt::AddFirst(list, 0);
    // After AddFirst the list is 0 to 4. Pop takes 4 from the end, Shift takes 0 from the front,
    // and Extract at index 1 removes 2 from 1, 2, 3.
    EXPECT_EQ(ListExt::Pop(list), 4);
    EXPECT_EQ(ListExt::Shift(list), 0);
    EXPECT_EQ(ListExt::Extract(list, 1), 2);
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    EXPECT_THROW(ListExt::Extract(list, 2), std::out_of_range);

    std::vector<int> empty;
    EXPECT_EQ(ListExt::Pop(empty), 0);
    EXPECT_EQ(ListExt::Shift(empty), 0);
    EXPECT_TRUE(empty.empty());
}

TEST(ListExt, ElementsToStringNamesTheElementType) {
    EXPECT_EQ(ListExt::ElementsToString(std::vector<int>{1, 2, 3}), "List<int> : 1, 2, 3");
    EXPECT_EQ(ListExt::ElementsToString(std::vector<int>{}), "List<int> : ");
}

// Disposing removes the element from the list that holds it.
struct SelfRemoving {
    std::vector<std::shared_ptr<SelfRemoving>>* owner = nullptr;
    int disposals = 0;
    void Dispose() {
        ++disposals;
        // The list holds a shared pointer to this object, so the caller must keep another;
        // otherwise erasing would destroy the object during its own Dispose.
        std::erase_if(*owner, [this](const auto& element) { return element.get() == this; });
    }
};

TEST(ListExt, DisposingAListThatChangesMeanwhile) {
    std::vector<std::shared_ptr<SelfRemoving>> list;
    std::vector<std::shared_ptr<SelfRemoving>> kept;
    for (int i = 0; i < 3; ++i) {
        kept.push_back(std::make_shared<SelfRemoving>(SelfRemoving{&list}));
        list.push_back(kept.back());
    }
    ListExt::SafeDisposeAndClear(list);
    EXPECT_TRUE(list.empty());
    for (const auto& element : kept) EXPECT_EQ(element->disposals, 1);

    // Filled again with the same elements, whose counts already stand at 1.
    list = kept;
    // The first Dispose erases its element from the list; the plain form notices and throws before
    // reaching the second.
    EXPECT_THROW(ListExt::DisposeAndClear(list), std::logic_error);
    EXPECT_EQ(kept[0]->disposals, 2);
    EXPECT_EQ(kept[1]->disposals, 1) << "the walk stops at the change";
}

TEST(ListExt, DisposeAndClearDisposesInOrderAndSkipsNullHandles) {
    struct Recorder {
        std::vector<int>* log;
        int id;
        void Dispose() { log->push_back(id); }
    };
    // The entries outlive the disposed elements, which write here through a pointer.
    std::vector<int> log;
    std::vector<Recorder> values = {{&log, 1}, {&log, 2}};
    std::vector<std::unique_ptr<Recorder>> handles;
    handles.push_back(std::make_unique<Recorder>(Recorder{&log, 3}));
    handles.push_back(nullptr);
    ListExt::DisposeAndClear(values);
    ListExt::DisposeAndClear(handles);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(handles.empty());
}

} // namespace
