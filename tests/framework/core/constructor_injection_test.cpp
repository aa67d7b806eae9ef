/*
 * Checks how the container makes an object through its constructor: it picks the one usable public
 * constructor, resolves each parameter from its bindings and passes references along. Each test
 * binds small types in a fresh container, asks for an instance and compares addresses, values or
 * construction order. Classes the container can't make go through a table that pairs each one with
 * its exact error text.
 */
#include "framework/core/constructor_injection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "container_fixtures.h"
#include "framework/core/di_container.h"

namespace {

using Tavix::Dependency::DIContainer;
using namespace Fixtures;

// Each tag gives a separate type with its own binding. The constructor writes the tag down, so the
// journal shows the order of construction.
template <int Tag>
struct Logged {
    explicit Logged(Journal& journal) { journal.entries.push_back("Logged" + std::to_string(Tag)); }
};

// The parameters come in the order 3, 1, 2, while the test binds 1, 2, 3. An order of 3, 1, 2 in
// the journal therefore follows the signature and not the bindings.
struct ThreeParameters {
    ThreeParameters(Logged<3>& third, const Logged<1>& first, Logged<2>& second)
        : third(third), first(first), second(second) {}
    Logged<3>& third;
    const Logged<1>& first;
    Logged<2>& second;
};

TEST(ConstructorInjection, ResolvesEachParameterByItsDeclaredTypeInDeclarationOrder) {
    Journal journal;
    DIContainer container;
    container.BindInstance(journal);
    container.Bind<Logged<1>>();
    container.Bind<Logged<2>>();
    container.Bind<Logged<3>>();
    container.Bind<ThreeParameters>();

    ThreeParameters& made = container.GetInstance<ThreeParameters>();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Logged3", "Logged1", "Logged2"}));
    // Equal addresses show that a plain Bind shares one instance between the constructor's
    // argument and later requests.
    EXPECT_EQ(&made.first, &container.GetInstance<Logged<1>>());
    EXPECT_EQ(&made.second, &container.GetInstance<Logged<2>>());
    EXPECT_EQ(&made.third, &container.GetInstance<Logged<3>>());
}

template <int Tag>
struct Part {};

struct TwelveParameters {
    TwelveParameters(Part<0>&, Part<1>&, Part<2>&, Part<3>&, Part<4>&, Part<5>&, Part<6>&, Part<7>&, Part<8>&,
                     Part<9>&, Part<10>&, const Part<11>& last)
        : last(last) {}
    const Part<11>& last;
};

// The fold makes one Bind call per tag, so a sequence of 0 to 11 binds Part<0> up to Part<11>.
template <int... Tags>
void BindParts(DIContainer& container, std::integer_sequence<int, Tags...>) {
    (container.Bind<Part<Tags>>(), ...);
}

TEST(ConstructorInjection, SupportsTwelveParameters) {
    DIContainer container;
    BindParts(container, std::make_integer_sequence<int, 12>{});
    container.Bind<TwelveParameters>();
    EXPECT_EQ(&container.GetInstance<TwelveParameters>().last, &container.GetInstance<Part<11>>());
}

// A model without a constructor of its own: value-initialised, never field by field.
struct PlainModel {
    int level = 3;
    float speed = 1.5F;
};

// Its implicit copy and move constructors are not candidates besides the default one.
class DefaultOnly {
public:
    int value = 9;
};

// Nothing is bound for int or float, so 3 and 9 must come from the member initialisers.
TEST(ConstructorInjection, ClassesWithoutDeclaredConstructorsAreValueInitialised) {
    DIContainer container;
    container.Bind<PlainModel>();
    container.Bind<DefaultOnly>();
    EXPECT_EQ(container.GetInstance<PlainModel>().level, 3);
    EXPECT_EQ(container.GetInstance<DefaultOnly>().value, 9);
}

// Both constructors could be used on their own. Together they are refused, and the message lists
// their parameter counts, 0 and 1.
struct TwoConstructors {
    TwoConstructors() = default;
    explicit TwoConstructors(Alpha&) {}
};
// Two constructors with one parameter each can't be told apart by count, so the message treats
// them like having none.
struct SameArityTwice {
    explicit SameArityTwice(Alpha&) {}
    explicit SameArityTwice(Beta&) {}
};
struct ByValue {
    explicit ByValue(Alpha) {}
};
struct ByRvalue {
    explicit ByRvalue(Alpha&&) {}
};
struct ByPointer {
    explicit ByPointer(Alpha*) {}
};
class PrivateOnly {
    PrivateOnly() = default;

public:
    static PrivateOnly Make() { return {}; }
};
struct Abstract {
    virtual ~Abstract() = default;
    virtual void Run() = 0;
};

template <class T>
void BindAndMake(DIContainer& container) {
    container.Bind<T>();
    container.GetInstance<T>();
}

struct RefusedCase {
    const char* name;
    std::function<void(DIContainer&)> bindAndMake;
    std::string message;
};

// Holds the wording common to the constructor refusals, so a case gives only the type name and the
// closing reason.
std::string RefusedBecause(const std::string& type, const std::string& reason) {
    return "Can't construct " + type +
           ": it needs exactly one public constructor whose parameters are all references (T& or "
           "const T&), at most 20 of them, " +
           reason;
}

TEST(ConstructorInjection, ClassWithoutExactlyOneUsableConstructorBindsButCannotBeMade) {
    const std::string none = "and it has none (or several taking the same number of parameters).";
    const std::vector<RefusedCase> cases = {
        {"two constructors", BindAndMake<TwoConstructors>,
         RefusedBecause("TwoConstructors", "but it has several (taking 0, 1 parameters).")},
        {"same arity twice", BindAndMake<SameArityTwice>, RefusedBecause("SameArityTwice", none)},
        {"by value", BindAndMake<ByValue>, RefusedBecause("ByValue", none)},
        {"rvalue reference", BindAndMake<ByRvalue>, RefusedBecause("ByRvalue", none)},
        {"pointer", BindAndMake<ByPointer>, RefusedBecause("ByPointer", none)},
        {"private", BindAndMake<PrivateOnly>, RefusedBecause("PrivateOnly", none)},
        {"abstract", BindAndMake<Abstract>,
         "Can't construct Abstract: it is abstract. Bind it to an implementation with Bind<T, TImpl>()."},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.name);
        DIContainer container;
        // With Alpha and Beta bound, a refusal comes from the shape of the constructor and not
        // from a missing binding.
        container.Bind<Alpha>();
        container.Bind<Beta>();
        EXPECT_EQ(ErrorOf([&] { refused.bindAndMake(container); }), refused.message);
    }
}

// Alpha is bound and Unbound is not, so the error has to name the second parameter's type and not
// NeedsMissing itself.
struct NeedsMissing {
    NeedsMissing(Alpha&, Unbound&) {}
};

TEST(ConstructorInjection, MissingParameterBindingNamesTheParameterType) {
    DIContainer container;
    container.Bind<Alpha>();
    container.Bind<NeedsMissing>();
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<NeedsMissing>(); }), "No bindings for Fixtures.Unbound");
}

} // namespace
