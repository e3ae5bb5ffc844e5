/*
 * Decides which raw physics results count and turns them into the fields callers read. A sweep
 * fills hits, then ReportSweep picks the closest accepted entry into hit, and ReportSingle derives
 * isDetected and distance from it, so hit has to be written first. Overlap results pass the same
 * tag and filter tests on their way into a list of references.
 */
#include "abilities/casts/zkZRKCast.h"

#include <algorithm>
#include <limits>

#include "abilities/casts/IZRKColliderFilter.h"
#include "abilities/core/ZRKMath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace {
bool HasIgnoredTag(const zkTagList* tags, const engine::Collider& collider) {
    if (!tags) return false;
    const std::string& tag = collider.gameObject().tag();
    return std::find(tags->begin(), tags->end(), tag) != tags->end();
}

// Scans the whole range, so the buffer need not be sorted. With distances 0, 3 and 1.5 and nothing
// ignored, it returns 2 and closest is the hit at 1.5.
int ClosestHit(int hitCount, const zkTagList* tags, IZRKColliderFilter* filter, const engine::RaycastHit* buffer,
               engine::RaycastHit& closest) {
    // Emptied before the early return, so a query that met nothing does not leave an older hit
    // here.
    closest = engine::RaycastHit{};
    if (hitCount < 1) return hitCount;
    float best = std::numeric_limits<float>::infinity();
    int accepted = hitCount;
    for (int i = 0; i < hitCount; ++i) {
        const engine::RaycastHit& candidate = buffer[i];
        engine::Collider* collider = candidate.collider.get();
        // The filter is asked last, only about colliders that passed the tag and distance tests. A
        // hit without a collider skips both collider tests and still counts when its distance is
        // positive.
        if ((collider && HasIgnoredTag(tags, *collider)) || candidate.distance <= 0 ||
            (filter && collider && filter->FilterCollider(*collider))) {
            --accepted;
            continue;
        }
        if (candidate.distance < best) {
            closest = candidate;
            best = candidate.distance;
        }
    }
    return accepted;
}

int Overlaps(int hitCount, const zkTagList* tags, IZRKColliderFilter* filter, engine::Collider* const* results,
             std::vector<engine::Ref<engine::Collider>>& resultList) {
    // A fresh list each time; clearing keeps its storage, so a steady query does not allocate.
    resultList.clear();
    int accepted = 0;
    for (int i = 0; i < hitCount; ++i) {
        engine::Collider* collider = results[i];
        // Unlike in ClosestHit, an entry without a collider is dropped here.
        if (!collider || HasIgnoredTag(tags, *collider) || (filter && filter->FilterCollider(*collider))) continue;
        resultList.emplace_back(collider);
        ++accepted;
    }
    return accepted;
}
}  // namespace

void zkZRKCast::ClearResult() {
    isDetected = false;
    distance = 0;
    hit = engine::RaycastHit{};
}

int zkZRKCast::GetClosestHit(int hitCount, IZRKColliderFilter* filter, const engine::RaycastHit* buffer,
                             engine::RaycastHit& closest) {
    return ClosestHit(hitCount, nullptr, filter, buffer, closest);
}

int zkZRKCast::GetClosestHit(int hitCount, const zkTagList& ignoreTags, IZRKColliderFilter* filter,
                             const engine::RaycastHit* buffer, engine::RaycastHit& closest) {
    return ClosestHit(hitCount, &ignoreTags, filter, buffer, closest);
}

int zkZRKCast::GetOverlaps(int hitCount, IZRKColliderFilter* filter, engine::Collider* const* results,
                           std::vector<engine::Ref<engine::Collider>>& resultList) {
    return Overlaps(hitCount, nullptr, filter, results, resultList);
}

int zkZRKCast::GetOverlaps(int hitCount, const zkTagList& ignoreTags, IZRKColliderFilter* filter,
                           engine::Collider* const* results, std::vector<engine::Ref<engine::Collider>>& resultList) {
    return Overlaps(hitCount, &ignoreTags, filter, results, resultList);
}

void zkZRKCast::ReportSweep(int hitCount, const zkTagList* ignoreTags, IZRKColliderFilter* filter, float reach) {
    const int accepted = ignoreTags ? GetClosestHit(hitCount, *ignoreTags, filter, hits.data(), hit)
                                    : GetClosestHit(hitCount, filter, hits.data(), hit);
    ReportSingle(accepted >= 1, reach);
}

void zkZRKCast::ReportSingle(bool accepted, float reach) {
    isDetected = accepted;
    distance = accepted ? ZRKMath::Round(hit.distance + reach - backOff, 2) : 0;
}

void zkZRKCast::ReportNothing() {
    isDetected = false;
    distance = 0;
}

engine::Vector3 zkZRKCast::InWorld(const engine::Transform* space, const engine::Vector3& point) {
    return space ? space->TransformPoint(point) : point;
}
