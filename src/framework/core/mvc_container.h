#pragma once
// The container of a context. Besides its own bindings it shares one process-wide registry of
// cross-context bindings with every other context's container: a binding marked CrossContext is
// published there when its container initialises and is found from every context (before a
// local binding of the same type) until its container is disposed.

#include <typeindex>
#include <unordered_map>

#include "framework/core/di_container.h"

namespace Tavix::Essence {

class MvcContainer : public Dependency::DIContainer {
public:
    MvcContainer() = default;
    /// Withdraws this container's cross-context bindings.
    ~MvcContainer() override;

    /// Initialises as DIContainer, then publishes the cross-context bindings; fails when another
    /// container already published one of their types. Does nothing the second time.
    void Initialize() override;
    /// Withdraws this container's own entries from the registry, then drops every binding.
    void Dispose() override;
    using DIContainer::HasBinding;
    /// True when the registry or this container's own bindings hold `type`.
    bool HasBinding(std::type_index type) const override;
    /// The registry's binding for `type`, else this container's own; throws when neither has one.
    Dependency::IBindInfo& GetBindInfo(std::type_index type) override;

private:
    void WithdrawCrossContextBindings();

    static std::unordered_map<std::type_index, Dependency::IBindInfo*> _crossContextBindings;
};

} // namespace Tavix::Essence
