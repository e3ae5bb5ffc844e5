/*
 * Turns pointer drags on the knob into two virtual axis values and runs the sprint timer that
 * hangs on the knob's position. A drag goes through OffsetTo for a clamped offset, moves the knob,
 * then writes the axes relative to the rest position. Knob at the top starts a wait, and the hub
 * is asked to sprint if the knob is still there when it ends. Release cancels the wait, rests the
 * stick and ends an auto-run. The rest position must be read before anything else, since the other
 * steps measure from it.
 */
#include "hero/hud/PalomirJoystick.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"

namespace {

constexpr engine::Vector2 kRunPoint{250, 500};  // screen pixels the auto-run pushes the stick toward
constexpr float kFullyForward = 0.95f;          // vertical deflection that counts as fully forward
constexpr float kLockStep = 50;                 // units the locked stick moves toward the target

HeroPlayerSkinsHandler* Hub() { return HeroPlayerSkinsHandler::Instance.get(); }

}  // namespace

void PalomirJoystick::OnCreate() { Instance = this; }

void PalomirJoystick::Start() { StartRoutine(BeginUse()); }

engine::Routine PalomirJoystick::BeginUse() {
    // The rest position is taken before the wait, while the axes are set up only after it. Until
    // then the use flags keep their default of false, so WriteAxes writes nothing.
    m_StartPos = transform().localPosition();
    co_await engine::EndOfFrame();
    CreateVirtualAxes();
}

void PalomirJoystick::CreateVirtualAxes() {
    m_UseX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
    m_UseY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
    for (const auto& [used, name] : {std::pair{m_UseX, &horizontalAxisName}, std::pair{m_UseY, &verticalAxisName}}) {
        if (!used) continue;
        // An axis that is already registered is shared, not registered again.
        if (engine::VirtualInput::AxisExists(*name))
            engine::Log::Info("PalomirJoystick: the virtual axis \"{}\" exists; the stick shares it.", *name);
        else
            engine::VirtualInput::RegisterAxis(*name);
    }
}

void PalomirJoystick::WriteAxes(float horizontal, float vertical) {
    if (m_UseX) engine::VirtualInput::SetAxis(horizontalAxisName, horizontal);
    if (m_UseY) engine::VirtualInput::SetAxis(verticalAxisName, vertical);
}

// Takes a knob position, not an offset. With a range of 100, a knob 60 right of and 80 above its
// rest gives 0.6 and 0.8. MovementRange must not be 0.
void PalomirJoystick::UpdateVirtualAxes(const engine::Vector3& value) {
    const float range = static_cast<float>(MovementRange);
    WriteAxes((value.x - m_StartPos.x) / range, (value.y - m_StartPos.y) / range);
}

engine::Vector3 PalomirJoystick::OffsetTo(const engine::Vector2& screen) {
    const engine::Transform* parent = transform().parent();
    const engine::Vector3 point{screen.x, screen.y, m_StartPos.z};
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(point) : point;
    engine::Vector3 offset;
    if (m_UseX) {
        offset.x = std::trunc(local.x - m_StartPos.x);
        delta = static_cast<int>(offset.x);
    }
    if (m_UseY) {
        offset.y = std::trunc(local.y - m_StartPos.y);
        // With both axes in use this overwrites the horizontal value, so delta ends as the
        // vertical offset, before clamping.
        delta = static_cast<int>(offset.y);
    }
    // The clamp is on the length, not on each axis: an offset of (300, 400) with a range of 100
    // becomes (60, 80).
    return engine::Vector3::ClampMagnitude(offset, static_cast<float>(MovementRange));
}

// Reads the knob, not the axes, so an auto-run, which leaves the knob alone, does not count. At
// full radius the stick may lean about 18 degrees to the side and still pass 0.95.
bool PalomirJoystick::FullyForward() const {
    return m_UseY && (transform().localPosition().y - m_StartPos.y) / static_cast<float>(MovementRange) > kFullyForward;
}

void PalomirJoystick::OnDrag(engine::PointerEventData& eventData) {
    const engine::Vector3 knob = m_StartPos + OffsetTo(eventData.position);
    transform().SetLocalPosition(knob);
    UpdateVirtualAxes(knob);
    HeroPlayerSkinsHandler* hub = Hub();
    if (hub && hub->Flying && hub->EquipGunBool) hub->MoveJoyStickBool = true;
    // One wait at a time: further drag events while it is pending, or during a sprint or auto-run,
    // start no second one.
    if (FullyForward() && !sprintCoroutine.running() && !isSprinting && !RunBool)
        sprintCoroutine = StartRoutine(StartSprintAfterDelay());
}

void PalomirJoystick::Rest() {
    transform().SetLocalPosition(m_StartPos);
    WriteAxes(0, 0);
}

// Letting go ends the auto-run with the sprint, so that the stick, its axes and the run agree.
void PalomirJoystick::OnPointerUp(engine::PointerEventData&) {
    delta = 0;
    Rest();
    HeroPlayerSkinsHandler* hub = Hub();
    if (hub && hub->Flying && hub->EquipGunBool) hub->MoveJoyStickBool = false;
    ResetSprintState();
    if (RunBool) {
        StopSprint();
        // Tested again because the hub's StopSprint may already have ended the run; with no hub,
        // this is what ends it.
        if (RunBool) StopRun();
    }
}

// Writes the axes once and leaves the knob where it is; a later drag or Rest replaces the values.
void PalomirJoystick::Run() {
    RunBool = true;
    UpdateVirtualAxes(m_StartPos + OffsetTo(kRunPoint));
}

void PalomirJoystick::StopRun() {
    RunBool = false;
    Rest();
}

// Leaves RunBool and a pending sprint wait as they are; the wait then finds the knob at rest and
// starts nothing, unless it was dragged up again.
void PalomirJoystick::StopInput() { Rest(); }

engine::Routine PalomirJoystick::StartSprintAfterDelay() {
    co_await engine::WaitSeconds(sprintDelay);
    // Only the position at the end of the wait is tested, not the time in between.
    if (FullyForward()) {
        isSprinting = true;
        engine::Log::Info("✅ Sprint Started Automatically");
        if (HeroPlayerSkinsHandler* hub = Hub()) hub->StartSprint();
    }
    sprintCoroutine = {};
}

// Drops the pending wait and the flag without telling the hub; StopSprint is the one that does.
void PalomirJoystick::ResetSprintState() {
    StopRoutine(sprintCoroutine);
    sprintCoroutine = {};
    isSprinting = false;
}

void PalomirJoystick::StopSprint() {
    isSprinting = false;
    engine::Log::Info("🛑 Sprint Stopped Automatically");
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->StopSprint();
}

void PalomirJoystick::LockVehicleRun() {
    if (RunBool) return;
    const SuperHero_CharacterController* hero = SuperHero_CharacterController::instance.get();
    if (const engine::SceneObject* target = hero ? hero->currentTarget.get() : nullptr) {
        transform().LookAt(target->transform().position());
        transform().SetLocalPosition(transform().localPosition() + transform().localRotation() * engine::Vector3::forward * kLockStep);
    }
    const float range = static_cast<float>(MovementRange);
    // Each axis is clamped on its own here. With a range of 100 and a rest position of (150, 450),
    // the axes become 1 and 0.5.
    WriteAxes(engine::Mathf::Clamp((kRunPoint.x - m_StartPos.x) / range, -1, 1),
              engine::Mathf::Clamp((kRunPoint.y - m_StartPos.y) / range, -1, 1));
}
