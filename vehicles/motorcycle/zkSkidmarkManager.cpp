/*
 * Routes one wheel's points to the zkSkidmark of the ground it is on. Initialize builds a list
 * parallel to the ground entries, and AddSkidMark uses the ground index to pick from it. Callers
 * pass each returned index back as lastIndex; a returned -1 therefore starts a new mark.
 */
#include "vehicles/motorcycle/zkSkidmarkManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsMaterial.h"
#include "vehicles/motorcycle/zkGroundData.h"
#include "vehicles/motorcycle/zkSkidmark.h"

void zkSkidmarkManager::Initialize(const zkGroundData* groundData) {
    const std::size_t count = groundData ? groundData->groundFrictions.size() : 0;
    // Both lists keep a slot for each ground, even one without a template, so that ground indexes
    // match. Null ground data leaves them empty, and AddSkidMark then returns -1.
    skidmarks.assign(count, {});
    skidmarksIndexes.assign(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        const zkGroundData::GroundFrictions& ground = groundData->groundFrictions[i];
        if (!ground.skidmark) continue;
        const engine::SceneObject& original = ground.skidmark->gameObject();
        engine::SceneObject& copy = gameObject().world().Instantiate(original);
        copy.transform().SetPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
        copy.SetName(original.name() + "_" + (ground.physicsMaterial ? ground.physicsMaterial->name : ""));
        copy.transform().SetParent(&transform(), true);
        copy.SetActive(true);
        skidmarks[i] = copy.GetComponent<zkSkidmark>();
    }
}

int zkSkidmarkManager::AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float intensity,
                                   int lastIndex, int groundIndex, float width) {
    if (groundIndex != lastGroundIndex) {
        // Remembered before returning, so the next point on the same ground is laid. As the field
        // starts at 0, a first point on ground 0 is laid at once, while one on ground 2 is refused
        // once.
        lastGroundIndex = groundIndex;
        return -1;
    }
    if (groundIndex < 0 || groundIndex >= static_cast<int>(skidmarks.size())) return -1;
    zkSkidmark* marks = skidmarks[static_cast<std::size_t>(groundIndex)].get();
    if (!marks) return -1;
    // The width is used when a point's edges are computed, so changing it leaves segments already
    // laid as they were.
    marks->markWidth = width;
    const int index = marks->AddSkidMark(pos, normal, intensity, lastIndex);
    skidmarksIndexes[static_cast<std::size_t>(groundIndex)] = index;
    return index;
}
