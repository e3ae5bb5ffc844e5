/*
 * Keeps a record of which component has changed which of the hero's switches, so that each change
 * can be undone in any order of release. A setter such as Set first passes through RecordBefore,
 * which stores the present value in the taker's Holder, and then writes the new one. ReleaseHolder
 * later plays those records back through Write and corrects the records of newer holders. The
 * places in holders_ are reused, and an order of zero marks a free one. Controller and input are
 * looked up at each use, so a missing one makes reads give defaults and writes do nothing.
 */
#include "abilities/core/HeroHold.h"

#include "abilities/core/zkThirdPersonController.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"

namespace {

constexpr std::size_t kCameraStateNameReserve = 48;  // longer names than the scenes use still work

using Controller = zkThirdPersonController;
using PlayerInput = zkThirdPersonInput;

// Where a switch that is a plain flag lives, in the order of HeroSwitch, and the owner's setter that
// writes it where it has one (an input lock also stops the hero, the falling flag goes to the animator).
struct FlagFields {
    bool Controller::*controller = nullptr;
    bool PlayerInput::*input = nullptr;
    void (Controller::*setController)(bool) = nullptr;
    void (PlayerInput::*setInput)(bool) = nullptr;
};
// Indexed by the enum's number: LockBasicInput is 5 and so must be the sixth row. A row may name
// both a field and a setter; the field is then used for reading and the setter for writing. An
// empty row means that Read and the write functions handle the switch in branches of their own.
constexpr FlagFields kFlagFields[] = {
    {&Controller::lockMovement},
    {&Controller::lockRotation},
    {&Controller::lockSetMoveSpeed},
    {&Controller::disableCheckGround},
    {&Controller::disableAnimations},
    {nullptr, &PlayerInput::lockInput, nullptr, &PlayerInput::SetLockBasicInput},
    {nullptr, &PlayerInput::lockCameraInput, nullptr, &PlayerInput::SetLockCameraInput},
    {nullptr, &PlayerInput::lockMoveInput},
    {nullptr, &PlayerInput::lockUpdateMoveDirection, nullptr, &PlayerInput::SetLockUpdateMoveDirection},
    {},  // UseGravity
    {},  // IsKinematic
    {},  // Drag
    {&Controller::ignoreFalling, nullptr, &Controller::SetIgnoreFalling},
    {},  // CapsuleEnabled
    {},  // CameraState
    {},  // CameraActive
};
// Compares the lengths only, so the order of the rows has to be kept in step with the enum by
// hand.
static_assert(std::size(kFlagFields) == static_cast<std::size_t>(HeroSwitch::Count));

}  // namespace

// Looks only at the first `recorded` entries, because a release resets that count and leaves the
// old records in the array.
HeroHold::Record* HeroHold::Holder::RecordOf(HeroSwitch which) {
    for (std::size_t i = 0; i < recorded; ++i)
        if (records[i].which == which) return &records[i];
    return nullptr;
}

HeroHold::HeroHold() {
    // With the room set aside here, copying a name of up to 48 characters later needs no
    // allocation.
    for (Holder& holder : holders_) holder.cameraStateBefore.reserve(kCameraStateNameReserve);
}

void HeroHold::Bind(zkThirdPersonController& controller) { controller_ = &controller; }

bool HeroHold::Acquire(engine::Component& taker, Stop stop, Beside beside) {
    ReleaseLost();
    // A repeated acquire keeps the holder's order and records: it does not move above newer
    // holders, and `beside` is not asked.
    if (Holder* held = HolderOf(taker)) {
        held->stop = stop;
        return true;
    }
    // The search starts afresh after each End, since a stop can itself release or add holders.
    if (stop)
        while (Holder* other = NewestToEnd(taker, beside)) End(*other);
    for (Holder& free : holders_) {
        if (free.order != 0) continue;
        free.taker = &taker;
        free.stop = stop;
        // Numbering starts at 1, so a holder in use never has the 0 of a free place. Age is read
        // from this number alone, not from the position in the array.
        free.order = nextOrder_++;
        free.recorded = 0;
        return true;
    }
    // The refused taker's later sets still reach the hero, but its Release finds no holder and
    // puts nothing back.
    engine::Log::Error("HeroHold: {} holders already hold the hero; {} writes unrecorded", kMaxHolders,
                       taker.TypeName());
    return false;
}

void HeroHold::Release(const engine::Component& taker) {
    ReleaseLost();
    if (Holder* holder = HolderOf(taker)) ReleaseHolder(*holder);
}

bool HeroHold::Holds(const engine::Component& taker) const { return HolderOf(taker) != nullptr; }

bool HeroHold::IsHeld() const {
    for (const Holder& holder : holders_)
        if (holder.order != 0) return true;
    return false;
}

// Unlike the loop in Acquire, this one also takes holders without a stop, which End releases
// directly.
void HeroHold::EndHolders() {
    ReleaseLost();
    while (Holder* newest = Newest()) End(*newest);
}

void HeroHold::End(Holder& holder) {
    // Remembered because the stop may free this place and let it be taken again. If order 4 is
    // released and the place is refilled as order 7, the numbers differ and the new holder is left
    // alone.
    const std::uint64_t order = holder.order;
    if (engine::Component* taker = holder.taker.get(); taker && holder.stop) holder.stop(*taker);
    // A stop that left its holder holding (or acquired again) is released here.
    if (holder.order == order) ReleaseHolder(holder);
    // The stop may have destroyed the components of other holders as well.
    ReleaseLost();
}

// The stop cannot run here, as the component it would be called on is gone; the recorded values
// are simply written back.
void HeroHold::ReleaseLost() {
    for (Holder& holder : holders_)
        if (holder.order != 0 && !holder.taker) ReleaseHolder(holder);
}

void HeroHold::Set(const engine::Component& taker, HeroSwitch which, bool value) {
    // Must come before the write, or the new value would be stored as the one to restore.
    RecordBefore(taker, which);
    WriteFlag(which, value);
}

void HeroHold::LockAllInput(const engine::Component& taker, bool value) {
    Set(taker, HeroSwitch::LockBasicInput, value);
    // Each lock has its own record, so a taker that had already set one of them keeps that earlier
    // value.
    Set(taker, HeroSwitch::LockCameraInput, value);
}

void HeroHold::SetDrag(const engine::Component& taker, float value) {
    // Drag has its own path because Set and WriteFlag carry only a bool.
    RecordBefore(taker, HeroSwitch::Drag);
    if (engine::RigidBody* body = controller_ ? controller_->_rigidbody.get() : nullptr) body->SetDrag(value);
}

void HeroHold::ChangeCameraState(const engine::Component& taker, std::string_view state, bool useLerp) {
    RecordBefore(taker, HeroSwitch::CameraState);
    if (zkThirdPersonInput* input = Input()) input->ChangeCameraState(state, useLerp);
}

void HeroHold::ResetCameraState(const engine::Component& taker) {
    // Shares one record with ChangeCameraState: whichever the taker calls first stores the state
    // to return to.
    RecordBefore(taker, HeroSwitch::CameraState);
    if (zkThirdPersonInput* input = Input()) input->ResetCameraState();
}

HeroHold::Holder* HeroHold::HolderOf(const engine::Component& taker) {
    for (Holder& holder : holders_)
        if (holder.order != 0 && holder.taker.get() == &taker) return &holder;
    return nullptr;
}

const HeroHold::Holder* HeroHold::HolderOf(const engine::Component& taker) const {
    for (const Holder& holder : holders_)
        if (holder.order != 0 && holder.taker.get() == &taker) return &holder;
    return nullptr;
}

HeroHold::Holder* HeroHold::Newest() {
    Holder* newest = nullptr;
    for (Holder& holder : holders_)
        if (holder.order != 0 && (!newest || holder.order > newest->order)) newest = &holder;
    return newest;
}

HeroHold::Holder* HeroHold::NewestToEnd(const engine::Component& taker, Beside beside) {
    const zkThirdPersonController* controller = controller_.get();
    Holder* newest = nullptr;
    for (Holder& holder : holders_) {
        const engine::Component* other = holder.taker.get();
        if (holder.order == 0 || !holder.stop || !other || other == &taker) continue;
        // Without a bound controller the test cannot be asked, and the holder counts as one to
        // end.
        if (beside && controller && beside(taker, *other, *controller)) continue;
        if (!newest || holder.order > newest->order) newest = &holder;
    }
    return newest;
}

// Example with a drag of 0: A takes the hold and sets 5 (records 0), then B sets 8 (records 5). If
// A releases first, the drag becomes 0 and B's record changes from 5 to 0, so B's release also
// writes 0. If B releases first, it writes 5 and A then writes 0.
void HeroHold::ReleaseHolder(Holder& holder) {
    for (std::size_t i = holder.recorded; i-- > 0;) {
        const Record& record = holder.records[i];
        Write(record.which, record.before, holder.cameraStateBefore);
        // Newer holders of the same switch give back what was there before this one took it.
        for (Holder& newer : holders_) {
            // Free places have order 0, so this test passes over them too.
            if (newer.order <= holder.order) continue;
            if (Record* same = newer.RecordOf(record.which)) {
                same->before = record.before;
                if (record.which == HeroSwitch::CameraState) newer.cameraStateBefore = holder.cameraStateBefore;
            }
        }
    }
    // Cleared only after the write-back, which still needs the order and the records.
    holder.taker.Reset();
    holder.stop = nullptr;
    holder.order = 0;
    holder.recorded = 0;
}

void HeroHold::RecordBefore(const engine::Component& taker, HeroSwitch which) {
    // A lost holder must give its values back before Read runs; otherwise what it left behind
    // would be recorded as the hero's earlier state.
    ReleaseLost();
    Holder* holder = HolderOf(taker);
    if (!holder || holder->RecordOf(which)) return;
    // The array has one entry for each switch and a switch is recorded once per hold, so the index
    // stays within it.
    Record& record = holder->records[holder->recorded++];
    record.which = which;
    record.before = Read(which);
    if (which == HeroSwitch::CameraState) {
        const zkThirdPersonInput* input = Input();
        // The characters are copied, since the change that follows may replace the input's own
        // name.
        holder->cameraStateBefore.assign(input ? input->customCameraState : std::string_view());
    }
}

// The switch's own field, for the flags that are one: null for the others and when its owner is missing.
bool* HeroHold::FlagField(HeroSwitch which) {
    const FlagFields& fields = kFlagFields[static_cast<std::size_t>(which)];
    if (zkThirdPersonController* controller = controller_.get(); controller && fields.controller)
        return &(controller->*fields.controller);
    if (zkThirdPersonInput* input = Input(); input && fields.input) return &(input->*fields.input);
    return nullptr;
}

// A missing owner reads as false or 0. The camera state's name does not fit in a Value, so
// RecordBefore stores it separately.
HeroHold::Value HeroHold::Read(HeroSwitch which) {
    Value value;
    const zkThirdPersonInput* input = Input();
    const engine::RigidBody* body = controller_ ? controller_->_rigidbody.get() : nullptr;
    if (const bool* field = FlagField(which)) {
        value.flag = *field;
    } else if (which == HeroSwitch::UseGravity || which == HeroSwitch::IsKinematic || which == HeroSwitch::Drag) {
        // For Drag the flag picks up the kinematic state, which Write ignores; only the number is
        // restored.
        value.flag = body && (which == HeroSwitch::UseGravity ? body->useGravity() : body->isKinematic());
        value.number = body ? body->drag() : 0.0f;
    } else if (which == HeroSwitch::CapsuleEnabled) {
        const engine::CapsuleCollider* capsule = controller_ ? controller_->_capsuleCollider.get() : nullptr;
        value.flag = capsule && capsule->enabled();
    } else if (which == HeroSwitch::CameraState) {
        value.flag = input && input->changeCameraState;
        value.lerp = input && input->smoothCameraState;
    } else if (which == HeroSwitch::CameraActive) {
        value.flag = input && input->tpCamera && input->tpCamera->gameObject().activeSelf();
    }
    return value;
}

void HeroHold::Write(HeroSwitch which, const Value& value, const std::string& cameraState) {
    if (which == HeroSwitch::Drag) {
        if (engine::RigidBody* body = controller_ ? controller_->_rigidbody.get() : nullptr)
            body->SetDrag(value.number);
    } else if (which == HeroSwitch::CameraState) {
        // The flag says whether a named state was being asked for. If so, it is requested again
        // with its old lerp setting, otherwise the input returns to no custom state.
        if (zkThirdPersonInput* input = Input(); input && value.flag)
            input->ChangeCameraState(cameraState, value.lerp);
        else if (input)
            input->ResetCameraState();
    } else {
        WriteFlag(which, value.flag);
    }
}

void HeroHold::WriteFlag(HeroSwitch which, bool value) {
    zkThirdPersonController* controller = controller_.get();
    zkThirdPersonInput* input = Input();
    engine::RigidBody* body = controller ? controller->_rigidbody.get() : nullptr;
    engine::CapsuleCollider* capsule = controller ? controller->_capsuleCollider.get() : nullptr;
    const FlagFields& fields = kFlagFields[static_cast<std::size_t>(which)];
    // Setters come before the plain field so that their side effects also happen on a restore.
    // With a setter but no owner, nothing is written.
    if (fields.setController) {
        if (controller) (controller->*fields.setController)(value);
    } else if (fields.setInput) {
        if (input) (input->*fields.setInput)(value);
    } else if (bool* field = FlagField(which)) {
        *field = value;
    } else if (which == HeroSwitch::UseGravity || which == HeroSwitch::IsKinematic) {
        if (body && which == HeroSwitch::UseGravity) body->SetUseGravity(value);
        if (body && which == HeroSwitch::IsKinematic) body->SetIsKinematic(value);
    } else if (which == HeroSwitch::CapsuleEnabled) {
        if (capsule) capsule->SetEnabled(value);
    } else if (which == HeroSwitch::CameraActive) {
        if (input && input->tpCamera) input->tpCamera->gameObject().SetActive(value);
    } else {
        // Drag and CameraState end here when passed as a bool, as does a plain flag without a
        // setter whose owner is missing. Nothing is written.
        engine::Log::Error("HeroHold: switch {} is not a flag", static_cast<int>(which));
    }
}

// Found on the controller's object the first time it is needed after it was missing, so that an
// input added after the controller is still found.
zkThirdPersonInput* HeroHold::Input() {
    // The result is cached; while there is no input, each call searches the object again.
    if (!input_ && controller_) input_ = controller_->gameObject().GetComponent<zkThirdPersonInput>();
    return input_.get();
}
