#pragma once
// The forms of a sweep shape's Cast, written once for every shape: in the space of a transform or in
// world space, each with or without ignored tags, and (with kDrawingForms) each again with the
// drawing aids' duration and depth test. Extra are the arguments a shape takes after the direction
// (the box's orientation and lossy scale). Every form goes to the shape's one sweep:
//   void Sweep(const engine::Transform* space, const engine::Vector3& direction, Extra...,
//              const zkTagList* ignoreTags, int targetLayerMask, Trigger query, IZRKColliderFilter* filter);
// where a null space means the origins are world positions. The drawing arguments change nothing.
#include "abilities/casts/zkZRKCast.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

template <class Shape, bool kDrawingForms, class... Extra>
class CastForms : public zkZRKCast {
public:
    using Trigger = engine::QueryTriggerInteraction;

    void Cast(const engine::Transform& transform, const engine::Vector3& direction, Extra... extra, int targetLayerMask,
              Trigger query, IZRKColliderFilter* filter, bool /*debug*/ = false) {
        shape().Sweep(&transform, direction, extra..., nullptr, targetLayerMask, query, filter);
    }
    void Cast(const engine::Transform& transform, const engine::Vector3& direction, Extra... extra,
              const zkTagList& ignoreTags, int targetLayerMask, Trigger query, IZRKColliderFilter* filter,
              bool /*debug*/ = false) {
        shape().Sweep(&transform, direction, extra..., &ignoreTags, targetLayerMask, query, filter);
    }
    void Cast(const engine::Vector3& direction, Extra... extra, int targetLayerMask, Trigger query,
              IZRKColliderFilter* filter, bool /*debug*/ = false) {
        shape().Sweep(nullptr, direction, extra..., nullptr, targetLayerMask, query, filter);
    }
    void Cast(const engine::Vector3& direction, Extra... extra, const zkTagList& ignoreTags, int targetLayerMask,
              Trigger query, IZRKColliderFilter* filter, bool /*debug*/ = false) {
        shape().Sweep(nullptr, direction, extra..., &ignoreTags, targetLayerMask, query, filter);
    }

    void Cast(const engine::Transform& transform, const engine::Vector3& direction, Extra... extra, int targetLayerMask,
              Trigger query, IZRKColliderFilter* filter, float /*duration*/, bool /*depthTest*/,
              bool /*debug*/) requires kDrawingForms {
        shape().Sweep(&transform, direction, extra..., nullptr, targetLayerMask, query, filter);
    }
    void Cast(const engine::Transform& transform, const engine::Vector3& direction, Extra... extra,
              const zkTagList& ignoreTags, int targetLayerMask, Trigger query, IZRKColliderFilter* filter,
              float /*duration*/, bool /*depthTest*/, bool /*debug*/) requires kDrawingForms {
        shape().Sweep(&transform, direction, extra..., &ignoreTags, targetLayerMask, query, filter);
    }
    void Cast(const engine::Vector3& direction, Extra... extra, int targetLayerMask, Trigger query,
              IZRKColliderFilter* filter, float /*duration*/, bool /*depthTest*/,
              bool /*debug*/) requires kDrawingForms {
        shape().Sweep(nullptr, direction, extra..., nullptr, targetLayerMask, query, filter);
    }
    void Cast(const engine::Vector3& direction, Extra... extra, const zkTagList& ignoreTags, int targetLayerMask,
              Trigger query, IZRKColliderFilter* filter, float /*duration*/, bool /*depthTest*/,
              bool /*debug*/) requires kDrawingForms {
        shape().Sweep(nullptr, direction, extra..., &ignoreTags, targetLayerMask, query, filter);
    }

private:
    Shape& shape() { return static_cast<Shape&>(*this); }
};
