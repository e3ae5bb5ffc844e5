#pragma once
// The base of the pack's physics query objects: the shape's shared settings, the result of the last
// query, and the rules that decide which hits count (ignored tags, zero-distance hits, a filter).
#include <array>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

class IZRKColliderFilter;

namespace engine {
class Transform;
}

using zkTagList = std::vector<std::string>;

class zkZRKCast {
public:
    static constexpr int kHitBufferSize = 8;

    bool useCast = true;
    float backOff = 0;
    bool isDetected = false;
    float distance = 0;
    engine::RaycastHit hit;
    std::array<engine::RaycastHit, kHitBufferSize> hits{};

    virtual ~zkZRKCast() = default;

    virtual void ClearResult();
    // The closest accepted hit of the first `hitCount` in `buffer` goes to `closest`; returns how
    // many were accepted. A hit at distance 0 (the shape started touching it) never counts.
    virtual int GetClosestHit(int hitCount, IZRKColliderFilter* filter, const engine::RaycastHit* buffer,
                              engine::RaycastHit& closest);
    virtual int GetClosestHit(int hitCount, const zkTagList& ignoreTags, IZRKColliderFilter* filter,
                              const engine::RaycastHit* buffer, engine::RaycastHit& closest);
    virtual int GetOverlaps(int hitCount, IZRKColliderFilter* filter, engine::Collider* const* results,
                            std::vector<engine::Ref<engine::Collider>>& resultList);
    virtual int GetOverlaps(int hitCount, const zkTagList& ignoreTags, IZRKColliderFilter* filter,
                            engine::Collider* const* results, std::vector<engine::Ref<engine::Collider>>& resultList);

protected:
    // A point local to `space` carried into world space; without a space the point is a world position.
    static engine::Vector3 InWorld(const engine::Transform* space, const engine::Vector3& point);
    // Steps 5 and 6 of every sweep: pick the closest accepted hit and report its distance from the
    // origin (`reach` is the sweep's radius, 0 for rays and boxes).
    void ReportSweep(int hitCount, const zkTagList* ignoreTags, IZRKColliderFilter* filter, float reach);
    // A query that does not run (useCast off) keeps the last hit.
    void ReportNothing();
    void ReportSingle(bool accepted, float reach);
};
