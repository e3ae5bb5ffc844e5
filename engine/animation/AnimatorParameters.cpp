/*
 * Holds one animator's parameter values and tests transition conditions against them. Values share
 * their indices with the compiled controller's parameters, and conditions refer to both by that
 * index. Reset has to come first, since it sets the controller that the tests read.
 */
#include "engine/animation/AnimatorParameters.h"

#include "engine/animation/CompiledAnimatorController.h"

namespace engine {

void AnimatorParameters::Reset(const CompiledAnimatorController& controller) {
    // Only the address is kept, so the controller must outlive these values or be replaced by
    // another Reset.
    controller_ = &controller;
    values_.resize(controller.parameters.size());
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const CompiledParameter& p = controller.parameters[i];
        // The zero clears the damping velocity, so a later damped write starts from rest.
        values_[i] = {p.defaultFloat, 0.0f, p.defaultInt, p.defaultBool};
    }
}

bool AnimatorParameters::AllHold(IndexRange conditions) const {
    // An empty range holds, so a transition without conditions passes this test.
    for (int i = conditions.first; i < conditions.end(); ++i)
        if (!Holds(controller_->conditions[static_cast<std::size_t>(i)])) return false;
    return true;
}

void AnimatorParameters::ConsumeTriggers(IndexRange conditions) {
    for (int i = conditions.first; i < conditions.end(); ++i) {
        const int p = controller_->conditions[static_cast<std::size_t>(i)].parameter;
        if (controller_->parameters[static_cast<std::size_t>(p)].type == AnimatorControllerParameterType::Trigger)
            values_[static_cast<std::size_t>(p)].flag = false;
    }
}

bool AnimatorParameters::Holds(const CompiledCondition& condition) const {
    const Value& v = values_[static_cast<std::size_t>(condition.parameter)];
    const bool isInt = controller_->parameters[static_cast<std::size_t>(condition.parameter)].type ==
                       AnimatorControllerParameterType::Int;
    // Integers are compared as floats: an Int of 3 passes Greater with threshold 2.5.
    const float value = isInt ? static_cast<float>(v.integer) : v.number;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return v.flag;
        case AnimatorConditionMode::IfNot:
            return !v.flag;
        case AnimatorConditionMode::Greater:
            return value > condition.threshold;
        case AnimatorConditionMode::Less:
            return value < condition.threshold;
        case AnimatorConditionMode::Equals:
            return value == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return value != condition.threshold;
    }
    return false;
}

}  // namespace engine
