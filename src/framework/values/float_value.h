#pragma once
// A float shared by reference: one owner creates it and changes Value, every holder of the same
// object reads Value on each use. Copying would silently split the sharing, so it is not allowed;
// share it through a pointer (std::shared_ptr<FloatValue>).

namespace Plugins::Tavix::DataTypes {

class FloatValue {
public:
    explicit FloatValue(float value = 0.0f) : Value(value) {}
    FloatValue(const FloatValue&) = delete;
    FloatValue& operator=(const FloatValue&) = delete;

    float Value;
};

} // namespace Plugins::Tavix::DataTypes
