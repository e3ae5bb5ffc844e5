#pragma once
// Stand-in for the third-person controller package: a state behaviour that gives an animator state
// tags ("CustomAction", "IsRolling", ...) and tells the state-info trackers listening to it when a
// tagged state is entered and left.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"

class vAnimatorStateInfos;

class vAnimatorTag : public engine::StateMachineBehaviour {
public:
    vAnimatorTag() = default;
    explicit vAnimatorTag(std::vector<std::string> stateTags) : tags(std::move(stateTags)) {}
    // A copy has the tags and no listeners: each animator's copy gets its own.
    vAnimatorTag(const vAnimatorTag& other) : engine::StateMachineBehaviour(other), tags(other.tags) {}
    vAnimatorTag& operator=(const vAnimatorTag&) = delete;
    ~vAnimatorTag() override;

    std::vector<std::string> tags;

    bool HasTag(std::string_view tag) const;
    void AddListener(vAnimatorStateInfos& listener);
    void RemoveListener(vAnimatorStateInfos& listener);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;

private:
    std::vector<vAnimatorStateInfos*> listeners_;
};
