#include "framework/core/di_container.h"

#include <utility>

namespace Tavix::Dependency {
namespace {

// Takes the holder lock of a unique binding for one request, and gives it back unless the
// request hands out the object: a failed construction must not leave the binding locked.
class HolderClaim {
public:
    HolderClaim(std::unordered_set<const IBindInfo*>& lockedBindings, const IBindInfo& info)
        : _lockedBindings(lockedBindings), _info(info) {
        if (!info.IsUnique()) return;
        if (!lockedBindings.insert(&info).second)
            throw TavixException("Service type " + QualifiedTypeName(info.ServiceType()) +
                                 " is locked.");
        _claimed = true;
    }
    ~HolderClaim() {
        if (_claimed && !_handedOut) _lockedBindings.erase(&_info);
    }
    HolderClaim(const HolderClaim&) = delete;
    HolderClaim& operator=(const HolderClaim&) = delete;

    void HandOut() { _handedOut = true; }

private:
    std::unordered_set<const IBindInfo*>& _lockedBindings;
    const IBindInfo& _info;
    bool _claimed = false;
    bool _handedOut = false;
};

} // namespace

DIContainer::DIContainer() = default;

DIContainer::~DIContainer() { DropEverything(); }

DIBinder& DIContainer::Register(std::unique_ptr<IBindInfo> info) {
    if (_isInitialized) throw TavixException("DIContainer is locked, you can't add new bindings.");
    const std::type_index type = info->ServiceType();
    if (_bindings.contains(type))
        throw TavixException("Service with type " + QualifiedTypeName(type) + " is already binded.");
    IBindInfo& registered = *_registrationOrder.emplace_back(std::move(info));
    _bindings.emplace(type, &registered);
    return *_binders.emplace_back(std::make_unique<DIBinder>(registered));
}

bool DIContainer::HasBinding(std::type_index type) const { return _bindings.contains(type); }

IBindInfo& DIContainer::GetBindInfo(std::type_index type) {
    const auto found = _bindings.find(type);
    if (found == _bindings.end()) throw TavixException("No bindings for " + QualifiedTypeName(type));
    return *found->second;
}

void* DIContainer::ResolveAddress(std::type_index type) {
    IBindInfo& info = GetBindInfo(type);
    HolderClaim claim(_lockedBindings, info);
    void* address = info.CachedInstance();
    if (address == nullptr) address = MakeKeptObject(info);
    claim.HandOut();
    return address;
}

// A singleton keeps itself in its binding; a per-request object nobody else owns is kept here.
void* DIContainer::MakeKeptObject(IBindInfo& info) {
    std::shared_ptr<void> made = info.GetInstance();
    void* address = made.get();
    if (!info.IsSingleton() && IsOwning(made)) _handedOutByReference.push_back(std::move(made));
    return address;
}

InstanceHandle DIContainer::GetInstance(std::type_index type) {
    IBindInfo& info = GetBindInfo(type);
    HolderClaim claim(_lockedBindings, info);
    InstanceHandle handle(info.GetInstance(), info.ServiceDescriptor());
    claim.HandOut();
    return handle;
}

void DIContainer::ReleaseObject(const void* identity) {
    for (auto held = _lockedBindings.begin(); held != _lockedBindings.end(); ++held) {
        if ((*held)->InstanceIdentity() != identity) continue;
        _lockedBindings.erase(held);
        return;
    }
}

std::vector<std::reference_wrapper<IBindInfo>> DIContainer::GetBindingsOfBase(
    std::type_index base) const {
    std::vector<std::reference_wrapper<IBindInfo>> found;
    for (const auto& info : _registrationOrder) {
        const TypeDescriptor& type = info->ServiceDescriptor();
        const TypeDescriptor* parent = type.Ancestor(1);
        const TypeDescriptor* grandparent = type.Ancestor(2);
        const bool parentMatches = parent != nullptr && parent->Index() == base;
        const bool grandparentMatches = grandparent != nullptr && grandparent->Index() == base;
        if (parentMatches || grandparentMatches) found.emplace_back(*info);
    }
    return found;
}

std::vector<std::type_index> DIContainer::GetTypesOfBase(std::type_index base) const {
    std::vector<std::type_index> found;
    for (const auto& info : _registrationOrder) {
        const TypeDescriptor* parent = info->ServiceDescriptor().Ancestor(1);
        if (parent != nullptr && parent->Index() == base) found.push_back(info->ServiceType());
    }
    return found;
}

// Eager creation warms the binding; it is not a holder, so it takes no unique-holder lock (the
// first real holder would otherwise find its object locked for good). Indices, not iterators:
// a constructor may still add bindings while the container is open.
void DIContainer::Initialize() {
    if (_isInitialized) return;
    for (std::size_t index = 0; index < _registrationOrder.size(); ++index) {
        IBindInfo& info = *_registrationOrder[index];
        if (!info.IsLazy() && info.CachedInstance() == nullptr) MakeKeptObject(info);
    }
    _isInitialized = true;
}

void DIContainer::Dispose() { DropEverything(); }

// Objects may reach back into the container while they are destroyed: they find it already
// empty. Per-request objects go first (they may hold singletons), then bindings newest first.
void DIContainer::DropEverything() {
    auto handedOut = std::exchange(_handedOutByReference, {});
    auto binders = std::exchange(_binders, {});
    auto registrations = std::exchange(_registrationOrder, {});
    _bindings.clear();
    _lockedBindings.clear();
    handedOut.clear();
    while (!registrations.empty()) registrations.pop_back();
}

} // namespace Tavix::Dependency
