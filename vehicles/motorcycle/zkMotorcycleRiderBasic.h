#pragma once
// The rider the hero carries when it rides without weapons: matched get-on and get-off animations,
// the hero pulled from the animation toward the seat or the get-off point while they play, hands on
// the grips and feet on the pegs while riding, and the steering and throttle axes passed to the bike.
#include "engine/math/AnimationCurve.h"
#include "vehicles/motorcycle/MotorcycleRiderAnimator.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"

class zkMotorcycleRiderBasic : public zkMotorcycleRider {
    ENGINE_COMPONENT(zkMotorcycleRiderBasic)
public:
    // The animator states of getting on and off.
    static constexpr std::string_view GETON_L_NEAR = MotorcycleRiderAnimator::GetOnNearLeft.name;
    static constexpr std::string_view GETON_R_NEAR = MotorcycleRiderAnimator::GetOnNearRight.name;
    static constexpr std::string_view GETON_L_FAR = MotorcycleRiderAnimator::GetOnFarLeft.name;
    static constexpr std::string_view GETON_R_FAR = MotorcycleRiderAnimator::GetOnFarRight.name;
    static constexpr std::string_view GETOFF_L = MotorcycleRiderAnimator::GetOffLeft.name;
    static constexpr std::string_view GETOFF_R = MotorcycleRiderAnimator::GetOffRight.name;
    static constexpr std::string_view GETON_DUMMY = MotorcycleRiderAnimator::GetOnDummy.name;
    static constexpr std::string_view GETOFF_DUMMY = MotorcycleRiderAnimator::GetOffDummy.name;

    // Extra height over the get-on animation's time, scaled by how far the hero started.
    engine::AnimationCurve farGetInYCurve{
        {0.0f, 0.0f}, {0.1f, 0.01f, 0.25f, 0.25f}, {0.4f, 0.2f}, {0.8f, 0.0f}, {1.0f, 0.0f}};
    bool useTachometer = true;
    engine::Ref<zkMotorcycleInput> vcBikeInput;  // the last bike got on; kept after leaving

    bool InActionAnimation() const override;
    engine::Routine StartRider() override;
    void PhysicsUpdate() override;
    void Update() override;
    void OnIK(int layerIndex) override;
    void MoveInput() override;
    bool HasWeapon() const override { return false; }
    bool HasLeftHandWeapon() const override { return false; }
    bool HasRightHandWeapon() const override { return false; }
    void EnterEntry(EntryPoint& chosen) override;
    void ExitEntry(bool ragdolled) override;
    void EvaluateToTargetPosition(float animationNormalizedTime) override;
    void EvaluateToTargetRotation(float animationNormalizedTime) override;
    // Seated, then the bike takes the rider and is pressed down by a push of its mass times 1 m/s.
    void EnterActionState() override;
    // Off, then the bike is left and the hero's capsule meets the bike again; both also when the rider
    // was already off.
    void ExitActionState(bool byRagdoll) override;
    // ... and the hero's capsule meets the bike again.
    void GiveUpGetOn() override;

protected:
    engine::Animator* HeroAnimator() const;
    // While riding, a hand that is free lets go of its grip: here one that holds a weapon.
    virtual bool LeftHandFree() const { return HasLeftHandWeapon(); }
    virtual bool RightHandFree() const { return HasRightHandWeapon(); }
    // While riding, the feet are on the pegs: here with the throttle open; otherwise the animation's own pose.
    virtual bool FeetOnPegs() const { return inputSmooth.z >= 0.1f; }

private:
    engine::Collider* BikeCollider() const;
    // The hero's capsule collides with the bike again.
    void MeetBikeAgain();
    // The get-on or get-off state of the present step and entry point.
    const AnimationHash* ActionAnimation() const;
};
