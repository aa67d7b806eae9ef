#pragma once
// A small callable compared by identity, the currency of signals and events.
//
// Identity rules (operator==):
// - a bound method: the same object and the same member function are the same callback,
//   wherever and however often the callback was made; the object is taken as the class that
//   declares the method, so binding through a derived or a base pointer gives the same identity;
// - a plain function: the same function is the same callback;
// - a lambda or other function object: every construction is a new identity and its copies
//   share it, so a lambda listener is removed with the callback object that added it (or the
//   copy that AddListener returns);
// - two empty callbacks are equal.
//
// `BindMethod<&Class::Method>(object)` makes the same callback as `{object, &Class::Method}`
// (they compare equal) but calls the method directly instead of through a member pointer,
// saving an indirect call per call; prefer it for listeners of frequent events. Such callbacks
// also carry a run invoker (RunInvoker): a signal holding several in a row, one method on
// several objects, calls them all from one loop with the method inlined.
//
// The callable is stored inline (no allocation); a function object must be copyable, nothrow
// movable and fit StorageSize bytes, which a capture of `this` and a few pointers or numbers
// does. Calling an empty callback throws EmptyCallbackError.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Tavix::Signals {

/// Thrown when an empty callback is called.
class EmptyCallbackError : public std::bad_function_call {
public:
    const char* what() const noexcept override;
};

namespace Detail {

/// A fresh identity for a function-object callback (process-unique, never reused).
std::uint64_t NextCallbackIdentity() noexcept;

[[noreturn]] void ThrowEmptyCallback();

template <typename Method>
struct MethodClass;
template <typename Signature, typename Class>
struct MethodClass<Signature Class::*> {
    using Type = Class;
};

template <typename Method>
struct MethodArguments;
template <typename R, typename C, typename... A>
struct MethodArguments<R (C::*)(A...)> {
    template <template <typename...> class Target>
    using Apply = Target<std::remove_cvref_t<A>...>;
};
template <typename R, typename C, typename... A>
struct MethodArguments<R (C::*)(A...) const> : MethodArguments<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct MethodArguments<R (C::*)(A...) noexcept> : MethodArguments<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct MethodArguments<R (C::*)(A...) const noexcept> : MethodArguments<R (C::*)(A...)> {};

} // namespace Detail

template <typename... T>
class Callback {
    static_assert(sizeof...(T) <= 1, "a callback takes at most one argument");
    static_assert((!std::is_reference_v<T> && ...),
                  "name the argument type without a reference: callbacks receive it as const T&");

public:
    static constexpr std::size_t StorageSize = 4 * sizeof(void*);
    static constexpr std::size_t StorageAlignment = alignof(void*);

    /// Calls the callbacks of a run: `count` callbacks made by the same Bind<Method>, the first
    /// one's storage at `storage` and each next one `stride` bytes further, beside the call
    /// serial of each (`lastCalled`, same stride). Before each call it stores `serial` there and
    /// counts the call in `called`; it stops after a call that changed `changes`.
    using RunInvoker = void (*)(const std::byte* storage, std::uint64_t* lastCalled, std::size_t stride,
                                std::size_t count, std::uint64_t serial, const std::uint64_t& changes,
                                std::size_t& called, const T&... values);

    Callback() noexcept = default;

    /// Binds `method` of `object`. The object must outlive every call.
    template <typename Object, typename Method>
        requires std::is_member_function_pointer_v<Method> &&
                 std::is_invocable_v<Method, Object*, const T&...>
    Callback(Object* object, Method method) noexcept {
        EmplaceMethod(&InvokeMethod<typename Detail::MethodClass<Method>::Type, Method>, object, method);
    }

    /// The same callback as Callback(object, MethodPointer), calling the method directly.
    template <auto MethodPointer, typename Object>
        requires std::is_member_function_pointer_v<decltype(MethodPointer)> &&
                 std::is_invocable_v<decltype(MethodPointer), Object*, const T&...>
    static Callback Bind(Object* object) noexcept {
        using Method = decltype(MethodPointer);
        Callback callback;
        callback.EmplaceMethod(&InvokeFixedMethod<typename Detail::MethodClass<Method>::Type, MethodPointer>,
                               object, MethodPointer);
        callback._run = &InvokeFixedMethodRun<typename Detail::MethodClass<Method>::Type, MethodPointer>;
        return callback;
    }

    /// Wraps a plain function.
    template <typename Function>
        requires std::is_function_v<Function> && std::is_invocable_v<Function*, const T&...>
    Callback(Function* function) noexcept {
        if (function != nullptr) Emplace<Function*>(&Invoke<Function*>, FunctionOps<Function>, function);
    }

    /// Wraps a lambda or another function object under a new identity.
    template <typename Functor, typename Stored = std::remove_cvref_t<Functor>>
        requires(!std::is_same_v<Stored, Callback> && !std::is_pointer_v<Stored> &&
                 !std::is_function_v<Stored> && std::is_invocable_v<Stored&, const T&...>)
    Callback(Functor&& functor) noexcept(std::is_nothrow_constructible_v<Stored, Functor>) {
        static_assert(sizeof(Stored) <= StorageSize,
                      "the lambda captures too much to be stored in a callback: capture a "
                      "pointer or a reference to the state instead");
        static_assert(alignof(Stored) <= StorageAlignment,
                      "the lambda's captures need a stricter alignment than a callback stores");
        static_assert(std::is_copy_constructible_v<Stored> &&
                          std::is_nothrow_move_constructible_v<Stored>,
                      "a callback's function object must be copyable and nothrow movable");
        Emplace<Stored>(&Invoke<Stored>, FunctorOps<Stored>, std::forward<Functor>(functor));
        _identity = Detail::NextCallbackIdentity();
    }

    Callback(const Callback& other)
        : _invoke(other._invoke), _run(other._run), _ops(other._ops), _identity(other._identity) {
        if (_ops != nullptr && _ops->copy != nullptr)
            _ops->copy(_storage, other._storage);
        else
            std::memcpy(_storage, other._storage, StorageSize);
    }

    Callback(Callback&& other) noexcept
        : _invoke(other._invoke), _run(other._run), _ops(other._ops), _identity(other._identity) {
        TakeStorage(other);
    }

    Callback& operator=(const Callback& other) {
        if (this != &other) {
            Callback copy(other);
            *this = std::move(copy);
        }
        return *this;
    }

    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) {
            Reset();
            _invoke = other._invoke;
            _run = other._run;
            _ops = other._ops;
            _identity = other._identity;
            TakeStorage(other);
        }
        return *this;
    }

    ~Callback() { Reset(); }

    void operator()(const T&... values) const { _invoke(_storage, values...); }

    explicit operator bool() const noexcept { return _ops != nullptr; }

    /// The run invoker of a Bind<Method> callback (the same for every callback of that method),
    /// null for other callbacks.
    RunInvoker runInvoker() const noexcept { return _run; }
    /// Where the callable is stored, for a RunInvoker.
    const std::byte* storage() const noexcept { return _storage; }

    friend bool operator==(const Callback& left, const Callback& right) noexcept {
        return left._ops == right._ops && (left._ops == nullptr || left._ops->equal(left, right));
    }

private:
    using Invoker = void (*)(const std::byte* storage, const T&... values);

    struct Ops {
        bool (*equal)(const Callback& left, const Callback& right) noexcept;
        // Null for trivially copyable callables, which are copied and moved bytewise.
        void (*copy)(std::byte* target, const std::byte* source);
        void (*relocate)(std::byte* target, std::byte* source) noexcept;
        void (*destroy)(std::byte* storage) noexcept;
    };

    template <typename Class, typename Method>
    struct BoundMethod {
        Class* object;
        Method method;
    };

    template <typename Stored>
    static Stored& As(const std::byte* storage) noexcept {
        return *std::launder(reinterpret_cast<Stored*>(const_cast<std::byte*>(storage)));
    }

    template <typename Stored>
    static void Invoke(const std::byte* storage, const T&... values) {
        std::invoke(As<Stored>(storage), values...);
    }

    template <typename Class, typename Method>
    static void InvokeMethod(const std::byte* storage, const T&... values) {
        const auto& bound = As<BoundMethod<Class, Method>>(storage);
        std::invoke(bound.method, bound.object, values...);
    }

    template <typename Class, auto MethodPointer>
    static void InvokeFixedMethod(const std::byte* storage, const T&... values) {
        std::invoke(MethodPointer, As<BoundMethod<Class, decltype(MethodPointer)>>(storage).object, values...);
    }

    template <typename Class, auto MethodPointer>
    static void InvokeFixedMethodRun(const std::byte* storage, std::uint64_t* lastCalled, std::size_t stride,
                                     std::size_t count, std::uint64_t serial, const std::uint64_t& changes,
                                     std::size_t& called, const T&... values) {
        const std::uint64_t before = changes;
        for (std::size_t i = 0; i < count; ++i) {
            *reinterpret_cast<std::uint64_t*>(reinterpret_cast<std::byte*>(lastCalled) + i * stride) = serial;
            called = i + 1;
            std::invoke(MethodPointer, As<BoundMethod<Class, decltype(MethodPointer)>>(storage + i * stride).object,
                        values...);
            if (changes != before) return;
        }
    }

    static void InvokeEmpty(const std::byte*, const T&...) { Detail::ThrowEmptyCallback(); }

    template <typename Stored>
    static constexpr bool Bytewise =
        std::is_trivially_copyable_v<Stored> && std::is_trivially_destructible_v<Stored>;

    template <typename Stored>
    static constexpr Ops MakeOps(bool (*equal)(const Callback&, const Callback&) noexcept) {
        if constexpr (Bytewise<Stored>) {
            return Ops{equal, nullptr, nullptr, nullptr};
        } else {
            return Ops{
                equal,
                [](std::byte* target, const std::byte* source) { ::new (target) Stored(As<Stored>(source)); },
                [](std::byte* target, std::byte* source) noexcept {
                    ::new (target) Stored(std::move(As<Stored>(source)));
                    As<Stored>(source).~Stored();
                },
                [](std::byte* storage) noexcept { As<Stored>(storage).~Stored(); },
            };
        }
    }

    template <typename Class, typename Method>
    static constexpr Ops MethodOps = MakeOps<BoundMethod<Class, Method>>(
        [](const Callback& left, const Callback& right) noexcept {
            const auto& a = As<BoundMethod<Class, Method>>(left._storage);
            const auto& b = As<BoundMethod<Class, Method>>(right._storage);
            return a.object == b.object && a.method == b.method;
        });

    template <typename Function>
    static constexpr Ops FunctionOps =
        MakeOps<Function*>([](const Callback& left, const Callback& right) noexcept {
            return As<Function*>(left._storage) == As<Function*>(right._storage);
        });

    template <typename Stored>
    static constexpr Ops FunctorOps = MakeOps<Stored>(
        [](const Callback& left, const Callback& right) noexcept { return left._identity == right._identity; });

    template <typename Stored, typename... Args>
    void Emplace(Invoker invoke, const Ops& ops, Args&&... args) {
        ::new (_storage) Stored(std::forward<Args>(args)...);
        _invoke = invoke;
        _ops = &ops;
    }

    // Both forms of a bound method keep object and member pointer, with the same Ops, so they
    // compare equal; only the invoker differs. The object is held as the declaring class without
    // const, so every way of naming it gives one identity (a const object only reaches here with
    // a const method).
    template <typename Object, typename Method>
    void EmplaceMethod(Invoker invoke, Object* object, Method method) noexcept {
        using Class = typename Detail::MethodClass<Method>::Type;
        Class* target = const_cast<Class*>(static_cast<const Class*>(object));
        Emplace<BoundMethod<Class, Method>>(invoke, MethodOps<Class, Method>, BoundMethod<Class, Method>{target, method});
    }

    void TakeStorage(Callback& other) noexcept {
        if (_ops != nullptr && _ops->relocate != nullptr)
            _ops->relocate(_storage, other._storage);
        else
            std::memcpy(_storage, other._storage, StorageSize);
        other._invoke = &InvokeEmpty;
        other._run = nullptr;
        other._ops = nullptr;
        other._identity = 0;
    }

    void Reset() noexcept {
        if (_ops != nullptr && _ops->destroy != nullptr) _ops->destroy(_storage);
        _invoke = &InvokeEmpty;
        _run = nullptr;
        _ops = nullptr;
        _identity = 0;
    }

    alignas(StorageAlignment) std::byte _storage[StorageSize]{};
    Invoker _invoke = &InvokeEmpty;
    RunInvoker _run = nullptr;
    const Ops* _ops = nullptr;
    std::uint64_t _identity = 0;
};

/// A callback calling `MethodPointer` on `object`, its arguments taken from the method:
/// `BindMethod<&HeroController::OnScore>(this)` is a Callback<int> for `void OnScore(int)`.
template <auto MethodPointer, typename Object>
auto BindMethod(Object* object) noexcept {
    using CallbackType = typename Detail::MethodArguments<decltype(MethodPointer)>::template Apply<Callback>;
    return CallbackType::template Bind<MethodPointer>(object);
}

} // namespace Tavix::Signals
