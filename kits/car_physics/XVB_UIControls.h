#pragma once
// Stand-in for the car-physics controller package: the touch controls of the car canvas. Each writes
// the player's car axes (XVB_InputNames) on the virtual input layer when the pointer acts on it, and
// lets go (writes 0) when released, hidden or disabled, so that a hidden canvas holds no pedal down.
// Axes set by a script in between are left alone.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

// A pedal or a steering button: held while the pointer is down on it.
class XVB_UIController : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
    ENGINE_COMPONENT(XVB_UIController)
public:
    enum class Control { Throttle, Brake, SteerLeft, SteerRight };

    Control control = Control::Throttle;

    bool pressed() const { return pressed_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Write(float amount) const;

    bool pressed_ = false;
};

// A steering wheel turned by dragging around its centre; clockwise steers right. It turns its own
// rectangle, and springs back to the middle when released.
class XVB_UISteeringWheel : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IDragHandler,
                            public engine::IPointerUpHandler {
    ENGINE_COMPONENT(XVB_UISteeringWheel)
public:
    float maximumSteeringAngle = 270.0f;  // degrees the wheel turns each way for full steering

    float wheelAngle() const { return wheelAngle_; }  // degrees, clockwise

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;

private:
    float PointerAngle(const engine::PointerEventData& eventData) const;  // degrees, clockwise
    void Turn(float wheelAngle);

    float wheelAngle_ = 0.0f;
    float grabAngle_ = 0.0f;
};

// A stick dragged sideways: its rectangle's half width from the centre is full steering.
class XVB_UIJoystick : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
    ENGINE_COMPONENT(XVB_UIJoystick)
public:
    float steering() const { return steering_; }

    void OnPointerDown(engine::PointerEventData& eventData) override { Follow(eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { Follow(eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Follow(const engine::PointerEventData& eventData);
    void Steer(float steering);

    float steering_ = 0.0f;
};
