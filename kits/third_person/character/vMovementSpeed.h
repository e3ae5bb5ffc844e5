#pragma once
// Stand-in for the third-person controller package: a movement-speed record (free or strafe
// locomotion). It remembers a set of default values: those it was built with, until its motor
// starts and takes the scene's values as the defaults.
#include <string_view>

class vMovementSpeed {
public:
    float movementSmooth = 6.0f;   // how fast the speed follows its target, per second
    float animationSmooth = 0.2f;  // damping time of the animator's input floats, seconds
    float rotationSpeed = 16.0f;   // turn blend per second
    bool walkByDefault = false;
    bool rotateWithCamera = false;
    float walkSpeed = 2.0f;
    float runningSpeed = 4.0f;
    float sprintSpeed = 6.0f;
    float crouchSpeed = 2.0f;

    vMovementSpeed() { RememberDefaults(); }

    // The current values become the remembered defaults.
    void RememberDefaults();
    void RestoreDefaults();
    // A record holding the remembered defaults.
    vMovementSpeed Defaults() const;

    // Negative values become 0, each with a warning naming the owner and the record.
    void ClampToValid(std::string_view owner, std::string_view record);

private:
    struct Values {
        float movementSmooth, animationSmooth, rotationSpeed;
        bool walkByDefault, rotateWithCamera;
        float walkSpeed, runningSpeed, sprintSpeed, crouchSpeed;
    };
    Values Current() const;
    void Apply(const Values& values);

    Values defaults_{};
};
