#pragma once
// The hero's one hold: how an ability, a rider or a vehicle takes the hero's motor, input and body
// over and gives them back. How a new ability or ride uses it: docs/adding-an-ability.md.
//
// The contract:
// - A taker acquires the hold, naming itself (a component) and its stop, before it changes a switch,
//   and releases it when it ends. Acquiring again while holding changes nothing but the stop; a
//   release by a component that does not hold does nothing.
// - While it holds, each switch it sets for the first time records that switch's value from before.
//   Its release writes back exactly the switches it recorded, newest first, and nothing else: what it
//   deliberately leaves changed (the body's frozen rotation, the capsule's shape that the motor owns)
//   it writes directly, not through the hold.
// - A set by a component that does not hold writes the switch and records nothing.
// - One taker at a time, but for those that run beside another: a taker that acquires while others
//   hold first ends, newest first and through their stops, every holder it does not run beside, and
//   releases what a stop left held. Whom it runs beside is its `beside` test; an ability passes its
//   chained-action rules (RunsBeside in abilities/core/ChainedActions.h: the abilities it may start
//   from, which its own CheckChainedAction ends when its rules say so: the rope aims while the hero
//   rides, the hook's throw goes on beside a flight until its pull). A taker without a stop (a vehicle
//   that holds the camera or keeps its rider in) holds beside every other, ends none and is ended by
//   no one's acquire: its vehicle releases it.
// - Holders beside each other stack: the newer one's records are the values the older one left. An
//   older holder that releases first writes its switches back as well, and the newer holders that
//   recorded the same switch take over its older value, so that once every holder has released the
//   hero reads as before the first one took it.
// - A holder whose component (or its object) has been destroyed is released at the motor's next step,
//   and before any other use of the hold.
// - EndHolders ends every holder, newest first, through its stop (which releases it), and releases
//   what its stop left held; a checkpoint uses it to put the hero with no ride and abilities idle.
// Nothing allocates once the hold exists: the holders and their records are fixed arrays.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Component;
}
class zkThirdPersonController;
class zkThirdPersonInput;
class zkThirdPersonMotor;

// The switches a taker changes on the hero.
enum class HeroSwitch : std::uint8_t {
    LockMovement,  // the motor's
    LockRotation,
    LockSetMoveSpeed,
    DisableCheckGround,
    DisableAnimations,
    LockBasicInput,           // the input's (SetLockBasicInput)
    LockCameraInput,          // the input's (SetLockCameraInput)
    LockMoveInput,            // the input's movement axes only
    LockUpdateMoveDirection,  // the input's (SetLockUpdateMoveDirection)
    UseGravity,               // the body's
    IsKinematic,
    Drag,            // the body's drag: set with SetDrag
    IgnoreFalling,   // the controller's, and its animator flag
    CapsuleEnabled,  // the capsule collider's enabled flag
    CameraState,     // the camera state asked for by name: set with ChangeCameraState/ResetCameraState
    CameraActive,    // the third-person camera's object
    Count
};

class HeroHold {
public:
    // How another ends a holder: its stop operation, which releases the hold.
    using Stop = void (*)(engine::Component& taker);
    // Whether a taker that acquires runs beside a holder there is, which then goes on holding.
    using Beside = bool (*)(const engine::Component& taker, const engine::Component& holder,
                            const zkThirdPersonMotor& motor);

    static constexpr int kMaxHolders = 6;

    HeroHold();

    // The hero whose switches this hold changes; its controller calls it when it is created. The
    // input is found on the controller's object when first needed.
    void Bind(zkThirdPersonController& controller);

    // False when the hold is full (the taker then writes through it unrecorded); `stop` may be null
    // when restoring is all there is to ending the taker (it then holds beside every other). Holders
    // with a stop that `beside` does not keep (null keeps none) are ended first.
    bool Acquire(engine::Component& taker, Stop stop, Beside beside = nullptr);
    void Release(const engine::Component& taker);
    bool Holds(const engine::Component& taker) const;
    bool IsHeld() const;
    void EndHolders();
    // Releases every holder whose component is gone.
    void ReleaseLost();

    void Set(const engine::Component& taker, HeroSwitch which, bool value);
    // Both input locks, as the input's SetLockAllInput.
    void LockAllInput(const engine::Component& taker, bool value);
    void SetDrag(const engine::Component& taker, float value);
    void ChangeCameraState(const engine::Component& taker, std::string_view state, bool useLerp);
    void ResetCameraState(const engine::Component& taker);

private:
    // A switch's value: a flag, the drag, or a camera state (asked for or not, and with a lerp; its
    // name is kept by the holder, which records the camera state once).
    struct Value {
        bool flag = false;
        float number = 0;
        bool lerp = false;
    };
    struct Record {
        HeroSwitch which = HeroSwitch::Count;
        Value before;
    };
    struct Holder {
        engine::Ref<engine::Component> taker;
        Stop stop = nullptr;
        std::uint64_t order = 0;  // 0: a free place; a later acquire holds above an earlier one
        std::size_t recorded = 0;
        std::array<Record, static_cast<std::size_t>(HeroSwitch::Count)> records;
        std::string cameraStateBefore;

        Record* RecordOf(HeroSwitch which);
    };

    Holder* HolderOf(const engine::Component& taker);
    const Holder* HolderOf(const engine::Component& taker) const;
    Holder* Newest();
    // The newest holder with a stop, other than `taker`, that `beside` does not keep.
    Holder* NewestToEnd(const engine::Component& taker, Beside beside);
    // Ends the holder through its stop, and releases it when the stop left it holding.
    void End(Holder& holder);
    void ReleaseHolder(Holder& holder);
    // Records the switch's present value for the taker, when it holds and has not recorded it yet.
    void RecordBefore(const engine::Component& taker, HeroSwitch which);
    bool* FlagField(HeroSwitch which);
    Value Read(HeroSwitch which);
    void Write(HeroSwitch which, const Value& value, const std::string& cameraState);
    void WriteFlag(HeroSwitch which, bool value);
    zkThirdPersonInput* Input();

    engine::Ref<zkThirdPersonController> controller_;
    engine::Ref<zkThirdPersonInput> input_;
    std::array<Holder, kMaxHolders> holders_;
    std::uint64_t nextOrder_ = 1;
};
