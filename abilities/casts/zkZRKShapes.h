#pragma once
// The five shapes of the pack's physics query objects. Each runs its query on request and keeps the
// result in the base's fields. Origins are world positions, or local to the transform an overload
// takes. The debug, duration and depth-test arguments only served drawing aids and change nothing.
// A sweep shape gets its Cast forms from CastForms and keeps only its own sweep.
#include "abilities/casts/CastForms.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class zkZRKRayCast : public CastForms<zkZRKRayCast, false> {
public:
    engine::Vector3 origin;
    float maxDistance = 2;

    zkZRKRayCast() = default;
    zkZRKRayCast(const engine::Vector3& origin_, float maxDistance_) : origin(origin_), maxDistance(maxDistance_) {}
    zkZRKRayCast(const engine::Vector3& origin_, float maxDistance_, float backOff_);

private:
    friend CastForms;
    void Sweep(const engine::Transform* space, const engine::Vector3& direction, const zkTagList* ignoreTags,
               int targetLayerMask, Trigger query, IZRKColliderFilter* filter);
};

class zkZRKSphereCast : public CastForms<zkZRKSphereCast, true> {
public:
    engine::Vector3 origin;
    float radius = 0.1f;
    float maxDistance = 2;

    zkZRKSphereCast() = default;
    zkZRKSphereCast(const engine::Vector3& origin_, float radius_, float maxDistance_)
        : origin(origin_), radius(radius_), maxDistance(maxDistance_) {}
    zkZRKSphereCast(const engine::Vector3& origin_, float radius_, float maxDistance_, float backOff_);

    // One sweep against the layers rays see by default; the first thing met counts only when its
    // layer is in targetLayerMask (so something else in front blocks the detection).
    void CastOnly(const engine::Transform& transform, const engine::Vector3& direction, int targetLayerMask,
                  bool debug = false);
    void CastOnly(const engine::Transform& transform, const engine::Vector3& direction, const zkTagList& ignoreTags,
                  int targetLayerMask, bool debug = false);
    void CastOnly(const engine::Transform& transform, const engine::Vector3& direction, int targetLayerMask,
                  float duration, bool depthTest, bool debug);
    void CastOnly(const engine::Transform& transform, const engine::Vector3& direction, const zkTagList& ignoreTags,
                  int targetLayerMask, float duration, bool depthTest, bool debug);
    // As CastOnly, seeing through the layers of exceptLayerMask and through triggers.
    void CastOnlyExcept(const engine::Transform& transform, const engine::Vector3& direction, int targetLayerMask,
                        int exceptLayerMask, bool debug = false);
    void CastOnlyExcept(const engine::Transform& transform, const engine::Vector3& direction,
                        const zkTagList& ignoreTags, int targetLayerMask, int exceptLayerMask, bool debug = false);
    void CastOnlyExcept(const engine::Transform& transform, const engine::Vector3& direction, int targetLayerMask,
                        int exceptLayerMask, float duration, bool depthTest, bool debug);
    void CastOnlyExcept(const engine::Transform& transform, const engine::Vector3& direction,
                        const zkTagList& ignoreTags, int targetLayerMask, int exceptLayerMask, float duration,
                        bool depthTest, bool debug);

private:
    friend CastForms;
    void Sweep(const engine::Transform* space, const engine::Vector3& direction, const zkTagList* ignoreTags,
               int targetLayerMask, Trigger query, IZRKColliderFilter* filter);
    void SingleSweep(const engine::Transform& transform, const engine::Vector3& direction, const zkTagList* ignoreTags,
                     int targetLayerMask, int sweepMask, Trigger triggers);
};

class zkZRKBoxCast : public CastForms<zkZRKBoxCast, false, const engine::Quaternion&, const engine::Vector3&> {
public:
    engine::Vector3 origin;
    engine::Vector3 halfExtents{1, 0.1f, 0};
    float maxDistance = 2;

    zkZRKBoxCast() = default;
    zkZRKBoxCast(const engine::Vector3& origin_, const engine::Vector3& halfExtents_, float maxDistance_)
        : origin(origin_), halfExtents(halfExtents_), maxDistance(maxDistance_) {}
    zkZRKBoxCast(const engine::Vector3& origin_, const engine::Vector3& halfExtents_, float maxDistance_,
                 float backOff_);

private:
    friend CastForms;
    // The Cast forms take the box's orientation and a lossy scale after the direction; the scale does
    // not scale the box: it always has halfExtents.
    void Sweep(const engine::Transform* space, const engine::Vector3& direction, const engine::Quaternion& orientation,
               const engine::Vector3& lossyScale, const zkTagList* ignoreTags, int targetLayerMask, Trigger query,
               IZRKColliderFilter* filter);
};

class zkZRKCapsuleCast : public CastForms<zkZRKCapsuleCast, false> {
public:
    engine::Vector3 origin1;
    engine::Vector3 origin2;
    float radius = 0.1f;
    float maxDistance = 2;

    zkZRKCapsuleCast() = default;
    zkZRKCapsuleCast(const engine::Vector3& origin1_, const engine::Vector3& origin2_, float radius_,
                     float maxDistance_)
        : origin1(origin1_), origin2(origin2_), radius(radius_), maxDistance(maxDistance_) {}
    zkZRKCapsuleCast(const engine::Vector3& origin1_, const engine::Vector3& origin2_, float radius_,
                     float maxDistance_, float backOff_);

private:
    friend CastForms;
    void Sweep(const engine::Transform* space, const engine::Vector3& direction, const zkTagList* ignoreTags,
               int targetLayerMask, Trigger query, IZRKColliderFilter* filter);
};

class zkZRKOverlapSphere : public zkZRKCast {
public:
    engine::Vector3 origin;
    float radius = 0.1f;
    std::vector<engine::Ref<engine::Collider>> resultList;
    std::vector<engine::Collider*> results =
        std::vector<engine::Collider*>(kHitBufferSize);  // the most one overlap reports

    zkZRKOverlapSphere() = default;
    zkZRKOverlapSphere(float radius_, int resultCount);
    zkZRKOverlapSphere(const engine::Vector3& origin_, float radius_, int resultCount);
    zkZRKOverlapSphere(const engine::Vector3& origin_, float radius_, int resultCount, float backOff_);

    using Trigger = engine::QueryTriggerInteraction;
    void Overlap(const engine::Transform& transform, int targetLayerMask, Trigger query, IZRKColliderFilter* filter,
                 bool debug = false);
    void Overlap(const engine::Transform& transform, const zkTagList& ignoreTags, int targetLayerMask, Trigger query,
                 IZRKColliderFilter* filter, bool debug = false);
    void Overlap(int targetLayerMask, Trigger query, IZRKColliderFilter* filter, bool debug = false);
    void Overlap(const zkTagList& ignoreTags, int targetLayerMask, Trigger query, IZRKColliderFilter* filter,
                 bool debug = false);

    void ClearResult() override;

private:
    void Run(const engine::Vector3& worldOrigin, const zkTagList* ignoreTags, int targetLayerMask, Trigger query,
             IZRKColliderFilter* filter);
};
