#pragma once
// A listener on a widget's UiEvent that removes itself when dropped, unless the widget carrying
// the event is gone already (a node's subtree may be destroyed before the component that listens).

#include <functional>
#include <utility>

#include "platform/ui/ref.h"
#include "platform/ui/ui_event.h"

namespace Game::Components {

class UiSubscription {
public:
    UiSubscription() = default;
    /// Adds `listener` to `event`, which `owner` carries.
    template <class... Args>
    UiSubscription(Platform::Ui::Tracked& owner, Platform::Ui::UiEvent<Args...>& event,
                   typename Platform::Ui::UiEvent<Args...>::Listener listener)
        : _owner(&owner), _remove([&event, id = event.AddListener(std::move(listener))] { event.RemoveListener(id); }) {}
    UiSubscription(UiSubscription&& other) noexcept
        : _owner(std::exchange(other._owner, {})), _remove(std::exchange(other._remove, {})) {}
    UiSubscription& operator=(UiSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _owner = std::exchange(other._owner, {});
            _remove = std::exchange(other._remove, {});
        }
        return *this;
    }
    UiSubscription(const UiSubscription&) = delete;
    UiSubscription& operator=(const UiSubscription&) = delete;
    ~UiSubscription() { Reset(); }

    /// Removes the listener now (if its widget still lives).
    void Reset() {
        if (_owner && _remove) _remove();
        _owner = {};
        _remove = {};
    }

private:
    Platform::Ui::Ref<Platform::Ui::Tracked> _owner;
    std::function<void()> _remove;
};

} // namespace Game::Components
