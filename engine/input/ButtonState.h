#pragma once

namespace engine {

// One key or virtual button. Events change the live part at any time; `InputSystem::SampleFrame`
// turns the events since the last sample into the frame's edges, which every read sees until the next sample.
struct ButtonState {
    // Live, as events leave it.
    bool down = false;
    bool pressedSinceSample = false;   // went from up to down since the last sample
    bool releasedSinceSample = false;  // went from down to up since the last sample
    bool queued = false;               // waiting in the list of buttons to sample

    // Sampled: what reads report during the frame.
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
};

}  // namespace engine
