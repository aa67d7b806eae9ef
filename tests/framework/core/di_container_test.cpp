/*
 * Checks what a DIContainer promises from binding to disposal, mostly by comparing object
 * addresses, counts of live objects and the text of errors. Each test builds its own containers,
 * binds recipes or existing objects, then asks for instances. Messages are compared word for word
 * through ErrorOf, so rewording one in the container breaks tests here. Binding has to come before
 * Initialize, which locks the container, while Dispose drops both bindings and owned objects.
 * Tests that count objects use different Counted numbers, which keeps their counts apart.
 */
#include "framework/core/di_container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "container_fixtures.h"
#include "support/log_recorder.h"

namespace {

using Tavix::Dependency::DIContainer;
using namespace Fixtures;

// The name labels failures through SCOPED_TRACE. The bind function must be repeatable, since it
// runs twice on one container and once on another.
struct BindAttempt {
    const char* name;
    std::function<void(DIContainer&)> bind;
};

// Bound by reference, so it has to outlive the containers that refer to it. Namespace scope gives
// it that lifetime and lets the lambdas below use it without a capture.
Alpha sharedAlpha;

// Every row registers Alpha except Bind<T, TImpl>(), which registers IService. The duplicate check
// below accepts just those two names, so a row for another type needs its message added there.
const std::vector<BindAttempt> everyBindForm = {
    {"Bind<T>()", [](DIContainer& c) { c.Bind<Alpha>(); }},
    {"Bind<T, TImpl>()", [](DIContainer& c) { c.Bind<IService, ServiceImpl>(); }},
    {"Bind<T>(factory)", [](DIContainer& c) { c.Bind<Alpha>([] { return Alpha{}; }); }},
    {"BindInstance(T&)", [](DIContainer& c) { c.BindInstance(sharedAlpha); }},
    {"BindInstance(shared_ptr)", [](DIContainer& c) { c.BindInstance(std::make_shared<Alpha>()); }},
    {"BindInstance(shared_ptr lvalue)",
     [](DIContainer& c) {
         // Naming the pointer makes the argument an lvalue, whereas the row above passes a
         // temporary. Both kinds of argument are therefore compiled and run.
         auto owner = std::make_shared<Alpha>();
         c.BindInstance(owner);
     }},
    {"BindUntypedInstance(T&)", [](DIContainer& c) { c.BindUntypedInstance(sharedAlpha); }},
};

TEST(DIContainerBinding, EveryFormFailsOnceLockedAndOnASecondBindingOfItsType) {
    for (const BindAttempt& attempt : everyBindForm) {
        SCOPED_TRACE(attempt.name);
        DIContainer twice;
        attempt.bind(twice);
        const std::string duplicate = ErrorOf([&] { attempt.bind(twice); });
        EXPECT_TRUE(duplicate == "Service with type Fixtures.Alpha is already binded." ||
                    duplicate == "Service with type Fixtures.IService is already binded.")
            << duplicate;

        // Starts from an empty container, so the error can come only from the lock and not from an
        // earlier binding of the same type.
        DIContainer locked;
        locked.Initialize();
        EXPECT_EQ(ErrorOf([&] { attempt.bind(locked); }),
                  "DIContainer is locked, you can't add new bindings.");
        EXPECT_FALSE(locked.HasBinding<Alpha>());
    }
}

TEST(DIContainerResolution, MissingBindingNamesTheRequestedType) {
    DIContainer container;
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Unbound>(); }), "No bindings for Fixtures.Unbound");
    // The request by runtime type must report the same text as the template form.
    EXPECT_EQ(ErrorOf([&] { container.GetInstance(typeid(Unbound)); }), "No bindings for Fixtures.Unbound");
}

// The address comparison for Beta is meaningful because objects handed out by reference stay alive
// in the container. The second one therefore cannot reuse the memory of the first.
TEST(DIContainerResolution, SingleRecipeIsSharedAndMultiplyMakesOneObjectPerRequest) {
    DIContainer container;
    container.Bind<Alpha>();
    container.Bind<Beta>().AsMultiply();
    EXPECT_EQ(&container.GetInstance<Alpha>(), &container.GetInstance<Alpha>());
    EXPECT_NE(&container.GetInstance<Beta>(), &container.GetInstance<Beta>());
}

TEST(DIContainerResolution, PerRequestObjectsBelongToWhoeverAskedForThem) {
    using Product = Counted<1>;
    DIContainer container;
    container.Bind<Product>().AsMultiply();

    // A count of 1 means the caller is the sole owner, so the reset that follows must destroy the
    // object at once.
    std::shared_ptr<Product> owned = container.GetSharedInstance<Product>();
    EXPECT_EQ(owned.use_count(), 1) << "the container must not keep a shared per-request object";
    owned.reset();
    EXPECT_EQ(Product::alive, 0);

    // A plain reference carries no ownership, so here the container has to keep the object itself.
    Product& byReference = container.GetInstance<Product>();
    static_cast<void>(byReference);
    EXPECT_EQ(Product::alive, 1) << "an object handed out by reference lives until Dispose";
    container.Dispose();
    EXPECT_EQ(Product::alive, 0);
}

// The object is declared before the container and is therefore destroyed after it, as an instance
// bound by reference requires.
TEST(DIContainerResolution, InstanceIsFoundByItsRuntimeTypeNotByTheStaticTypeOfTheCall) {
    ServiceImpl object;
    IService& asBase = object;
    DIContainer container;
    // The static type here is IService, yet the binding is filed under ServiceImpl. A request for
    // the interface must then fail, because no binding is made for the base.
    container.BindInstance(asBase);

    EXPECT_EQ(&container.GetInstance<ServiceImpl>(), &object);
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<IService>(); }), "No bindings for Fixtures.IService");
}

TEST(DIContainerResolution, ImplementationIsHandedOutAsTheServiceType) {
    DIContainer container;
    container.Bind<IService, ServiceImpl>();
    IService& service = container.GetInstance<IService>();
    EXPECT_EQ(service.Value(), 7);
    EXPECT_NE(dynamic_cast<ServiceImpl*>(&service), nullptr);
    // Only the service type becomes a key. The implementation cannot be requested under its own
    // name unless it is bound separately.
    EXPECT_FALSE(container.HasBinding<ServiceImpl>());
}

// The owned flag says whether the container should own what the factory returns. Both ownership
// checks in the loop are derived from it.
struct FactoryCase {
    const char* name;
    std::function<void(DIContainer&)> bind;
    bool owned;
};

TEST(DIContainerResolution, FactoryRecipesAcceptEveryFormOfResult) {
    // Static storage lets the captureless lambdas name this object and keeps it alive beyond each
    // container.
    static Alpha elsewhere;
    // The reference row spells out its return type because a lambda without one would deduce Alpha
    // and return a copy.
    const std::vector<FactoryCase> cases = {
        {"shared_ptr", [](DIContainer& c) { c.Bind<Alpha>([] { return std::make_shared<Alpha>(); }); }, true},
        {"unique_ptr", [](DIContainer& c) { c.Bind<Alpha>([] { return std::make_unique<Alpha>(); }); }, true},
        {"value", [](DIContainer& c) { c.Bind<Alpha>([] { return Alpha{}; }); }, true},
        {"reference", [](DIContainer& c) { c.Bind<Alpha>([]() -> Alpha& { return elsewhere; }); }, false},
        {"pointer", [](DIContainer& c) { c.Bind<Alpha>([] { return &elsewhere; }); }, false},
    };
    for (const FactoryCase& factory : cases) {
        SCOPED_TRACE(factory.name);
        DIContainer container;
        factory.bind(container);
        Alpha& made = container.GetInstance<Alpha>();
        EXPECT_EQ(&made, &container.GetInstance<Alpha>());
        // For the pointer row owned is false, so the address must equal that of elsewhere. For the
        // value row owned is true, so the container must hold a different object.
        EXPECT_EQ(&made == &elsewhere, !factory.owned);
        // A shared_ptr that owns nothing reports a use_count of 0. Objects living elsewhere must
        // come back that way, without any claim of ownership.
        EXPECT_EQ(container.GetSharedInstance<Alpha>().use_count() > 0, factory.owned);
    }
}

TEST(DIContainerResolution, FactoryThatMakesNothingFailsClearly) {
    DIContainer container;
    // The pointer is empty. The container must raise an error here, since GetInstance returns a
    // reference and has nothing to refer to.
    container.Bind<Alpha>([] { return std::shared_ptr<Alpha>(); });
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Alpha>(); }),
              "The recipe bound for Fixtures.Alpha returned no object.");
}

// Padding is the first base, so the Controller<int> part may start at a different address than the
// Leaf. Only Controller<int> is named in TAVIX_BASE, which leaves Padding undeclared.
struct Leaf : Padding, Controller<int> {
    TAVIX_BASE(Leaf, Controller<int>)
};

TEST(DIContainerResolution, RuntimeTypeRequestViewsTheObjectAsItsDeclaredBases) {
    DIContainer container;
    container.Bind<Leaf>();
    container.Bind<Alpha>();

    const auto leaf = container.GetInstance(typeid(Leaf));
    EXPECT_EQ(leaf.ServiceType(), std::type_index(typeid(Leaf)));
    Leaf* asLeaf = leaf.As<Leaf>();
    ASSERT_NE(asLeaf, nullptr);
    // The expected pointers come from static_cast, which applies the compiler's own base offsets.
    // A view that merely reused the Leaf address could fail this comparison.
    EXPECT_EQ(leaf.As<Controller<>>(), static_cast<Controller<>*>(asLeaf));
    EXPECT_EQ(leaf.As<Controller<int>>(), static_cast<Controller<int>*>(asLeaf));
    EXPECT_EQ(leaf.As<Padding>(), nullptr) << "undeclared bases are not seen";
    EXPECT_EQ(container.GetInstance(typeid(Alpha)).As<Controller<>>(), nullptr);
}

// Unique holders ----------------------------------------------------------------------------

TEST(DIContainerUniqueHolder, SecondHolderFailsUntilTheFirstReleasesTheSameObject) {
    DIContainer container;
    container.Bind<Alpha>().ForUniqueHolder();
    Alpha& first = container.GetInstance<Alpha>();
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Alpha>(); }), "Service type Fixtures.Alpha is locked.");
    // Release ends the hold but does not destroy the object, so the next request gets the same
    // address.
    container.ReleaseInstance(first);
    EXPECT_EQ(&container.GetInstance<Alpha>(), &first);
}

TEST(DIContainerUniqueHolder, ReleaseFindsTheBindingByObjectIdentityWhateverItsType) {
    DIContainer container;
    container.Bind<IService, ServiceImpl>().ForUniqueHolder();
    IService& held = container.GetInstance<IService>();
    ServiceImpl& asImplementation = dynamic_cast<ServiceImpl&>(held);
    // Refers to the Padding part of the same object, through a type unrelated to IService. Release
    // must recognise the whole object, as neither the static type nor the address need match what
    // was handed out.
    const Padding& asOtherBase = asImplementation;

    container.ReleaseInstance(asOtherBase);
    // This request takes the hold again, which gives the release through IService below something
    // to free.
    EXPECT_EQ(&container.GetInstance<IService>(), &held);
    container.ReleaseInstance(held);
    EXPECT_EQ(&container.GetInstance<IService>(), &held);
}

TEST(DIContainerUniqueHolder, ReleasingAnObjectThatIsNotHeldDoesNothing) {
    DIContainer container;
    container.Bind<Alpha>().ForUniqueHolder();
    Alpha& held = container.GetInstance<Alpha>();
    // Has the bound type but is a different object, so a release matched on type alone would
    // wrongly free the binding.
    Alpha stranger;
    container.ReleaseInstance(stranger);
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Alpha>(); }), "Service type Fixtures.Alpha is locked.");
    container.ReleaseInstance(held);
}

// Throws from its constructor while failuresLeft is above zero, using up one failure each time.
// The counter is static because the container makes the object and the test has no instance to
// configure.
struct Flaky {
    static inline int failuresLeft = 0;
    Flaky() {
        if (failuresLeft > 0) {
            --failuresLeft;
            throw std::runtime_error("Flaky failed to start");
        }
    }
};

// Its constructor argument has no binding, so resolving it fails before any object exists.
struct NeedsUnbound {
    explicit NeedsUnbound(Unbound&) {}
};

TEST(DIContainerUniqueHolder, FailedConstructionLeavesTheBindingFreeSoTheRealCauseIsReported) {
    DIContainer container;
    container.Bind<NeedsUnbound>().ForUniqueHolder();
    container.Bind<Flaky>().ForUniqueHolder();

    // The second pass matters: had the first failure kept the hold, the message would say the type
    // is locked instead of naming Unbound.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(ErrorOf([&] { container.GetInstance<NeedsUnbound>(); }),
                  "No bindings for Fixtures.Unbound");

    // With one failure left, the first request throws and brings the counter to 0. The second
    // succeeds and takes the hold, so the third finds the type locked.
    Flaky::failuresLeft = 1;
    EXPECT_THROW(container.GetSharedInstance<Flaky>(), std::runtime_error);
    EXPECT_NO_THROW(container.GetInstance<Flaky>());
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Flaky>(); }), "Service type Flaky is locked.");
}

// Life cycle -------------------------------------------------------------------------------

struct EagerProbe {
    // Writes to the journal on construction, so the entries show which probes were made and in
    // what order. The container supplies the journal from its own binding.
    explicit EagerProbe(Journal& journal) { journal.entries.push_back("EagerProbe"); }
};
struct LazyProbe {
    explicit LazyProbe(Journal& journal) { journal.entries.push_back("LazyProbe"); }
};

TEST(DIContainerLifeCycle, InitializeMakesNonLazyRecipesOnceAndLocks) {
    Journal journal;
    DIContainer container;
    container.BindInstance(journal);
    container.Bind<LazyProbe>();
    container.Bind<EagerProbe>().NonLazy();

    container.Initialize();
    // A repeated call must change nothing; a second EagerProbe entry would show that the recipe
    // ran again.
    container.Initialize();
    EXPECT_TRUE(container.IsInitialized());
    EXPECT_EQ(journal.entries, std::vector<std::string>{"EagerProbe"});
    // The lock stops new bindings but not requests, so a lazy recipe can still run for the first
    // time after Initialize.
    container.GetInstance<LazyProbe>();
    // The extra parentheses keep the comma between the two strings from splitting the macro
    // argument, as braces do not protect it.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"EagerProbe", "LazyProbe"}));
}

TEST(DIContainerLifeCycle, EagerCreationDoesNotTakeTheUniqueHolderLock) {
    DIContainer container;
    container.Bind<Alpha>().NonLazy().ForUniqueHolder();
    container.Initialize();
    // Initialize has already made the object, but nobody has asked for it yet. This first request
    // must succeed and only the next one may be refused.
    Alpha& first = container.GetInstance<Alpha>();
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Alpha>(); }), "Service type Fixtures.Alpha is locked.");
    container.ReleaseInstance(first);
}

// Destroyed while the object it was given must still be alive.
struct Dependent {
    explicit Dependent(Journal& journal, Counted<2>& perRequest)
        : _journal(journal), _perRequest(perRequest) {}
    // Reads the live count and writes to the journal during destruction, so it records whether the
    // product was still there at that moment.
    ~Dependent() {
        _journal.entries.push_back("Dependent gone, product alive: " + std::to_string(Counted<2>::alive));
    }
    Journal& _journal;
    Counted<2>& _perRequest;
};

TEST(DIContainerLifeCycle, InjectedObjectsOutliveTheObjectTheyWereGiven) {
    // Held outside the container so that the entries can be read after the container and its
    // objects are gone.
    auto journal = std::make_shared<Journal>();
    {
        DIContainer container;
        // The product is bound before its user, so destroying objects in binding order would log
        // 0. The expected 1 requires Dependent to go first.
        container.Bind<Counted<2>>().AsMultiply();
        container.Bind<Dependent>();
        container.Bind<Journal>([journal] { return journal; });
        container.GetInstance<Dependent>();
        EXPECT_EQ(Counted<2>::alive, 1) << "the per-request object injected by reference is kept";
        container.Dispose();
        EXPECT_FALSE(container.HasBinding<Dependent>());
    }
    EXPECT_EQ(Counted<2>::alive, 0);
    // A single entry also shows that leaving the scope after an explicit Dispose does not destroy
    // Dependent again.
    EXPECT_EQ(journal->entries, std::vector<std::string>{"Dependent gone, product alive: 1"});
}

TEST(DIContainerLifeCycle, DisposeDropsOwnedObjectsAndLeavesObjectsOwnedElsewhere) {
    using Owned = Counted<3>;
    using Elsewhere = Counted<4>;
    // Lives outside the inner block, so its count must still be 1 after both Dispose and the
    // container's destructor.
    Elsewhere elsewhere;
    {
        DIContainer container;
        // The temporary pointer hands over its ownership, leaving the container as sole owner.
        // Dispose must therefore bring this count from 1 to 0.
        container.BindInstance(std::make_shared<Owned>());
        container.BindInstance(elsewhere);
        container.Bind<Counted<5>>();
        container.GetInstance<Counted<5>>();
        EXPECT_EQ(Owned::alive, 1);
        container.Dispose();
        EXPECT_EQ(Owned::alive, 0);
        EXPECT_EQ(Counted<5>::alive, 0);
        EXPECT_FALSE(container.HasBinding<Elsewhere>());
    }
    EXPECT_EQ(Elsewhere::alive, 1);
}

// Base-class queries ------------------------------------------------------------------------

struct PlainController : Controller<> {
    TAVIX_BASE(PlainController, Controller<>)
};
struct DataController : Controller<int> {
    TAVIX_BASE(DataController, Controller<int>)
};
// Sits one declared step from DataController but three from Controller<>, which puts it beyond the
// reach of the two-level query.
struct DeepController : DataController {
    TAVIX_BASE(DeepController, DataController)
};

TEST(DIContainerBaseQueries, BindingsOfBaseReachTwoLevelsAndTypesOfBaseOne) {
    DIContainer container;
    container.Bind<DataController>();
    container.Bind<Alpha>();
    container.Bind<DeepController>();
    container.Bind<PlainController>();
    container.Bind<Controller<float>>();

    std::vector<std::type_index> found;
    for (const Tavix::Dependency::IBindInfo& info : container.GetBindingsOfBase<Controller<>>())
        found.push_back(info.ServiceType());
    // DataController reaches Controller<> in two steps through Controller<int>, the other two in
    // one. DeepController needs three and is left out. The vector comparison also fixes the order,
    // which is that of binding.
    EXPECT_EQ(found, (std::vector<std::type_index>{typeid(DataController), typeid(PlainController),
                                                   typeid(Controller<float>)}));
    // Only directly declared bases count here, so DataController drops out of the list.
    EXPECT_EQ(container.GetTypesOfBase<Controller<>>(),
              (std::vector<std::type_index>{typeid(PlainController), typeid(Controller<float>)}));
    EXPECT_EQ(container.GetTypesOfBase<DataController>(),
              std::vector<std::type_index>{typeid(DeepController)});
}

// Cycles ------------------------------------------------------------------------------------

struct CycleB;
// A reference parameter needs only the forward declaration of CycleB, which is what lets the two
// constructors name each other.
struct CycleA {
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    explicit CycleB(CycleA&) {}
};

TEST(DIContainerResolution, CircularDependencyFailsInsteadOfRecursingForever) {
    DIContainer container;
    container.Bind<CycleA>();
    // Makes one link per-request, so the cycle must be caught even where no shared object is
    // involved. Making CycleA asks for CycleB, which asks for CycleA while it is still being made.
    container.Bind<CycleB>().AsMultiply();
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<CycleA>(); }),
              "Circular dependency: making CycleA requested CycleA again. Break the cycle between the "
              "constructors involved.");
}

} // namespace
