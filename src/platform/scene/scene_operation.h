#pragma once
// The progress of a scene load or unload requested from the scene manager. Callers poll it
// frame by frame, or a timed sequence co_awaits it (it resumes in the sequence phase of the
// frame after the EndOfFrame that completed it); it completes in a later EndOfFrame of the
// manager, never at the request.

#include <string>
#include <utility>

#include "platform/sequences/async_operation.h"

namespace Platform {

class SceneOperation final : public AsyncOperation {
public:
    enum class Kind { Load, Unload };

    SceneOperation(Kind kind, std::string sceneName) : _kind(kind), _sceneName(std::move(sceneName)) {}

    Kind kind() const { return _kind; }
    const std::string& sceneName() const { return _sceneName; }
    /// True once the load or unload has completed (successfully or not).
    bool isDone() const { return _done; }
    /// 0 until done, then 1.
    float progress() const { return _done ? 1.0f : 0.0f; }
    bool IsDone() const override { return isDone(); }
    float Progress() const override { return progress(); }
    /// Empty when the operation went well; otherwise what failed (also written to the log).
    const std::string& error() const { return _error; }

private:
    friend class SceneManager;

    void Complete(std::string error = {}) {
        _error = std::move(error);
        _done = true;
    }

    Kind _kind;
    std::string _sceneName;
    bool _done = false;
    std::string _error;
};

} // namespace Platform
