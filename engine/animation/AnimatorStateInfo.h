#pragma once
// What a layer plays: the state's ids, where it is in its clip and how long a pass lasts.
#include <string_view>

#include "engine/animation/AnimatorHash.h"

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;   // id of "Layer.State" (or "Layer.Machine.State" inside a sub-machine)
    int shortNameHash = 0;  // id of the state's own name
    int tagHash = 0;
    float normalizedTime = 0;  // passes of the clip so far: runs past 1, and keeps counting when looping
    float length = 0;          // seconds of one pass at the state's current speed
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;

    // The state's own name or its full path.
    bool IsName(std::string_view name) const {
        const int id = AnimatorHash(name);
        return id == shortNameHash || id == fullPathHash;
    }
    bool IsTag(std::string_view tag) const { return AnimatorHash(tag) == tagHash; }
};

}  // namespace engine
