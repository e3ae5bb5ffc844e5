/*
 * Holds the same set of values twice: the live public fields and a private snapshot, defaults_.
 * Current packs the fields into a Values and Apply writes one back; remembering and restoring are
 * built on those two.
 */
#include "kits/third_person/character/vMovementSpeed.h"

#include "engine/log/Log.h"

void vMovementSpeed::RememberDefaults() { defaults_ = Current(); }

void vMovementSpeed::RestoreDefaults() { Apply(defaults_); }

vMovementSpeed vMovementSpeed::Defaults() const {
    // The copy brings defaults_ along, so the returned record also restores to the same defaults.
    vMovementSpeed record = *this;
    record.Apply(defaults_);
    return record;
}

// Corrects the live fields only. Clamp before RememberDefaults, or a negative value stays in the
// snapshot and returns with RestoreDefaults.
void vMovementSpeed::ClampToValid(std::string_view owner, std::string_view record) {
    auto clamp = [&](float& value, std::string_view field) {
        if (value >= 0) return;
        engine::Log::Warning("{}: {}.{} {} is negative, using 0", owner, record, field, value);
        value = 0;
    };
    clamp(movementSmooth, "movementSmooth");
    clamp(animationSmooth, "animationSmooth");
    clamp(rotationSpeed, "rotationSpeed");
    clamp(walkSpeed, "walkSpeed");
    clamp(runningSpeed, "runningSpeed");
    clamp(sprintSpeed, "sprintSpeed");
    clamp(crouchSpeed, "crouchSpeed");
}

vMovementSpeed::Values vMovementSpeed::Current() const {
    // Filled by position, so the order must follow the declaration of Values; two swapped floats
    // would still compile.
    return {movementSmooth, animationSmooth, rotationSpeed, walkByDefault, rotateWithCamera,
            walkSpeed,      runningSpeed,    sprintSpeed,   crouchSpeed};
}

void vMovementSpeed::Apply(const Values& values) {
    movementSmooth = values.movementSmooth;
    animationSmooth = values.animationSmooth;
    rotationSpeed = values.rotationSpeed;
    walkByDefault = values.walkByDefault;
    rotateWithCamera = values.rotateWithCamera;
    walkSpeed = values.walkSpeed;
    runningSpeed = values.runningSpeed;
    sprintSpeed = values.sprintSpeed;
    crouchSpeed = values.crouchSpeed;
}
