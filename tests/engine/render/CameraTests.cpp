/*
 * Checks how a camera maps between world, viewport and screen, and which camera counts as the main
 * one. The projection tests send a world point to the screen and back, or compare it with
 * positions worked out by hand. The main camera test switches tags, enabled flags and active
 * objects step by step, so its checks depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class Cameras : public engine::testing::EngineTest {
protected:
    Camera& MakeCamera(const std::string& name, const Vector3& position, const Vector3& euler) {
        SceneObject& object = Create(name);
        object.transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
        return object.AddComponent<Camera>();
    }
};

// Removes from the offset its part along the ray and measures what is left. The direction must
// have length 1. For a ray from the origin along z and the point (3, 4, 7), (3, 4, 0) is left,
// giving 5.
float DistanceToRay(const Ray& ray, const Vector3& point) {
    const Vector3 offset = point - ray.origin;
    return (offset - ray.direction * Vector3::Dot(offset, ray.direction)).magnitude();
}

TEST_F(Cameras, TheRayThroughAPointsScreenPositionPassesThroughThePoint) {
    Camera& camera = MakeCamera("camera", {3, 4, -10}, {15, 30, 0});
    const Vector3 points[] = {{0, 0, 0}, {5, 2, 8}, {-20, 7, 30}, {3, 4, 50}};
    for (bool orthographic : {false, true}) {
        camera.SetOrthographic(orthographic);
        for (const Vector3& p : points) {
            SCOPED_TRACE(::testing::Message() << (orthographic ? "orthographic " : "perspective ") << p.ToString());
            const Vector3 screen = camera.WorldToScreenPoint(p);
            EXPECT_GT(screen.z, 0.0f);
            const Ray ray = camera.ScreenPointToRay(screen);
            EXPECT_NEAR(DistanceToRay(ray, p), 0.0f, 1e-3f);
            // DistanceToRay treats the ray as an endless line, so a point behind the origin would
            // pass it too; the sign of this product rules that out.
            EXPECT_GT(Vector3::Dot(p - ray.origin, ray.direction), 0.0f);
            // And back from the screen point at its depth.
            EXPECT_NEAR(Vector3::Distance(camera.ScreenToWorldPoint(screen), p), 0.0f, 1e-3f);
        }
    }
}

TEST_F(Cameras, TheScreenCentreLooksStraightAheadAndTheFieldOfViewSpansTheHeight) {
    Screen::SetResolution(800, 600);
    Camera& camera = MakeCamera("camera", {0, 0, 0}, {0, 0, 0});
    camera.SetFieldOfView(90);
    const Vector3 centre = camera.WorldToScreenPoint({0, 0, 5});
    // The centre of 800 by 600 is (400, 300), and the z of a screen point is its depth in front of
    // the camera.
    EXPECT_NEAR(centre.x, 400, 1e-3f);
    EXPECT_NEAR(centre.y, 300, 1e-3f);
    EXPECT_NEAR(centre.z, 5, 1e-4f);
    // At 90 degrees the top edge at depth 5 is 5 up.
    EXPECT_NEAR(camera.WorldToViewportPoint({0, 5, 5}).y, 1.0f, 1e-5f);
    EXPECT_NEAR(camera.ScreenPointToRay(Vector2{400, 300}).direction.z, 1.0f, 1e-5f);
    // The ray starts on the near plane, not at the camera's own position.
    EXPECT_NEAR(camera.ScreenPointToRay(Vector2{400, 300}).origin.z, camera.nearClipPlane(), 1e-5f);
    // Behind the camera the depth is negative.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(Cameras, TheMainCameraIsTheFirstEnabledOneTaggedMainCameraOnAnActiveObject) {
    Camera& untagged = MakeCamera("untagged", {}, {});
    Camera& first = MakeCamera("first", {}, {});
    Camera& second = MakeCamera("second", {}, {});
    first.gameObject().SetTag("MainCamera");
    second.gameObject().SetTag("MainCamera");
    // The untagged camera was created first, so creation order alone would pick the wrong one.
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    // At this point the first camera is disabled and the second sits on an inactive object, so no
    // candidate remains.
    EXPECT_EQ(Camera::main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    Destroy(first.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_NE(&untagged, nullptr);
}

}  // namespace
