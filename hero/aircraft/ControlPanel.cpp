/*
 * Polls the keys once per physics step, packs the held ones at the front of pressed_ and sends
 * listeners a view of that part, which the next step overwrites.
 */
#include "hero/aircraft/ControlPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"

void ControlPanel::OnCreate() { keyCodes = {SpeedUp, SpeedDown, Forward, Back, Left, Right, TurnLeft, TurnRight}; }

void ControlPanel::PhysicsUpdate() {
    std::size_t held = 0;
    for (std::size_t i = 0; i < keyCodes.size(); ++i)
        if (engine::Input::GetKey(keyCodes[i])) pressed_[held++] = static_cast<PressedKeyCode>(i);
    if (KeyPressed.listenerCount() > 0) KeyPressed.Invoke(std::span<const PressedKeyCode>(pressed_.data(), held));
    engine::AudioSource* music = MusicSound.get();
    // GetKey stays true while the key is held; the volume test keeps Play from running again on
    // each step.
    if (music && engine::Input::GetKey(MusicOffOn) && music->volume() != 1) {
        music->SetVolume(1);
        music->Play();
    }
}
