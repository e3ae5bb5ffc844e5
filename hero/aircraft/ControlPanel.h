#pragma once
// The helicopter's keyboard panel: every physics step it reports the flight keys held, in their order,
// to the listeners of `KeyPressed` (an empty list when none is held), and the music key switches the
// music on.
#include <array>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {
class AudioSource;
}

// The flight keys, in the panel's order.
enum class PressedKeyCode : int {
    SpeedUpPressed = 0,
    SpeedDownPressed = 1,
    ForwardPressed = 2,
    BackPressed = 3,
    LeftPressed = 4,
    RightPressed = 5,
    TurnLeftPressed = 6,
    TurnRightPressed = 7,
};

class ControlPanel : public engine::Behaviour {
    ENGINE_COMPONENT(ControlPanel)
public:
    using KeyCode = engine::KeyCode;

    engine::Ref<engine::AudioSource> MusicSound;
    KeyCode SpeedUp = KeyCode::Space, SpeedDown = KeyCode::C, Forward = KeyCode::W, Back = KeyCode::S,
            Left = KeyCode::A, Right = KeyCode::D, TurnLeft = KeyCode::Q, TurnRight = KeyCode::E,
            MusicOffOn = KeyCode::M;
    std::array<KeyCode, 8> keyCodes{};  // the eight flight keys in PressedKeyCode order, from creation
    engine::Event<std::span<const PressedKeyCode>> KeyPressed;

    void OnCreate() override;
    void PhysicsUpdate() override;

private:
    std::array<PressedKeyCode, 8> pressed_{};  // this step's keys held
};
