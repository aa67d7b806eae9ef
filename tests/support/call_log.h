#pragma once
// Records calls in the order they happen, for tests of signals and events.

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/callback.h"

namespace TestSupport {

struct CallLog {
    std::vector<std::string> calls;
};

/// A listener object: its bound methods write its name ("A", or "A(5)" with a value) to a shared
/// log, then run `then`, the test's extra step (removing itself, raising again, throwing, ...).
/// Its callbacks are bound methods, so each call of Callback() names the same listener.
class RecordingListener {
public:
    RecordingListener(CallLog& log, std::string name) : _log(log), _name(std::move(name)) {}

    void On() {
        _log.calls.push_back(_name);
        if (then) then();
    }

    template <typename T>
    void OnValue(const T& value) {
        std::ostringstream call;
        call << _name << '(' << value << ')';
        _log.calls.push_back(call.str());
        if (then) then();
    }

    Tavix::Signals::Callback<> Callback() { return {this, &RecordingListener::On}; }
    /// The same listener as Callback(), bound with BindMethod: such callbacks of several
    /// listeners in a row are called as one run.
    Tavix::Signals::Callback<> BoundCallback() { return Tavix::Signals::BindMethod<&RecordingListener::On>(this); }

    template <typename T>
    Tavix::Signals::Callback<T> ValueCallback() {
        return {this, &RecordingListener::OnValue<T>};
    }

    std::function<void()> then;

private:
    CallLog& _log;
    std::string _name;
};

} // namespace TestSupport
