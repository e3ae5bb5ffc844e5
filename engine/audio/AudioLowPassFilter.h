#pragma once
// A low-pass filter on the object's sound, recorded: the enabled flag (the component's), the cutoff
// and the resonance.
#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

namespace engine {

class AudioLowPassFilter final : public Component {
    ENGINE_COMPONENT(AudioLowPassFilter)
public:
    float cutoffFrequency() const { return cutoffFrequency_; }
    // Clamped to 10..22000 Hz.
    void SetCutoffFrequency(float hertz) { cutoffFrequency_ = Mathf::Clamp(hertz, 10.0f, 22000.0f); }
    float lowpassResonanceQ() const { return resonanceQ_; }
    // Clamped to 1..10.
    void SetLowpassResonanceQ(float q) { resonanceQ_ = Mathf::Clamp(q, 1.0f, 10.0f); }

private:
    float cutoffFrequency_ = 5000.0f;
    float resonanceQ_ = 1.0f;
};

}  // namespace engine
