#pragma once
// The animator controller checked and flattened into index ranges: what animators run on every frame.
// Names are resolved to indices once; mistakes in the description are logged here, once per
// controller, and the faulty entry is left out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

struct IndexRange {
    int first = 0;
    int count = 0;
    int end() const { return first + count; }
};

struct CompiledParameter {
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct CompiledCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct CompiledTransition {
    int destination = 0;  // a state index
    IndexRange conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool hasFixedDuration = true;
    float offset = 0;
    bool canTransitionToSelf = false;
};

struct CompiledState {
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    float length = 1;
    float speed = 1;
    int speedParameter = -1;
    bool loop = false;
    int machine = 0;  // a machine index
    IndexRange transitions;
    IndexRange events;
    IndexRange behaviours;
};

struct CompiledMachine {
    int pathHash = 0;
    bool root = true;      // the layer's own machine: no enter or exit of its own
    int layerMachine = 0;  // the layer's own machine, that holds this one
    IndexRange behaviours;
};

struct CompiledLayer {
    std::string name;
    int nameHash = 0;
    float defaultWeight = 1;
    bool ikPass = false;
    IndexRange states;
    int defaultState = -1;  // -1 for a layer without states
    IndexRange anyStateTransitions;
    int rootMachine = 0;
};

class CompiledAnimatorController {
public:
    explicit CompiledAnimatorController(const AnimatorController& source);

    std::vector<CompiledParameter> parameters;
    std::vector<CompiledLayer> layers;
    std::vector<CompiledState> states;
    std::vector<CompiledMachine> machines;
    std::vector<CompiledTransition> transitions;
    std::vector<CompiledCondition> conditions;
    std::vector<AnimationEvent> events;
    std::vector<StateBehaviourPrototype> behaviours;
    std::vector<AnimationClip> clips;
    bool anyIKPass = false;  // some layer has an IK pass

    // Every parameter write looks its parameter up: defined here, so that the writers inline it.
    int FindParameter(int nameHash) const {
        if (parameterTable_.empty()) return -1;
        return parameterTable_[ParameterSlot(nameHash)] - 1;
    }
    int FindLayer(int nameHash) const;
    // A state of the layer by the id of its name or of its full path; -1 when absent.
    int FindState(int layer, int id) const;

private:
    void AddParameter(const CompiledParameter& parameter);
    // The place of that id, or the free place where the probe for it ends.
    std::size_t ParameterSlot(int nameHash) const {
        const std::size_t mask = parameterTable_.size() - 1;
        std::uint32_t mixed = static_cast<std::uint32_t>(nameHash);
        mixed = (mixed ^ (mixed >> 16)) * 0x45d9f3bu;
        std::size_t place = (mixed ^ (mixed >> 16)) & mask;
        while (parameterTable_[place] != 0 &&
               parameters[static_cast<std::size_t>(parameterTable_[place] - 1)].nameHash != nameHash)
            place = (place + 1) & mask;
        return place;
    }
    void CompileParameters(const AnimatorController& source);
    void CompileLayer(const AnimatorControllerLayer& layer);
    int MachineIndex(int firstMachine, const std::string& layerName, const std::string& machine);
    void CompileMachineBehaviours(const AnimatorControllerLayer& layer, int firstMachine);
    void CompileState(const AnimatorControllerLayer& layer, const AnimatorState& state, int firstMachine);
    void CompileTransitions(const AnimatorControllerLayer& layer, const std::vector<AnimatorStateTransition>& list,
                            const std::string& from);
    bool CompileConditions(const AnimatorStateTransition& transition, const std::string& from);
    void AddClip(const AnimatorState& state);
    void Warn(const std::string& message) const;

    std::string name_;

    // The parameters by the id of their name: open addressing over a power of two at least twice their
    // count, holding index + 1 (0 is a free place), so that a look-up is a probe or two.
    std::vector<int> parameterTable_;
};

}  // namespace engine
