#pragma once
// The on-screen movement stick. Dragging its knob writes the virtual axes "Horizontal" and "Vertical"
// (the length of the two at most 1), which every body of the game reads; releasing it puts them back to
// 0. Held fully forward for `sprintDelay` seconds, it starts the hero's sprint through the hub; while the
// sprint lasts it pushes the axes fully forward itself (auto-run), and letting go of the stick ends the
// sprint. One stick per game scene, reached through its static `Instance`.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerEvents.h"

class PalomirJoystick : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler {
    ENGINE_COMPONENT(PalomirJoystick)
public:
    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

    // The last one created; reads empty once it is gone.
    static inline engine::Ref<PalomirJoystick> Instance;

    int MovementRange = 100;  // the knob's travel radius, in its parent's units (pixels)
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    engine::Vector3 m_StartPos;  // the knob's rest position, in its parent's space
    bool m_UseX = false, m_UseY = false;
    bool RunBool = false;                  // auto-run is on
    engine::RoutineHandle sprintCoroutine;  // the pending auto-sprint check
    bool isSprinting = false;              // the auto-sprint started a sprint
    float sprintDelay = 2;                 // s held fully forward before the sprint starts
    int delta = 0;                         // the last whole-pixel offset computed

    void OnCreate() override;
    void Start() override;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData&) override {}

    // Auto-run on: the axes fully forward until the sprint stops.
    void Run();
    // Auto-run off; knob and axes at rest.
    void StopRun();
    // Knob and axes at rest.
    void StopInput();
    // After `sprintDelay` s, a stick still fully forward starts the sprint.
    engine::Routine StartSprintAfterDelay();
    void ResetSprintState();
    // The sprint the stick started ends.
    void StopSprint();
    // With auto-run off: the stick turned toward the hero's target and the axes pushed as for the
    // auto-run's screen point.
    void LockVehicleRun();

private:
    engine::Routine BeginUse();
    void CreateVirtualAxes();
    void UpdateVirtualAxes(const engine::Vector3& value);
    void WriteAxes(float horizontal, float vertical);
    // The offset from the rest position toward a screen point, in the parent's space, whole pixels.
    engine::Vector3 OffsetTo(const engine::Vector2& screen);
    void Rest();
    bool FullyForward() const;
};
