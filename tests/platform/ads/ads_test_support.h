#pragma once
// Records the answers of an ads provider with the frame each arrived in.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads/ads_sdk.h"
#include "platform/time/time.h"

namespace AdsTest {

struct Answer {
    std::string status;
    std::string placement;
    int value;
    std::int64_t frame;
};

struct AnswerLog {
    std::vector<Answer> answers;

    Platform::AdsCallback Callback() {
        return [this](std::string_view status, std::string_view placement, int value) {
            answers.push_back({std::string(status), std::string(placement), value, Platform::Time::frameCount()});
        };
    }
};

} // namespace AdsTest
