/*
 * Finds the record behind a Bullet object, reading the user index first because it tells which
 * type the user pointer holds.
 */
#include "engine/physics/internal/Records.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/MeshTree.h"

namespace engine::detail {

// Defined here, where MeshTree is complete: the header only forward-declares it, and its
// unique_ptr must be able to delete it.
MeshBackend::MeshBackend() = default;
MeshBackend::~MeshBackend() = default;

std::uint64_t ColliderRecord::order() const { return collider->creationIndex(); }

ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kLooseObject) return static_cast<ColliderRecord*>(object->getUserPointer());
    BodyRecord* body = BodyOf(object);
    // An empty list must stop here, since the fallback below reads element 0.
    if (!body || body->solids.empty()) return nullptr;
    // A mesh inside a compound reports its triangle instead of its child index.
    const bool validChild = childIndex >= 0 && childIndex < static_cast<int>(body->solids.size());
    // With three solids, 1 gives the second; -1 or 57 gives the first.
    return body->solids[validChild ? static_cast<std::size_t>(childIndex) : 0];
}

BodyRecord* BodyOf(const btCollisionObject* object) {
    if (!object || object->getUserIndex() != kBodyObject) return nullptr;
    return static_cast<BodyRecord*>(object->getUserPointer());
}

}  // namespace engine::detail
