#pragma once
// Stand-in for the third-person controller package: the throwing kit's manager, an object under the
// character whose throws are off while the object is switched off. Only its place is used so far.
#include "kits/third_person/vBehaviour.h"

class vThrowManager : public vBehaviour {
    ENGINE_COMPONENT(vThrowManager)
};
