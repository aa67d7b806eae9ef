#pragma once
// Compile-time facts about a bound type that C++ cannot discover at run time: its declared
// direct base class, and how to view an object as that base. The container uses them to find
// the bindings of a base class (controllers, for instance) and to hand out an object resolved
// by run-time type as one of its bases.
//
// A class declares its direct base in its body:
//
//     class HeroController : public Controller<> {
//         TAVIX_BASE(HeroController, Controller<>)
//     public:
//         ...
//     };
//
// A framework base that relies on the declaration (the container finds controllers through it)
// opts in with TAVIX_REQUIRE_BASE_DECLARATION() and declares itself with TAVIX_BASE(Self, void).
// Binding a class derived from such a base that does not declare its own direct base is a
// compile error, so a forgotten declaration cannot make a binding silently invisible.

#include <concepts>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

// Both macros open a public section: the container must see the declarations.
#define TAVIX_BASE(Self, Base)                                                                 \
public:                                                                                        \
    using TavixDeclaredSelf [[maybe_unused]] = Self;                                           \
    using TavixDeclaredBase [[maybe_unused]] = Base;

#define TAVIX_REQUIRE_BASE_DECLARATION()                                                       \
public:                                                                                        \
    using TavixRequiresBaseDeclaration [[maybe_unused]] = void;

namespace Tavix::Dependency {

/// True when T itself (not a base it inherits the declaration from) declares its direct base.
template <class T>
concept DeclaresOwnBase = requires {
    typename T::TavixDeclaredSelf;
    typename T::TavixDeclaredBase;
} && std::same_as<typename T::TavixDeclaredSelf, std::remove_cv_t<T>>;

/// True when T derives from (or is) a base that opted in to base declarations.
template <class T>
concept RequiresBaseDeclaration = requires { typename T::TavixRequiresBaseDeclaration; };

/// True when T may be bound: it declares its own base wherever one of its bases requires it.
template <class T>
concept HasRequiredBaseDeclaration = !RequiresBaseDeclaration<T> || DeclaresOwnBase<T>;

namespace Detail {
template <class T>
struct DeclaredBaseOf {
    using Type = void;
};
template <DeclaresOwnBase T>
struct DeclaredBaseOf<T> {
    using Type = typename T::TavixDeclaredBase;
};
} // namespace Detail

/// The declared direct base of T, or void when T declares none.
template <class T>
using DeclaredBase = typename Detail::DeclaredBaseOf<std::remove_cv_t<T>>::Type;

/// One type of a declared inheritance chain.
struct TypeDescriptor {
    const std::type_info* Type;
    /// The declared direct base, or null when there is none (or it is unknown).
    const TypeDescriptor* Base;
    /// Converts the address of an object of Type into the address of its Base subobject.
    void* (*ToBase)(void* object);

    std::type_index Index() const { return std::type_index(*Type); }
    /// The base `levels` steps up the chain (0 is this type), or null past its end.
    const TypeDescriptor* Ancestor(int levels) const {
        const TypeDescriptor* current = this;
        for (int step = 0; step < levels && current != nullptr; ++step) current = current->Base;
        return current;
    }
};

namespace Detail {
template <class T>
void* UpcastToDeclaredBase(void* object) {
    return static_cast<DeclaredBase<T>*>(static_cast<T*>(object));
}

template <class T>
constexpr TypeDescriptor MakeDescriptor();
} // namespace Detail

/// The descriptor of T and its declared chain; a compile error when a declaration is missing.
template <class T>
inline constexpr TypeDescriptor DescriptorOf = Detail::MakeDescriptor<std::remove_cv_t<T>>();

namespace Detail {
template <class T>
constexpr TypeDescriptor MakeDescriptor() {
    static_assert(HasRequiredBaseDeclaration<T>,
                  "This class derives from a framework base that needs every class to declare its "
                  "direct base: add TAVIX_BASE(ThisClass, DirectBase) to the class body.");
    using Base = DeclaredBase<T>;
    if constexpr (std::is_void_v<Base>) {
        return TypeDescriptor{&typeid(T), nullptr, nullptr};
    } else {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                      "TAVIX_BASE(Self, Base): Base must be a base class of Self.");
        static_assert(std::is_convertible_v<T*, Base*>,
                      "TAVIX_BASE(Self, Base): Base must be a public, unambiguous base of Self.");
        return TypeDescriptor{&typeid(T), &DescriptorOf<Base>, &UpcastToDeclaredBase<T>};
    }
}
} // namespace Detail

/// The address of the complete object that `object` is part of: its identity whatever
/// base-class view of it the caller holds.
template <class T>
void* MostDerivedObject(T* object) {
    static_assert(!std::is_const_v<T>, "MostDerivedObject needs a mutable object.");
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<void*>(object);
    else return object;
}

template <class T>
const void* MostDerivedAddress(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(object);
    else return object;
}

/// The run-time (most-derived) type of `object`; the static type when T is not polymorphic.
template <class T>
std::type_index RuntimeType(T& object) {
    if constexpr (std::is_polymorphic_v<T>) return std::type_index(typeid(object));
    else return std::type_index(typeid(T));
}

} // namespace Tavix::Dependency
