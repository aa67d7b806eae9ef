#pragma once
// A fault that stops the running game: a level that cannot be built is not played half built.
// The gameplay context binds one; the first fault reported is kept and handed on once to
// OnReported, which start-up connects to the run's failure (the host then ends the run with
// the message).

#include <functional>
#include <optional>
#include <string>

namespace Game::DataTypes {

class GameFailure {
public:
    /// Keeps `message` unless a fault was reported before, and hands it on.
    void Report(const std::string& message) {
        if (_message) return;
        _message = message;
        if (OnReported) OnReported(message);
    }

    /// The first fault reported, if any.
    const std::optional<std::string>& Message() const { return _message; }

    std::function<void(const std::string& message)> OnReported;

private:
    std::optional<std::string> _message;
};

} // namespace Game::DataTypes
