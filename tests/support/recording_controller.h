#pragma once
// A controller that writes each hook call, its Initialized signal and each event it hears to a
// shared journal, in order: "A.OnInitialized", "A.OnEnabled", "A.Initialized", "A.OnUpdate(0.05)",
// "A.Score(5)". Header-only: only the framework tests use it.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/controller.h"

namespace TestSupport {

struct ControllerJournal {
    std::vector<std::string> entries;

    /// The entries written since the last Take.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

/// Records under its label: the data it was created with (CreateController<R>("A")), or "R<Id>".
/// Distinct Ids make distinct types, so several can be bound side by side. After each record it
/// runs `then` with the call's name ("OnUpdate", or the name given to Listen).
template <int Id = 0>
class RecordingController : public Tavix::Essence::Controller<std::string> {
    TAVIX_BASE(RecordingController, Tavix::Essence::Controller<std::string>)

public:
    explicit RecordingController(ControllerJournal& journal) : _journal(journal) {
        Initialized.AddListener([this] { Record("Initialized"); });
    }

    std::string Label() const { return Data().empty() ? "R" + std::to_string(Id) : Data(); }

    /// Records the event under `name` each time it is heard.
    Tavix::Signals::Callback<> Listen(const Tavix::Essence::TavixEvent<>& event, const char* name) {
        return AddListener(event, [this, name] { Record(name); });
    }
    template <class T>
    Tavix::Signals::Callback<T> Listen(const Tavix::Essence::TavixEvent<T>& event, const char* name) {
        return AddListener(event, [this, name](const T& value) { Record(name, value); });
    }

    /// Writes "<label>.<call>" (with the value, if any), then runs `then`.
    template <class... Value>
    void Record(std::string_view call, const Value&... value) {
        std::ostringstream entry;
        entry << Label() << '.' << call;
        ((entry << '(' << value << ')'), ...);
        _journal.entries.push_back(entry.str());
        if (then) then(call);
    }

    std::function<void(std::string_view call)> then;

protected:
    void OnInitialized() override { Record("OnInitialized"); }
    void OnApplicationQuit() override { Record("OnApplicationQuit"); }
    void OnEnabled() override { Record("OnEnabled"); }
    void OnDisabled() override { Record("OnDisabled"); }
    void OnDispose() override { Record("OnDispose"); }
    void OnUpdate(float deltaTime) override { Record("OnUpdate", deltaTime); }
    void OnLateUpdate(float deltaTime) override { Record("OnLateUpdate", deltaTime); }
    void OnFixedUpdate() override { Record("OnFixedUpdate"); }

private:
    ControllerJournal& _journal;
};

} // namespace TestSupport
