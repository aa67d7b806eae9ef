/*
 * Covers bindings made from an existing object, where the container creates nothing. Such a
 * binding ignores requests to become something else and logs a warning. It is filed under the
 * object's complete type, even when it was bound through a base reference.
 */
#include "framework/core/bind_info_untyped.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container_fixtures.h"
#include "framework/core/di_container.h"
#include "support/log_recorder.h"

namespace {

using Tavix::Dependency::DIContainer;
using Tavix::Dependency::IBindInfo;
using namespace Fixtures;

TEST(InstanceBinding, IsAlwaysOneEagerObjectAndSaysSoWhenAskedOtherwise) {
    // Recording starts before the container exists, so a warning raised while binding would be
    // noticed as well.
    TestSupport::LogRecorder log;
    Alpha alpha;
    DIContainer container;
    container.BindInstance(alpha);
    IBindInfo& info = container.GetBindInfo(typeid(Alpha));

    info.SetSingleton(true);
    info.SetLazy(true);
    EXPECT_TRUE(log.Warnings().empty()) << "the requests an instance already meets pass silently";
    info.SetSingleton(false);
    info.SetLazy(false);
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"You can't use multiply instances for service type Fixtures.Alpha.",
                                        "Service with type Fixtures.Alpha is always initialized."}));
    EXPECT_TRUE(info.IsSingleton());
    EXPECT_FALSE(info.IsLazy());
    // Compares addresses: the container must hand out the bound object itself, not a copy.
    EXPECT_EQ(&container.GetInstance<Alpha>(), &alpha);
}

TEST(InstanceBinding, KeysAndIdentityFollowTheCompleteObject) {
    ServiceImpl object;
    IService& asBase = object;
    DIContainer container;
    container.BindUntypedInstance(asBase);
    const IBindInfo& info = container.GetBindInfo(typeid(ServiceImpl));
    EXPECT_EQ(info.ServiceType(), std::type_index(typeid(ServiceImpl)));
    EXPECT_EQ(info.InstanceIdentity(), static_cast<const void*>(&object));
    // If the base shared the object's address, the identity check above would pass even for an
    // unadjusted pointer.
    EXPECT_NE(static_cast<const void*>(&asBase), static_cast<const void*>(&object))
        << "the fixture must offset the base";
}

} // namespace
