/*
 * Holds provider answers until a frame later than their request, then calls them back in the order
 * posted. An answer to a request made in frame 10 is held through frame 10 and becomes due in
 * frame 11. Destruction delivers what is left at once, whatever its frame.
 */
#include "platform/ads/ads_answer_queue.h"

#include <algorithm>
#include <utility>

#include "platform/loop/main_loop.h"

namespace Platform {

AdsAnswerQueue::AdsAnswerQueue(MainLoop& loop)
    : _loop(loop), _connection(loop.AddHandler(FramePhase::Update, [this] { DeliverDue(); })) {}

AdsAnswerQueue::~AdsAnswerQueue() {
    _connection.Disconnect();
    std::vector<Answer> owed = std::move(_pending);
    for (Answer& answer : owed)
        if (answer.callback) answer.callback(answer.status, answer.placement, answer.value);
}

std::int64_t AdsAnswerQueue::CurrentFrame() const { return _loop.Clock().frameCount(); }

void AdsAnswerQueue::Post(AdsCallback callback, std::string_view status, std::string placement, int value,
                          std::int64_t requestFrame) {
    _pending.push_back({std::move(callback), status, std::move(placement), value, requestFrame});
}

void AdsAnswerQueue::DeliverDue() {
    const std::int64_t frame = CurrentFrame();
    // Answers leave the queue before any is delivered: a callback may post a new request.
    _due.clear();
    for (Answer& answer : _pending)
        if (answer.requestFrame < frame) _due.push_back(std::move(answer));
    // Applies the loop's own test, so the moved-out entries are exactly those erased; moving
    // leaves the integer `requestFrame` readable.
    std::erase_if(_pending, [frame](const Answer& answer) { return answer.requestFrame < frame; });
    for (Answer& answer : _due)
        if (answer.callback) answer.callback(answer.status, answer.placement, answer.value);
    _due.clear();
}

} // namespace Platform
