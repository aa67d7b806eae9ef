/*
 * Checks how a class declares its base with TAVIX_BASE and how descriptors use that. The static
 * assertions cover which classes need a declaration and which base is reported; the test at the
 * end walks the chain of ancestors and converts an object's address step by step.
 */
#include "framework/core/type_descriptor.h"

#include <gtest/gtest.h>

#include "container_fixtures.h"

namespace {

using namespace Tavix::Dependency;
using namespace Fixtures;

struct Declared : Controller<> {
    TAVIX_BASE(Declared, Controller<>)
};
struct Forgot : Controller<> {};
// Inherits the declaration made inside Declared, which names Declared and not this class, so it
// must not count.
struct ForgotBelowDeclared : Declared {};
struct Unrelated : Alpha {};

// A class that forgets its declaration must not pass on its parent's: binding it is refused.
static_assert(HasRequiredBaseDeclaration<Declared>);
static_assert(!HasRequiredBaseDeclaration<Forgot>);
static_assert(!HasRequiredBaseDeclaration<ForgotBelowDeclared>);
static_assert(HasRequiredBaseDeclaration<Unrelated>, "only opted-in bases require the declaration");
static_assert(HasRequiredBaseDeclaration<Controller<>> && HasRequiredBaseDeclaration<Controller<int>>);

static_assert(std::is_same_v<DeclaredBase<Declared>, Controller<>>);
static_assert(std::is_same_v<DeclaredBase<Controller<int>>, Controller<>>);
static_assert(std::is_void_v<DeclaredBase<Controller<>>>);
static_assert(std::is_void_v<DeclaredBase<Unrelated>>, "an undeclared base stays unknown");

// Padding comes first to move the Controller<int> part away from the start of the object; at equal
// addresses a ToBase that did nothing would pass.
struct Offset : Padding, Controller<int> {
    TAVIX_BASE(Offset, Controller<int>)
};

TEST(TypeDescriptor, ChainsDeclaredBasesAndConvertsAddressesAlongIt) {
    const TypeDescriptor& offset = DescriptorOf<Offset>;
    ASSERT_NE(offset.Ancestor(2), nullptr);
    EXPECT_EQ(offset.Ancestor(1)->Index(), std::type_index(typeid(Controller<int>)));
    EXPECT_EQ(offset.Ancestor(2)->Index(), std::type_index(typeid(Controller<>)));
    EXPECT_EQ(offset.Ancestor(3), nullptr);

    Offset object;
    void* asControllerOfInt = offset.ToBase(&object);
    EXPECT_EQ(asControllerOfInt, static_cast<void*>(static_cast<Controller<int>*>(&object)));
    EXPECT_NE(asControllerOfInt, static_cast<void*>(&object)) << "the fixture must offset the base";
    // Each step takes the address produced by the step before, because a void pointer carries no
    // type to correct it.
    EXPECT_EQ(offset.Ancestor(1)->ToBase(asControllerOfInt),
              static_cast<void*>(static_cast<Controller<>*>(&object)));
}

} // namespace
