/*
 * Builds a separate movement-speed record field by field, so later changes to the copy leave the
 * source alone; a value added to the kit's record must be added here too.
 */
#include "abilities/core/zkThirdPersonMotorExtension.h"

vMovementSpeed zkThirdPersonMotorExtension::DeepCopyMovementSpeed(const vMovementSpeed& source) {
    vMovementSpeed copy;
    copy.movementSmooth = source.movementSmooth;
    copy.animationSmooth = source.animationSmooth;
    copy.rotationSpeed = source.rotationSpeed;
    copy.walkByDefault = source.walkByDefault;
    copy.rotateWithCamera = source.rotateWithCamera;
    copy.walkSpeed = source.walkSpeed;
    copy.runningSpeed = source.runningSpeed;
    copy.sprintSpeed = source.sprintSpeed;
    copy.crouchSpeed = source.crouchSpeed;
    return copy;
}
