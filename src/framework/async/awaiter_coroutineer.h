#pragma once
// The one runner of every awaited wait condition: a component on a scene object named
// "AwaiterCoroutineer" in the persistent scene of the current SceneHost's manager, made on first
// use and kept across scene loads. Awaiters start their step sequences here (GetAwaiter does it);
// destroying the runner ends every wait still running on it, and the code awaiting those waits is
// then not resumed.
//
// Main thread only, except SynchronizationContext().

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/loop/main_thread_queue.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/sequences/sequence_runner.h"

namespace Tavix::Async {

class AwaiterCoroutineer final : public Platform::Component {
public:
    static constexpr std::string_view ObjectName = "AwaiterCoroutineer";

    AwaiterCoroutineer() = default;
    /// A copy is a runner of its own with no waits; it does not replace the registered one.
    std::unique_ptr<Platform::Component> Clone() const override;

    /// The registered runner; when there is none, makes its object in the persistent scene of
    /// the current SceneHost. Throws TavixException when there is no host.
    static AwaiterCoroutineer& Instance();
    /// Makes the runner now unless it exists.
    static void Install();
    /// The main loop's queue, captured when the runner was made (empty before, and once that
    /// loop is gone). Any thread.
    static std::weak_ptr<Platform::MainThreadQueue> SynchronizationContext();

    /// Starts the awaiter's step sequence on this runner; its first step runs within the call.
    template <class Awaiter>
    void StartAwaiterCoroutine(Awaiter& awaiter) {
        CaptureSynchronizationContext();
        awaiter.StartOn(_runner, *this);
    }
    /// Stops the awaiter's step sequence; the code awaiting it is not resumed.
    template <class Awaiter>
    void StopAwaiterCoroutine(const Awaiter& awaiter) {
        _runner.Stop(awaiter.StepHandle());
    }

    /// Waits running on this runner.
    std::size_t RunningCount() const { return _runner.RunningCount(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void CaptureSynchronizationContext();

    static Platform::ObjectRef<AwaiterCoroutineer> _instance;
    Platform::SequenceRunner _runner{std::string(ObjectName)};
};

} // namespace Tavix::Async
