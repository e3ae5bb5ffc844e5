#pragma once
// A cross-fade as scene data: the state, its layer, where it starts and how long the fade lasts;
// and the two ways of playing one.
#include <string>

namespace engine {
class Animator;
}

struct zkCrossFadeData {
    std::string stateName;
    int layer = 0;
    float timeOffset = 0;          // where the state starts: a share of its clip, or seconds in fixed time
    float transitionDuration = 0;  // a share of the current state's length, or seconds in fixed time
};

class zkCrossFadeExtension {
public:
    // The duration and offset as shares of the states' lengths.
    static void CrossFade(engine::Animator& animator, const zkCrossFadeData& settings);
    // The duration and offset in seconds.
    static void CrossFadeInFixedTime(engine::Animator& animator, const zkCrossFadeData& settings);
};
