#pragma once
// A camera: its settings, the main camera, and projections between the world, the viewport (0..1 over
// the screen) and screen pixels. Nothing is drawn. The camera looks along its transform's forward (+Z),
// with a vertical field of view; scale does not affect it.
#include "engine/core/Component.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera final : public Component {
    ENGINE_COMPONENT(Camera)
public:
    Camera() = default;
    ~Camera() override;

    // The first enabled camera, in creation order, on an active object tagged "MainCamera"; null when
    // there is none.
    static Camera* main();

    float fieldOfView() const { return fieldOfView_; }
    // Clamped to 0.00001..179 degrees.
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    // Values below 0.01 are raised to 0.01.
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return farClipPlane_; }
    // Kept beyond the near plane.
    void SetFarClipPlane(float distance);
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units, for an orthographic camera.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Layers drawn, one bit per layer; all by default.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // The camera covers the whole screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // x and y in pixels from the bottom-left corner; z is the depth in front of the camera (negative
    // behind it, where x and y come out mirrored).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // x and y in 0..1 over the screen; z is the depth.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // z is the depth in front of the camera at which the point is placed.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point (z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3{screen.x, screen.y, 0.0f}); }
    Ray ViewportPointToRay(const Vector3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Half extents of the view at depth 1 (perspective) or of the whole view (orthographic).
    Vector2 HalfView() const;

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    bool orthographic_ = false;
};

}  // namespace engine
