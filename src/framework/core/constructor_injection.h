#pragma once
// Constructor injection without reflection and without annotations. The class's public
// constructor is found at compile time by probing each arity with an argument that converts to
// a reference of any type; when the object is made, each such argument resolves the type its
// parameter declares from the container, in declaration order (a braced initialiser list
// sequences them left to right).
//
// Only reference parameters (T&, const T&) match: by-value and rvalue-reference parameters
// would copy or steal a shared object, and the class's own copy and move constructors are not
// candidates. A class with no matching constructor, or with several, still binds; making it
// throws a TavixException that names it. An aggregate is made by value-initialisation.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/core/bind_info.h"
#include "framework/core/bind_info_factory.h"

namespace Tavix::Dependency {

/// The most parameters an injected constructor may have.
inline constexpr std::size_t MaxInjectedParameters = 20;

namespace Detail {

[[noreturn]] void ThrowAbstractConstruction(std::type_index type);
/// `constructibleArities[n]` tells whether a public constructor takes n reference parameters.
[[noreturn]] void ThrowNoSingleConstructor(std::type_index type,
                                           std::span<const bool> constructibleArities);

/// One constructor argument of Owner, resolved from the container as the parameter's type.
/// Objects it resolves are kept in `dependencies`, which the made object's holder owns.
template <class Owner, class Container>
class InjectedArgument {
public:
    InjectedArgument(Container& container, std::vector<std::shared_ptr<void>>& dependencies)
        : _container(container), _dependencies(dependencies) {}

    template <class U>
        requires(!std::same_as<std::remove_cv_t<U>, Owner>)
    operator U&() const {
        std::shared_ptr<void> object = _container.GetInstance(std::type_index(typeid(U))).Object();
        U& reference = *static_cast<U*>(object.get());
        if (IsOwning(object)) _dependencies.push_back(std::move(object));
        return reference;
    }

    // A better match than the reference conversion for a by-value parameter, so a constructor
    // that takes one is not a candidate.
    template <class U>
        requires(!std::same_as<std::remove_cv_t<U>, Owner>)
    operator U() const = delete;

private:
    Container& _container;
    std::vector<std::shared_ptr<void>>& _dependencies;
};

template <std::size_t, class T>
using Repeat = T;

template <class T, class Argument, std::size_t... Index>
constexpr bool ConstructibleWith(std::index_sequence<Index...>) {
    return std::is_constructible_v<T, Repeat<Index, Argument>...>;
}

template <class T, class Argument, std::size_t... Arity>
constexpr std::array<bool, sizeof...(Arity)> ProbeArities(std::index_sequence<Arity...>) {
    if constexpr (std::is_aggregate_v<T>)
        return {(Arity == 0 && std::is_default_constructible_v<T>)...};
    else
        return {ConstructibleWith<T, Argument>(std::make_index_sequence<Arity>{})...};
}

/// Which numbers of reference parameters (0 to MaxInjectedParameters) T's public constructors take.
template <class T, class Argument>
inline constexpr std::array<bool, MaxInjectedParameters + 1> ConstructibleArities =
    ProbeArities<T, Argument>(std::make_index_sequence<MaxInjectedParameters + 1>{});

/// The made object together with what it was given: the object is declared last, so it is
/// destroyed before the dependencies it may still use in its destructor.
template <class T>
struct InjectedObject {
    std::vector<std::shared_ptr<void>> Dependencies;
    T Object;

    template <class Container, std::size_t... Index>
    InjectedObject(Container& container, std::index_sequence<Index...>)
        : Object{Repeat<Index, InjectedArgument<T, Container>>(container, Dependencies)...} {}
};

} // namespace Detail

/// The recipe of Bind<T, TImpl>(): makes a TImpl by constructor injection and hands it out as T.
template <class T, class TImpl, class Container>
Product<T> ConstructInjected(Container& container) {
    using Argument = Detail::InjectedArgument<TImpl, Container>;
    constexpr auto arities = Detail::ConstructibleArities<TImpl, Argument>;
    constexpr auto candidates = std::count(arities.begin(), arities.end(), true);
    if constexpr (std::is_abstract_v<TImpl>) {
        Detail::ThrowAbstractConstruction(typeid(TImpl));
    } else if constexpr (candidates != 1) {
        Detail::ThrowNoSingleConstructor(typeid(TImpl), arities);
    } else {
        constexpr std::size_t arity = std::find(arities.begin(), arities.end(), true) - arities.begin();
        auto holder = std::make_shared<Detail::InjectedObject<TImpl>>(
            container, std::make_index_sequence<arity>{});
        TImpl* object = &holder->Object;
        return Product<T>{std::shared_ptr<T>(std::move(holder), object), object};
    }
}

} // namespace Tavix::Dependency
