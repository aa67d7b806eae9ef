/*
 * Numbers handles made for a sequence; the pre-increment makes the first id 1.
 */
#include "framework/core/tavix_coroutine.h"

#include <utility>

namespace Tavix::Essence {

namespace {
std::int32_t lastId = 0;
} // namespace

TavixCoroutine::TavixCoroutine(Platform::SequenceHandle routine) : _id(++lastId), _routine(std::move(routine)) {}

} // namespace Tavix::Essence
