/*
 * Forwards fluent calls to one binding and returns itself for chaining. It adds the rule that
 * unique and cross-context exclude each other, tested from both sides because either may be
 * requested first.
 */
#include "framework/core/binder.h"

#include "framework/core/tavix_exception.h"

namespace Tavix::Dependency {

DIBinder& DIBinder::CrossContext() {
    if (_bindInfo.IsUnique()) throw TavixException("Unique binding can't be cross-context.");
    _bindInfo.CrossContext();
    return *this;
}

DIBinder& DIBinder::AsSingle() {
    _bindInfo.SetSingleton(true);
    return *this;
}

DIBinder& DIBinder::AsMultiply() {
    _bindInfo.SetSingleton(false);
    return *this;
}

DIBinder& DIBinder::Lazy() {
    _bindInfo.SetLazy(true);
    return *this;
}

DIBinder& DIBinder::NonLazy() {
    _bindInfo.SetLazy(false);
    return *this;
}

DIBinder& DIBinder::ForAnyHolders() {
    _bindInfo.SetUnique(false);
    return *this;
}

DIBinder& DIBinder::ForUniqueHolder() {
    // Tested before SetUnique, so this throws even on an initialised container, where the setter
    // alone would only log a warning.
    if (_bindInfo.IsCrossContext()) throw TavixException("Cross-context binding can't be unique.");
    _bindInfo.SetUnique(true);
    return *this;
}

} // namespace Tavix::Dependency
