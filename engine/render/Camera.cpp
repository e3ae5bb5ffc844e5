/*
 * Converts points between the world, the viewport and screen pixels, and keeps the list of enabled
 * cameras in an engine module. Enabling a camera adds it, disabling or destroying it removes it,
 * and main() searches the list. The world and viewport conversions share HalfView; the screen
 * versions only scale by the pixel size and delegate to them. Rays start at a viewport point
 * placed on the near plane.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// The enabled cameras in creation order.
class CameraRegistry : public EngineModule {
public:
    // The binary search needs the list sorted by creation index and keeps it so: with 2 and 9
    // listed, enabling 5 again puts it between them. A camera already listed is not added twice.
    void Add(Camera* camera) {
        auto at = std::lower_bound(cameras_.begin(), cameras_.end(), camera, [](const Camera* a, const Camera* b) {
            return a->creationIndex() < b->creationIndex();
        });
        if (at == cameras_.end() || *at != camera) cameras_.insert(at, camera);
    }
    // Does nothing for a camera that is not listed, so the destructor may call it after OnDisable
    // has.
    void Remove(const Camera* camera) { std::erase(cameras_, camera); }
    Camera* FirstTagged(std::string_view tag) const {
        for (Camera* camera : cameras_)
            if (camera->gameObject().activeInHierarchy() && camera->gameObject().CompareTag(tag)) return camera;
        return nullptr;
    }

private:
    std::vector<Camera*> cameras_;
};

CameraRegistry* FindRegistry() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<CameraRegistry>() : nullptr;
}

// Keeps a division by a depth of zero finite, with the depth's sign.
float SafeDepth(float z) {
    constexpr float kTiny = 1e-7f;
    if (Mathf::Abs(z) >= kTiny) return z;
    return z < 0.0f ? -kTiny : kTiny;
}

}  // namespace

Camera::~Camera() {
    if (CameraRegistry* registry = FindRegistry()) registry->Remove(this);
}

Camera* Camera::main() {
    CameraRegistry* registry = FindRegistry();
    return registry ? registry->FirstTagged("MainCamera") : nullptr;
}

void Camera::OnEnable() { Engine::Current().Module<CameraRegistry>().Add(this); }

void Camera::OnDisable() {
    if (CameraRegistry* registry = FindRegistry()) registry->Remove(this);
}

// The limits keep the tangent in HalfView finite and above zero: half of 179 is 89.5 degrees, just
// short of the pole at 90.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f); }

void Camera::SetNearClipPlane(float distance) {
    nearClipPlane_ = std::max(distance, 0.01f);
    // The far plane is pushed out when needed: near 2000 with far 1000 gives a far plane of about
    // 2000.01. Lowering the near plane does not pull it back.
    farClipPlane_ = std::max(farClipPlane_, nearClipPlane_ + 0.01f);
}

void Camera::SetFarClipPlane(float distance) { farClipPlane_ = std::max(distance, nearClipPlane_ + 0.01f); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vector2 Camera::HalfView() const {
    // For 60 degrees the half height is tan(30), about 0.577 per unit of depth.
    const float halfHeight = orthographic_ ? orthographicSize_ : Mathf::Tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& pose = transform();
    // Undoes the camera's position and then its rotation, so view.z is the depth along its forward
    // axis.
    const Vector3 view = Quaternion::Inverse(pose.rotation()) * (world - pose.position());
    const Vector2 half = HalfView();
    const float scale = orthographic_ ? 1.0f : SafeDepth(view.z);
    // Maps -half..half to 0..1. With 60 degrees, a point 10 ahead and 5.77 up gives 5.77 / (10 *
    // 0.577) = 1, then (1 + 1) * 0.5 = 1, the top edge.
    return {(view.x / (scale * half.x) + 1.0f) * 0.5f, (view.y / (scale * half.y) + 1.0f) * 0.5f, view.z};
}

// The inverse of WorldToViewportPoint. In perspective a depth of 0 puts every viewport point at
// the camera's position.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 half = HalfView();
    const float scale = orthographic_ ? 1.0f : viewport.z;
    const Vector3 view{(viewport.x * 2.0f - 1.0f) * half.x * scale, (viewport.y * 2.0f - 1.0f) * half.y * scale,
                       viewport.z};
    const Transform& pose = transform();
    return pose.position() + pose.rotation() * view;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNearPlane = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
    // Orthographic rays are parallel; perspective rays fan out from the camera. The near plane is
    // at least 0.01 away, which keeps this difference from vanishing.
    const Vector3 direction = orthographic_ ? transform().forward() : onNearPlane - transform().position();
    return Ray(onNearPlane, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint({screen.x, screen.y, 0.0f}));
}

}  // namespace engine
