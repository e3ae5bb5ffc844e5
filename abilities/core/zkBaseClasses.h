#pragma once
// The empty bases of the pack's components, data assets and animator state behaviours. Their fields
// only keep an editor's view state; no game code reads them.
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"

class zkBehaviour : public engine::Behaviour {
public:
    bool openCloseEvents = false;
    bool openCloseWindow = false;
    int selectedToolbar = 0;
};

class zkDataAsset {
public:
    virtual ~zkDataAsset() = default;
    int toolbarIndex = 0;
};

class zkStateBehaviour : public engine::StateMachineBehaviour {
public:
    int toolbarIndex = 0;
};
