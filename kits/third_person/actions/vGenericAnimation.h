#pragma once
// Stand-in for the third-person controller package: the generic-animation action, which plays a clip
// of the character's animator (a state by name) when asked, as a one-off action that ends at the clip's
// normalized end time.
#include <string>

#include "kits/third_person/vBehaviour.h"

class vGenericAnimation : public vBehaviour {
    ENGINE_COMPONENT(vGenericAnimation)
public:
    std::string animationClip;  // the animator state to play
    float animationEnd = 0.8f;  // normalized time at which the action counts as over

    // Plays `animationClip` on the animator of this object (or of its children) from its start.
    void PlayAnimation();
};
