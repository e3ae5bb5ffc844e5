#pragma once
// Copies of the kit's movement-speed records.
#include "kits/third_person/character/vMovementSpeed.h"

class zkThirdPersonMotorExtension {
public:
    // A new record (the kit's defaults remembered) holding the nine values of `source`; the defaults
    // `source` remembers are not copied.
    static vMovementSpeed DeepCopyMovementSpeed(const vMovementSpeed& source);
};
