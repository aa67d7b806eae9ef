#pragma once
// A weighted random list: entries in insertion order, each with its weight and the running sum of
// the weights up to and including it. A draw u in [0, total] picks the first entry whose running
// sum exceeds u, else the last entry; so an entry is picked with chance weight / total, and a list
// whose weights are all 0 always gives its last entry.

#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace Plugins::Tavix::DataTypes {

template <typename T>
class RandomProbabilityList {
public:
    struct Entry {
        T value;
        float probability;
        float cumulativeProbability;
    };

    /// Appends (value, probability); the total grows by probability.
    void Add(T value, float probability) {
        _cumulativeProbability += probability;
        _values.push_back(Entry{std::move(value), probability, _cumulativeProbability});
    }

    /// The first entry whose running sum exceeds x, else the last. Throws on an empty list.
    const T& GetValue(float x) const {
        if (_values.empty())
            throw std::out_of_range("RandomProbabilityList.GetValue: the list is empty; add an "
                                    "entry before drawing from it");
        for (const Entry& entry : _values)
            if (entry.cumulativeProbability > x) return entry.value;
        return _values.back().value;
    }

    /// GetValue of a draw from [0, CumulativeProbability()] by the engine's global random source.
    const T& GetRandomValue() const { return GetRandomValue(Platform::Random::Global()); }

    /// The same draw from a given generator.
    const T& GetRandomValue(Platform::Random& random) const {
        return GetValue(random.NextFloat(0.0f, _cumulativeProbability));
    }

    /// Gives every entry equal to `value` the new weight, then recomputes the running sums.
    void SetProbability(const T& value, float probability) {
        for (Entry& entry : _values)
            if (entry.value == value) entry.probability = probability;
        _cumulativeProbability = 0.0f;
        for (Entry& entry : _values) {
            _cumulativeProbability += entry.probability;
            entry.cumulativeProbability = _cumulativeProbability;
        }
    }

    /// The weight of the first entry equal to `value`. Throws when no entry is.
    float GetProbability(const T& value) const {
        for (const Entry& entry : _values)
            if (entry.value == value) return entry.probability;
        throw std::invalid_argument(
            "RandomProbabilityList.GetProbability: no entry holds the value asked for");
    }

    /// The value of entry i. Throws when i is not below Count().
    const T& operator[](std::size_t i) const {
        if (i >= _values.size())
            throw std::out_of_range("RandomProbabilityList: index " + std::to_string(i) +
                                    " is outside the " + std::to_string(_values.size()) +
                                    " entries");
        return _values[i].value;
    }

    /// Removes every entry; the total becomes 0.
    void Clear() {
        _values.clear();
        _cumulativeProbability = 0.0f;
    }

    /// The sum of all weights.
    float CumulativeProbability() const { return _cumulativeProbability; }
    /// The number of entries.
    std::size_t Count() const { return _values.size(); }
    /// The entries in insertion order, valid until the list changes.
    std::span<const Entry> Entries() const { return _values; }

private:
    std::vector<Entry> _values;
    float _cumulativeProbability = 0.0f;
};

} // namespace Plugins::Tavix::DataTypes
