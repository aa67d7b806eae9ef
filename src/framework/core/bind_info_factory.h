#pragma once
// Recipe bindings: the object is made by a recipe (constructor injection or a given callable),
// cached when the binding is a singleton and made afresh per request otherwise.

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "framework/core/bind_info.h"

namespace Tavix::Dependency {

/// What a recipe makes: the object as the service type, and its complete-object address.
template <class T>
struct Product {
    std::shared_ptr<T> Object;
    const void* Identity = nullptr;
};

namespace Detail {
[[noreturn]] void ThrowRecipeReentered(std::type_index serviceType);
[[noreturn]] void ThrowRecipeMadeNothing(std::type_index serviceType);

template <class T, class U>
Product<T> ProductOf(std::shared_ptr<U> object) {
    static_assert(std::is_convertible_v<U*, T*>, "The recipe must make T or a class derived from it.");
    const void* identity = object ? MostDerivedAddress(object.get()) : nullptr;
    return Product<T>{std::shared_ptr<T>(std::move(object)), identity};
}
} // namespace Detail

/// Turns what a recipe callable returned into a product: a std::shared_ptr or std::unique_ptr
/// (owned), a pointer or an lvalue reference (owned elsewhere), or a value (moved into an
/// owned object). A null pointer makes an empty product.
template <class T, class Result>
Product<T> ToProduct(Result&& result) {
    using Plain = std::remove_cvref_t<Result>;
    if constexpr (SmartPointer<Plain>) {
        using Element = typename Plain::element_type;
        return Detail::ProductOf<T>(std::shared_ptr<Element>(std::forward<Result>(result)));
    } else if constexpr (std::is_pointer_v<Plain>) {
        static_assert(std::is_convertible_v<Plain, T*>,
                      "The recipe must make T or a class derived from it.");
        if (result == nullptr) return Product<T>{};
        return Product<T>{UnownedPointer<T>(result), MostDerivedAddress(result)};
    } else if constexpr (std::is_lvalue_reference_v<Result>) {
        return ToProduct<T>(&result);
    } else {
        return Detail::ProductOf<T>(std::make_shared<Plain>(std::move(result)));
    }
}

template <class T>
class BindInfoFactory final : public BindInfoBase {
public:
    using Recipe = std::function<Product<T>()>;

    /// Single, lazy, not unique, not cross-context.
    BindInfoFactory(const DIContainer& container, Recipe recipe)
        : BindInfoBase(container, DescriptorOf<T>, true), _factory(std::move(recipe)) {}

    std::shared_ptr<void> GetInstance() override {
        if (!IsSingleton()) return Make().Object;
        if (!_instance.Object) _instance = Make();
        return _instance.Object;
    }

    void* CachedInstance() const override { return IsSingleton() ? _instance.Object.get() : nullptr; }
    const void* InstanceIdentity() const override {
        return IsSingleton() ? _instance.Identity : nullptr;
    }

private:
    // A recipe that asks for its own binding while it runs would recurse without end.
    Product<T> Make() {
        if (_isMaking) Detail::ThrowRecipeReentered(ServiceType());
        _isMaking = true;
        struct MakingFlag {
            bool& flag;
            ~MakingFlag() { flag = false; }
        } reset{_isMaking};
        Product<T> product = _factory();
        if (!product.Object) Detail::ThrowRecipeMadeNothing(ServiceType());
        return product;
    }

    Recipe _factory;
    Product<T> _instance;
    bool _isMaking = false;
};

} // namespace Tavix::Dependency
