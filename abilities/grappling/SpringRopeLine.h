#pragma once
// The line of the hook's and the rope's spring ropes, drawn after all frame updates from the throwing
// hand. Thrown, its end runs out to the target (the subclass says where that is) with a wave along
// it that a damped spring kicks off and calms down; released, it either disappears at once or
// retracts to the hand with a single wave and disappears once its end is back within reach of the
// hand. Nothing is drawn while there is no hand.
#include "abilities/grappling/zkSpring.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class SpringRopeLine : public vBehaviour {
public:
    // A retracting end this near the hand (squared metres) has come back: the line disappears.
    static constexpr float kRetractedSqrDistance = 2;

    float ropeWidth = 0.05f;  // m, at both ends
    int quality = 500;        // the thrown line has quality + 1 points
    float damper = 3;         // copied into the spring every frame of a throw
    float strength = 100;
    float velocity = 60;   // the spring's kick at the first drawn frame of a throw
    float waveCount = 3;   // half-waves along the thrown line
    float waveHeight = 1;  // m at spring value 1
    float ropeSpeed = 5;   // share of the way the end covers per second (twice that while retracting)
    engine::AnimationCurve affectCurve{{0, 0}, {0.6f, 0.6f}, {1, 0}};  // wave weight along the line
    zkSpring spring;
    engine::Ref<engine::LineRenderer> lineRenderer;  // on the same object
    engine::Ref<engine::Transform> throwTransform;   // the hand the line leaves from
    engine::Vector3 currentGrapplePosition;          // the line's end
    bool isOnAction = false;                         // thrown, as opposed to released
    bool releaseImmediately = true;                  // released: clear at once instead of retracting
    int releaseQuality = 0;                          // points - 1 of the throw, kept for the retraction

    void SetThrowTransform(engine::Transform* target);

    // Takes the line (world space, ropeWidth at both ends, no points yet) and a spring at rest.
    void Start() override;
    void LateUpdate() override;

protected:
    // Where a thrown line's end runs to; false when it is thrown at nothing.
    virtual bool TargetPoint(engine::Vector3& point) const = 0;

private:
    void DrawThrown(engine::LineRenderer& line, const engine::Vector3& hand, float deltaTime);
    void DrawRetracting(engine::LineRenderer& line, const engine::Vector3& hand, float deltaTime);
    void Clear(engine::LineRenderer& line, const engine::Vector3& hand);
    // Points 0..last from the hand to the end, each lifted along `wave` by the spring's wave.
    void DrawPoints(engine::LineRenderer& line, const engine::Vector3& hand, const engine::Vector3& wave,
                    float halfWaves, int last) const;
};
