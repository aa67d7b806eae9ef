/*
 * Tests Callback as a comparable value: two callbacks are equal when they reach the same target,
 * however they were made. Targets are object and method pairs, methods bound at compile time, free
 * functions and owned function objects. The fixture types are shaped to make address adjustment
 * and virtual dispatch matter. The later tests cover calling, the release of captured state and
 * the empty callback.
 */
#include "framework/core/callback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Tavix::Signals::BindMethod;
using Tavix::Signals::Callback;
using Tavix::Signals::EmptyCallbackError;

namespace {

struct Base {
    virtual ~Base() = default;
    void Tick() { ++ticks; }
    // Does the same as Tick on purpose: the two must compare as different methods even though
    // their effect is equal.
    void Tock() { ++ticks; }
    void Peek() const {}
    virtual void Hook() {}
    int ticks = 0;
};

struct Other {
    virtual ~Other() = default;
    void Ring() {}
};

// Base is not the first subobject, so binding through Derived* must adjust the address.
struct Derived : Other, Base {
    void Hook() override { ++hooks; }
    int hooks = 0;
};

void FreeA() {}
void FreeB() {}

} // namespace

TEST(Callback, IdentityFollowsObjectAndMethod) {
    Derived derived;
    Base base;
    auto lambda = [] {};
    // Converted once and kept, because equality of function objects follows the stored object. A
    // copy of this callback equals it, while two separate conversions of the same lambda do not.
    Callback<> lambdaCallback = lambda;
    const Derived& constDerived = derived;

    struct Case {
        const char* name;
        Callback<> left;
        Callback<> right;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same method of the same object, made twice", {&base, &Base::Tick}, {&base, &Base::Tick}, true},
        {"another method of the same object", {&base, &Base::Tick}, {&base, &Base::Tock}, false},
        {"the same method of another object", {&base, &Base::Tick}, {&derived, &Base::Tick}, false},
        {"through a derived and a base pointer", {&derived, &Base::Tick}, {static_cast<Base*>(&derived), &Base::Tick}, true},
        {"a const method through a const and a mutable pointer", {&constDerived, &Base::Peek}, {&derived, &Base::Peek}, true},
        {"the same virtual method", {&derived, &Base::Hook}, {static_cast<Base*>(&derived), &Base::Hook}, true},
        {"a method bound at compile time and at run time", BindMethod<&Base::Tick>(&derived), {&derived, &Base::Tick}, true},
        {"a method bound at compile time to two objects", BindMethod<&Base::Tick>(&derived), BindMethod<&Base::Tick>(&base), false},
        {"the same function", FreeA, &FreeA, true},
        {"two functions", FreeA, FreeB, false},
        {"a lambda callback and its copy", lambdaCallback, Callback<>(lambdaCallback), true},
        {"two callbacks made from one lambda", lambda, lambda, false},
        {"two empty callbacks", {}, {}, true},
        {"an empty and a bound callback", {}, {&base, &Base::Tick}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.name;
}

TEST(Callback, CallsTheBoundTarget) {
    Derived derived;
    // Base sits behind Other inside Derived, so the call reaches the right ticks only if the
    // pointer was adjusted when binding.
    Callback<>{&derived, &Base::Tick}();
    BindMethod<&Base::Tick>(&derived)();
    Callback<>{static_cast<Base*>(&derived), &Base::Hook}();
    BindMethod<&Base::Hook>(static_cast<Base*>(&derived))();
    EXPECT_EQ(derived.ticks, 2);
    EXPECT_EQ(derived.hooks, 2) << "a virtual method is dispatched to the override";

    std::vector<int> received;
    struct Sink {
        std::vector<int>* received;
        void ByValue(int value) { received->push_back(value); }
        // Scales its input by 10 so that the received values show which target ran: 1 by value, 20
        // and 40 through here, 300 from the lambda.
        void ByReference(const int& value) { received->push_back(value * 10); }
    } sink{&received};
    Callback<int>{&sink, &Sink::ByValue}(1);
    Callback<int>{&sink, &Sink::ByReference}(2);
    Callback<int>{[&received](int value) { received.push_back(value * 100); }}(3);
    Callback<int> deduced = BindMethod<&Sink::ByReference>(&sink);
    deduced(4);
    EXPECT_EQ(received, (std::vector<int>{1, 20, 300, 40}));
}

TEST(Callback, OwnsItsFunctionObject) {
    auto state = std::make_shared<int>(0);
    {
        Callback<> original = [state] { ++*state; };
        Callback<> copy = original;
        Callback<> moved = std::move(original);
        EXPECT_FALSE(original);
        EXPECT_EQ(moved, copy);
        copy();
        moved();
        EXPECT_EQ(*state, 2);
        copy = Callback<>{};
        // The count is 2 for the local `state` plus the capture that `moved` keeps alive; clearing
        // `copy` must not destroy the shared function object.
        EXPECT_EQ(state.use_count(), 2) << "only `moved` still holds the capture";
        // Assigning an empty callback must release the old target as well, which leaves `state` as
        // the sole holder.
        moved = copy;
    }
    EXPECT_EQ(state.use_count(), 1) << "every copy released its capture";
}

TEST(Callback, CallingAnEmptyCallbackThrows) {
    Callback<int> empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty(1), EmptyCallbackError);
}
