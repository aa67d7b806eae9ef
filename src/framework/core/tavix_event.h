#pragma once
// Events: named, process-wide identities that controllers raise and listen to without knowing
// each other. TavixEvent<> carries no value, TavixEvent<T> carries one T.
//
// An event is an identity, not a value: it is created once (usually in a static catalogue) and
// compared by Hash. Events cannot be copied or assigned, so a listener can only be registered
// with the catalogue's own object; they can be moved, which carries the identity along, so that
// a catalogue can create an event and mark it in one initialiser:
//
//     struct Events {
//         inline static const TavixEvent<> LevelLoaded;
//         inline static const TavixEvent<int> Score = TavixEvent<int>().CrossContext();
//     };

#include <cstdint>
#include <utility>

namespace Tavix::Essence {

class IEvent {
public:
    virtual ~IEvent() = default;
    /// The event's identity: unique among all events of the process.
    virtual std::int32_t Hash() const = 0;
};

class TavixEventBase : public IEvent {
public:
    std::int32_t Hash() const final { return _hash; }
    /// Whether a raise is routed through the whole context tree instead of one context.
    bool IsCrossContext() const { return _isCrossContext; }

    friend bool operator==(const TavixEventBase& left, const TavixEventBase& right) {
        return left._hash == right._hash;
    }

protected:
    TavixEventBase();
    TavixEventBase(TavixEventBase&&) noexcept = default;
    TavixEventBase(const TavixEventBase&) = delete;
    TavixEventBase& operator=(const TavixEventBase&) = delete;
    TavixEventBase& operator=(TavixEventBase&&) = delete;
    ~TavixEventBase() override = default;

    void MarkCrossContext() { _isCrossContext = true; }

private:
    std::int32_t _hash;
    bool _isCrossContext = false;
};

template <typename... T>
class TavixEvent final : public TavixEventBase {
    static_assert(sizeof...(T) <= 1, "an event carries at most one value");

public:
    TavixEvent() = default;
    TavixEvent(TavixEvent&&) noexcept = default;

    /// Marks the event cross-context and returns it.
    TavixEvent& CrossContext() & {
        MarkCrossContext();
        return *this;
    }
    /// Marks a freshly made event cross-context and hands it on to its initialiser.
    TavixEvent&& CrossContext() && {
        MarkCrossContext();
        return std::move(*this);
    }
};

} // namespace Tavix::Essence
