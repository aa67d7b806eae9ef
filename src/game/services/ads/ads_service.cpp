/*
 * Turns the SDK's callbacks into awaitable results, with one advert pending at a time. Begin takes
 * a request record and makes it _pending, AnswerTo hands the SDK a callback that knows the record
 * only by ticket, and AwaitAnswer suspends the caller until the record is settled or its deadline
 * passes. OnAnswer and Expire are the two ways to settle a record, and both free _pending for the
 * next advert. The process-wide list of live services and the unique tickets let late callbacks
 * arrive without reaching a dead service or a reused record.
 */
#include "game/services/ads/ads_service.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/foundation/data/game_flags.h"
#include "platform/log.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"

namespace Game::Services {

using Constants::RewardedVideoTrigger;
using DataTypes::GameFlags;

namespace {

float Now() { return static_cast<float>(Platform::Time::unscaledTime()); }

// The services alive: an answer that arrives after its service is gone finds it missing here.
std::vector<AdsService*>& LiveServices() {
    static std::vector<AdsService*> live;
    return live;
}

bool IsAlive(const AdsService* service) { return std::ranges::find(LiveServices(), service) != LiveServices().end(); }

// Unique in the process, so that a service made where a dead one lived takes no answer of its.
std::uint64_t NextTicket() {
    // Counting starts at 1, so the 0 of a fresh Request matches no ticket handed out.
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

// One advert's state, shared by the service and the waiting task. Once settled is true the result
// stays fixed until Begin reuses the record.
struct AdsService::Request {
    bool rewarded = false;
    RewardedVideoTrigger trigger = RewardedVideoTrigger::Unknown;
    double deadline = 0.0;
    bool settled = false;
    bool watched = false;
    /// Tells the request's answer from the answers to earlier requests made in its place.
    std::uint64_t ticket = 0;

    std::string Describe() const {
        return rewarded ? "rewarded video \"" + std::string(Constants::RewardedVideoTriggerName(trigger)) + "\""
                        : std::string("interstitial");
    }
};

AdsService::AdsService(Platform::AdsSdk& sdk) : _sdk(sdk) { LiveServices().push_back(this); }

AdsService::~AdsService() { std::erase(LiveServices(), this); }

Platform::Task<bool> AdsService::ShowRewardedVideoAsync(RewardedVideoTrigger trigger, int value) {
    if (GameFlags::IsAdsDisabled()) {
        // The skipped video counts as watched here too, so the time stamp moves as it would after
        // a real one.
        _lastTimeStamp = Now();
        co_return true;
    }
    std::shared_ptr<Request> request = Begin(true, trigger);
    if (!request) co_return false;
    // Begin has already stored the request and its ticket, so even an answer given inside this
    // call finds it; the wait below then ends on its first test.
    _sdk.ShowRewardedVideo(AnswerTo(*request), std::string(Constants::RewardedVideoTriggerName(trigger)), value);
    co_await AwaitAnswer(request);
    co_return request->watched;
}

Platform::Task<> AdsService::ShowInterstitialAsync() {
    // A video answered at 100 s blocks interstitials until 115 s. As the stamp starts at 0, the
    // first 15 s after start-up are blocked as well.
    if (GameFlags::IsAdsDisabled() || Now() - _lastTimeStamp < Cooldown) co_return;
    std::shared_ptr<Request> request = Begin(false, RewardedVideoTrigger::Unknown);
    if (!request) co_return;
    _sdk.ShowInterstitial(AnswerTo(*request), std::string(), 0);
    co_await AwaitAnswer(request);
}

void AdsService::ShowBanner() {
    if (!GameFlags::IsAdsDisabled()) _sdk.ShowBanner();
}

// A request past its deadline no longer counts as showing, even while _pending still holds it.
bool AdsService::IsShowing() const { return _pending && Platform::Time::unscaledTime() < _pending->deadline; }

bool AdsService::IsRewardedVideoAvailable() const {
    return GameFlags::IsAdsDisabled() || (!IsShowing() && _sdk.IsRewardedVideoAvailable());
}

std::shared_ptr<AdsService::Request> AdsService::Begin(bool rewarded, RewardedVideoTrigger trigger) {
    // Clears an overdue request whose waiting task is gone or has not resumed yet; otherwise it
    // would block every later advert. _requests still owns the record, so the reference outlives
    // the reset of _pending.
    if (_pending && !IsShowing()) Expire(*_pending);
    // A count of 1 means only this list holds the record: neither _pending nor a waiting task
    // still needs its result.
    auto unused = std::find_if(_requests.begin(), _requests.end(),
                               [](const std::shared_ptr<Request>& request) { return request.use_count() == 1; });
    if (unused == _requests.end()) unused = _requests.insert(_requests.end(), std::make_shared<Request>());
    const std::shared_ptr<Request>& request = *unused;
    *request = Request{rewarded, trigger, Platform::Time::unscaledTime() + AnswerTimeout};
    // The new ticket replaces the one from the record's earlier use, so a late answer to that use
    // no longer finds it.
    request->ticket = NextTicket();
    // The record is filled in before this test so that the warning can describe the refused
    // request. Nobody keeps a reference to it, so the next Begin can reuse it.
    if (_pending) {
        Platform::Log::Warning("Ads: the " + request->Describe() + " was requested while the " +
                               _pending->Describe() + " is showing; it is not shown" +
                               (rewarded ? " and earns nothing." : "."));
        return nullptr;
    }
    _pending = request;
    return request;
}

Platform::AdsCallback AdsService::AnswerTo(const Request& request) {
    // Two plain values: the std::function keeps them in place, without a heap block.
    return [service = this, ticket = request.ticket](std::string_view status, std::string_view, int) {
        // IsAlive compares the address without dereferencing it. A new service at the same address
        // passes, but then has no record with this ticket.
        if (IsAlive(service)) service->OnAnswer(ticket, status);
    };
}

void AdsService::OnAnswer(std::uint64_t ticket, std::string_view status) {
    const auto request = std::ranges::find(_requests, ticket, [](const auto& made) { return made->ticket; });
    if (request == _requests.end()) {
        Platform::Log::Warning("Ads: the SDK answered \"" + std::string(status) +
                               "\" for an earlier advert after it was settled; the answer is ignored.");
        return;
    }
    OnAnswer(**request, status);
}

void AdsService::OnAnswer(Request& request, std::string_view status) {
    // Reached by a second answer, or by one after the timeout, while the record has not been
    // reused.
    if (request.settled) {
        Platform::Log::Warning("Ads: the SDK answered \"" + std::string(status) + "\" for the " +
                               request.Describe() + " after it was settled; the answer is ignored.");
        return;
    }
    const bool success = status == Platform::AdsStatus::Success;
    if (request.rewarded && !success && status != Platform::AdsStatus::Fail)
        Platform::Log::Warning("Ads: the SDK answered the " + request.Describe() + " with the unknown status \"" +
                               std::string(status) + "\"; it counts as not watched.");
    // The record is settled and _pending cleared before the signal is raised, so a listener that
    // requests another advert is not refused because of this one.
    request.settled = true;
    request.watched = request.rewarded && success;
    if (_pending.get() == &request) _pending.reset();
    if (request.watched) {
        // The cooldown counts from the answer, not from the moment the video was requested.
        _lastTimeStamp = Now();
        RewardedVideoWatched.Invoke(request.trigger);
    }
}

void AdsService::Expire(Request& request) {
    Platform::Log::Warning("Ads: the SDK did not answer the " + request.Describe() + " within " +
                           std::to_string(static_cast<int>(AnswerTimeout)) + " s; " +
                           (request.rewarded ? "it counts as not watched." : "the game moves on."));
    request.settled = true;
    request.watched = false;
    if (_pending.get() == &request) _pending.reset();
}

// Taking the pointer by value keeps the record in use for the whole wait, so Begin cannot recycle
// it, and the lambda's reference stays valid in the coroutine frame.
Platform::Task<> AdsService::AwaitAnswer(std::shared_ptr<Request> request) {
    co_await Platform::WaitUntil{[&request] {
        return request->settled || Platform::Time::unscaledTime() >= request->deadline;
    }};
    // Skipped when an answer, or Begin's own clean-up, has settled the request first.
    if (!request->settled) Expire(*request);
}

} // namespace Game::Services
