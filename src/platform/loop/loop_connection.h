#pragma once
// A registration with the main loop (a phase handler or an event listener). Destroying or
// disconnecting it removes the registration; it outliving the loop is harmless.

#include <cstdint>
#include <memory>
#include <utility>

namespace Platform {
namespace Detail {

class ConnectionTarget {
public:
    virtual ~ConnectionTarget() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};

} // namespace Detail

class LoopConnection {
public:
    LoopConnection() = default;
    LoopConnection(std::weak_ptr<Detail::ConnectionTarget> target, std::uint64_t id)
        : _target(std::move(target)), _id(id) {}
    LoopConnection(LoopConnection&& other) noexcept
        : _target(std::move(other._target)), _id(std::exchange(other._id, 0)) {}
    LoopConnection& operator=(LoopConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _target = std::move(other._target);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    LoopConnection(const LoopConnection&) = delete;
    LoopConnection& operator=(const LoopConnection&) = delete;
    ~LoopConnection() { Disconnect(); }

    /// Removes the registration; safe to call again, and from inside the handler itself.
    void Disconnect() {
        if (auto target = _target.lock()) target->Disconnect(_id);
        _target.reset();
        _id = 0;
    }
    bool IsConnected() const { return !_target.expired(); }

private:
    std::weak_ptr<Detail::ConnectionTarget> _target;
    std::uint64_t _id = 0;
};

} // namespace Platform
