#pragma once
// The records of the vehicle entry system, edited in the scene: a vehicle's entries (its doors), the
// seats reached through each, and the match targets that walk a rider to and from a door. They hold
// data only; VehicleEntryExtension answers the questions asked of them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "vehicles/riding/zkCatmullRom.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class zkVehicleAssistant;
class zkVehicleRider;
class zkVWLauncher;
class zkVWRocketLauncher;

enum class VehicleSeatState { None = 0, Reserved = 1, Enter = 2, Occupied = 3, Exit = 4 };
enum class DoorOperation { None = 0, Hinge = 1, Sliding = 2 };
enum class DoorOperationState { Closed = 0, Opened = 1 };

// The name of each value (but None) is the animator state the rider plays (VehicleRiderAnimator).
enum class EnterAnimation {
    None,
    Low_Enter_L,
    Low_Enter_NoDoor_L,
    Low_Enter_R,
    Low_Enter_NoDoor_R,
    Step_Enter_L,
    Step_Enter_NoDoor_L,
    Step_Enter_R,
    Step_Enter_NoDoor_R,
    Bus_Enter,
    Bend_Enter,
    Bend_Run_Enter,
    Stand_Enter,
};
enum class ExitAnimation {
    None,
    Low_Exit_L,
    Low_Exit_NoDoor_L,
    Low_Exit_R,
    Low_Exit_NoDoor_R,
    Step_Exit_L,
    Step_Exit_NoDoor_L,
    Step_Exit_R,
    Step_Exit_NoDoor_R,
    Bus_Exit,
    Bend_Exit,
    Bend_Run_Exit,
    Stand_Exit,
};

// A window of an animation's normalized time.
struct zkMatchTargetTime {
    float start = 0;
    float end = 0;

    zkMatchTargetTime() = default;
    zkMatchTargetTime(float start_, float end_) : start(start_), end(end_) {}
};

// An animation that brings the character to a pose: the animator state, the pose and when in the
// animation the pose is reached.
struct zkMatchTarget {
    std::string animation;
    engine::Ref<engine::Transform> matchTarget;
    zkMatchTargetTime matchTime{0, 0.9f};

    zkMatchTarget() = default;
    explicit zkMatchTarget(std::string animation_) : animation(std::move(animation_)) {}
};

struct VehicleEntrySeat {
    std::string seatName = "Default";
    VehicleSeatState seatState = VehicleSeatState::None;
    engine::Ref<engine::Transform> seat;  // the rider sits under it
    engine::Ref<zkVehicleRider> rider;

    // inverse-kinematics goals while occupied
    engine::Ref<engine::Transform> ikLeftHand;
    engine::Ref<engine::Transform> ikRightHand;
    engine::Ref<engine::Transform> ikLeftFoot;
    engine::Ref<engine::Transform> ikRightFoot;

    // cameras
    engine::Ref<engine::Transform> cameraPivot;  // the vehicle camera's inside pivot for this seat
    engine::Vector3 inventoryCameraLocalPosition;
    engine::Vector3 inventoryCameraLocalEuler;  // degrees

    // getting in and out
    EnterAnimation enterAnimation = EnterAnimation::None;
    zkMatchTargetTime enterMatchTime{0, 0.9f};
    ExitAnimation exitAnimation = ExitAnimation::None;
    zkMatchTargetTime exitMatchTime{0, 0.9f};
    bool isPlayingAnimation = false;

    // the way in and out on an entry of several seats
    zkCatmullRom spline;                        // in the vehicle's local space
    float duration = 1;                         // s
    engine::AnimationCurve enterRotationCurve;  // yaw offset in degrees over normalized time
    engine::AnimationCurve exitRotationCurve;

    // weapons controlled from this seat
    engine::Ref<zkVWLauncher> gunLauncher;
    engine::Ref<zkVWRocketLauncher> rocketLauncher;

    VehicleEntrySeat() = default;
    explicit VehicleEntrySeat(std::string seatName_) : seatName(std::move(seatName_)) {}
};

// One door of a vehicle.
struct zkVehicleEntry {
    std::string entryName = "No Name";
    bool canDrive = false;  // its riders drive
    std::optional<zkMatchTarget> enterMatchTarget = zkMatchTarget();
    std::optional<zkMatchTarget> exitMatchTarget;  // none: the seat's exit animation plays directly

    // the door
    engine::Ref<engine::SceneObject> doorModel;  // what moves, and what the rider's door check must meet
    DoorOperation doorOperationType = DoorOperation::Hinge;
    engine::Vector3 doorAxis;  // the hinge axis, or the sliding direction and length
    DoorOperationState doorOperationState = DoorOperationState::Closed;
    engine::Vector3 originDoorLocalPosition;  // as the vehicle woke
    engine::Quaternion originDoorRotation;    // local, as the vehicle woke
    float doorTimer = 0;                      // s into the current movement
    engine::AnimationCurve doorOpenCurve;     // degrees (hinge) or a share of the axis (sliding) over s
    engine::AnimationCurve doorCloseCurve;
    engine::RoutineHandle DoorAnimationCoroutine;

    engine::Ref<engine::Transform> exitCheckPoint;  // where a leaving rider must be able to stand; faces away
    std::vector<VehicleEntrySeat> seatList;
};

// A hold on one entry of a vehicle: the vehicle and the entry's place in its list. It reads as none
// once the vehicle is gone or no longer has that entry.
class zkVehicleEntryRef {
public:
    zkVehicleEntryRef() = default;
    // The entry by identity among the vehicle's; none when it is not one of them.
    zkVehicleEntryRef(zkVehicleAssistant& vehicle, const zkVehicleEntry* entry);

    zkVehicleEntry* get() const;
    explicit operator bool() const { return get() != nullptr; }
    zkVehicleEntry* operator->() const { return get(); }
    zkVehicleEntry& operator*() const { return *get(); }
    zkVehicleAssistant* vehicle() const { return vehicle_.get(); }
    void Reset() { *this = {}; }

    friend bool operator==(const zkVehicleEntryRef& a, const zkVehicleEntryRef& b) { return a.get() == b.get(); }

private:
    engine::Ref<zkVehicleAssistant> vehicle_;
    int index_ = -1;
};
