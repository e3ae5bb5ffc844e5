#pragma once
// The parameter values of one animator, in the controller's order, and the transition tests on them.
#include <vector>

namespace engine {

class CompiledAnimatorController;
struct CompiledCondition;
struct IndexRange;

class AnimatorParameters {
public:
    struct Value {
        float number = 0;
        float velocity = 0;  // of the damped float setting
        int integer = 0;
        bool flag = false;  // bools and triggers
    };

    // Every value back to the controller's default; sized once, so later resets do not allocate.
    void Reset(const CompiledAnimatorController& controller);
    int size() const { return static_cast<int>(values_.size()); }
    Value& operator[](int index) { return values_[static_cast<std::size_t>(index)]; }
    const Value& operator[](int index) const { return values_[static_cast<std::size_t>(index)]; }

    bool AllHold(IndexRange conditions) const;
    // Triggers tested by a transition that fired are used up.
    void ConsumeTriggers(IndexRange conditions);

private:
    bool Holds(const CompiledCondition& condition) const;

    const CompiledAnimatorController* controller_ = nullptr;
    std::vector<Value> values_;
};

}  // namespace engine
