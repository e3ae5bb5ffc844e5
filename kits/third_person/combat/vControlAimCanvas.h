#pragma once
// Stand-in for the third-person controller package: the aim canvas of a shooter character, with its
// aim marker and its scope camera switched on and off.
#include "kits/third_person/vBehaviour.h"

class vControlAimCanvas : public vBehaviour {
    ENGINE_COMPONENT(vControlAimCanvas)
public:
    bool isAimActive = false;
    bool isScopeCameraActive = false;

    void SetActiveAim(bool active) { isAimActive = active; }
    void SetActiveScopeCamera(bool active) { isScopeCameraActive = active; }
};
