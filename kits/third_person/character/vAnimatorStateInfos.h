#pragma once
// Stand-in for the third-person controller package: the animator state-info tracker. Once its
// listener is registered it knows the tags of the states each layer of its animator plays.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class vAnimatorTag;

class vAnimatorStateInfos {
public:
    vAnimatorStateInfos() = default;
    explicit vAnimatorStateInfos(engine::Animator* tracked);
    // A copy tracks the same animator (pointed into a copied object by Instantiate) but listens to nothing yet.
    vAnimatorStateInfos(const vAnimatorStateInfos& other) : animator(other.animator) {}
    vAnimatorStateInfos& operator=(const vAnimatorStateInfos&) = delete;
    ~vAnimatorStateInfos();

    engine::Ref<engine::Animator> animator;

    bool HasAnimator() const { return static_cast<bool>(animator); }
    // Listens to the tag behaviours of the animator's states; registering twice changes nothing.
    void RegisterListener();
    void RemoveListener();
    bool isListening() const { return !sources_.empty(); }

    // Whether a state that one of the layers plays carries the tag.
    bool HasTag(std::string_view tag) const;

    // Called by the tag behaviours.
    void OnTaggedStateEnter(const vAnimatorTag& tag, int layer);
    void OnTaggedStateExit(const vAnimatorTag& tag, int layer);
    void Forget(const vAnimatorTag& tag);

private:
    struct Active {
        const vAnimatorTag* tag;
        int layer;
    };
    std::vector<vAnimatorTag*> sources_;
    std::vector<Active> active_;
};
