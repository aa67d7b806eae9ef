#pragma once
// The answers a local ads provider owes, delivered in the main loop's update phase no earlier
// than the frame after the request, so a requester never hears back from inside its own call.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ads_sdk.h"
#include "platform/loop/loop_connection.h"

namespace Platform {

class MainLoop;

class AdsAnswerQueue {
public:
    /// Delivers in `loop`'s update phase; the loop must outlive the queue.
    explicit AdsAnswerQueue(MainLoop& loop);
    /// Delivers every answer still owed, so no requester waits for ever; callbacks must not
    /// call their provider back from this answer.
    ~AdsAnswerQueue();
    AdsAnswerQueue(const AdsAnswerQueue&) = delete;
    AdsAnswerQueue& operator=(const AdsAnswerQueue&) = delete;

    /// The frame a request made now was made in.
    std::int64_t CurrentFrame() const;
    /// Answers `callback` with `status` and the request's placement and value, in the first
    /// update phase of a frame after `requestFrame`.
    void Post(AdsCallback callback, std::string_view status, std::string placement, int value,
              std::int64_t requestFrame);
    /// Owed answers not yet delivered.
    std::size_t PendingCount() const { return _pending.size(); }

private:
    struct Answer {
        AdsCallback callback;
        std::string_view status;  // one of AdsStatus's constants
        std::string placement;
        int value;
        std::int64_t requestFrame;
    };

    void DeliverDue();

    MainLoop& _loop;
    std::vector<Answer> _pending;
    std::vector<Answer> _due;  // kept between frames so delivering allocates nothing
    LoopConnection _connection;
};

} // namespace Platform
