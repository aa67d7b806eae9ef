/*
 * Checks how the chained refinements on a binder change the binding stored in the container. Each
 * test refines through the IBinder returned by Bind and then reads the result back through
 * GetBindInfo, so both must refer to the same binding. Refinements work until Initialize locks the
 * container; after that they change nothing and log a warning.
 */
#include "framework/core/binder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "container_fixtures.h"
#include "framework/core/di_container.h"
#include "support/log_recorder.h"

namespace {

using Tavix::Dependency::DIContainer;
using Tavix::Dependency::IBinder;
using Tavix::Dependency::IBindInfo;
using namespace Fixtures;

struct Flags {
    bool singleton;
    bool lazy;
    bool unique;
    bool crossContext;
    bool operator==(const Flags&) const = default;
};

Flags FlagsOf(const IBindInfo& info) {
    // The values are listed in the order in which Flags declares its fields. All four are bool, so
    // a swapped pair would compile and go unnoticed.
    return {info.IsSingleton(), info.IsLazy(), info.IsUnique(), info.IsCrossContext()};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Flags.
// It makes a failed comparison print named flags instead of raw bytes.
void PrintTo(const Flags& flags, std::ostream* out) {
    *out << "singleton " << flags.singleton << ", lazy " << flags.lazy << ", unique " << flags.unique
         << ", cross-context " << flags.crossContext;
}

struct RefinementCase {
    const char* name;
    std::function<void(IBinder&)> refine;
    Flags expected;
};

TEST(DIBinder, RefinementsChainAndSetTheBinding) {
    // The flags read singleton, lazy, unique, cross-context. A bare Bind gives a lazy singleton,
    // and later calls in a chain override earlier ones. AsMultiply after ForUniqueHolder clears
    // the unique flag too, since a unique binding has to be a singleton.
    const std::vector<RefinementCase> cases = {
        {"defaults", [](IBinder&) {}, {true, true, false, false}},
        {"AsMultiply", [](IBinder& b) { b.AsMultiply(); }, {false, true, false, false}},
        {"AsMultiply AsSingle", [](IBinder& b) { b.AsMultiply().AsSingle(); }, {true, true, false, false}},
        {"NonLazy", [](IBinder& b) { b.NonLazy(); }, {true, false, false, false}},
        {"NonLazy Lazy", [](IBinder& b) { b.NonLazy().Lazy(); }, {true, true, false, false}},
        {"ForUniqueHolder", [](IBinder& b) { b.ForUniqueHolder(); }, {true, true, true, false}},
        {"ForUniqueHolder ForAnyHolders",
         [](IBinder& b) { b.ForUniqueHolder().ForAnyHolders(); },
         {true, true, false, false}},
        {"unique needs a singleton",
         [](IBinder& b) { b.ForUniqueHolder().AsMultiply(); },
         {false, true, false, false}},
        {"CrossContext", [](IBinder& b) { b.CrossContext().NonLazy(); }, {true, false, false, true}},
    };
    for (const RefinementCase& refinement : cases) {
        SCOPED_TRACE(refinement.name);
        // A new container for each case, so that Alpha is bound once and starts from the defaults.
        DIContainer container;
        refinement.refine(container.Bind<Alpha>());
        EXPECT_EQ(FlagsOf(container.GetBindInfo(typeid(Alpha))), refinement.expected);
    }
}

// Whichever of the two is set first wins: the second request throws, and the refused flag stays
// false.
TEST(DIBinder, UniqueAndCrossContextExcludeEachOther) {
    DIContainer container;
    IBinder& unique = container.Bind<Alpha>().ForUniqueHolder();
    EXPECT_EQ(ErrorOf([&] { unique.CrossContext(); }), "Unique binding can't be cross-context.");
    IBinder& shared = container.Bind<Beta>().CrossContext();
    EXPECT_EQ(ErrorOf([&] { shared.ForUniqueHolder(); }), "Cross-context binding can't be unique.");
    EXPECT_FALSE(container.GetBindInfo(typeid(Alpha)).IsCrossContext());
    EXPECT_FALSE(container.GetBindInfo(typeid(Beta)).IsUnique());
}

TEST(DIBinder, RefinementsAfterTheLockOnlyWarn) {
    const std::vector<std::pair<const char*, std::function<void(IBinder&)>>> refinements = {
        {"AsMultiply", [](IBinder& b) { b.AsMultiply(); }},
        {"NonLazy", [](IBinder& b) { b.NonLazy(); }},
        {"ForUniqueHolder", [](IBinder& b) { b.ForUniqueHolder(); }},
        {"CrossContext", [](IBinder& b) { b.CrossContext(); }},
    };
    // The binder is obtained before Initialize and used after it, because the reference outlives
    // the moment of locking. The expected flags are the defaults, so a refinement that slipped
    // through would show up, as would a second warning.
    for (const auto& [name, refine] : refinements) {
        SCOPED_TRACE(name);
        TestSupport::LogRecorder log;
        DIContainer container;
        IBinder& binder = container.Bind<Alpha>();
        container.Initialize();
        refine(binder);
        EXPECT_EQ(FlagsOf(container.GetBindInfo(typeid(Alpha))), (Flags{true, true, false, false}));
        EXPECT_EQ(log.Warnings(),
                  std::vector<std::string>{
                      "You can't change any settings in BindInfo when DIContainer is locked."});
    }
}

} // namespace
