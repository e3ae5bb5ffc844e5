/*
 * Decides whether two colliders may touch, from a symmetric matrix of layer bits and a hash set of
 * ignored pairs. Both hold refusals, so with nothing set everything collides. Allows combines the
 * two; the setters and Forget change them.
 */
#include "engine/physics/internal/CollisionRules.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

namespace {
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

// The smaller index goes first: 7 and 3 give {3, 7} whichever way round they are passed.
std::pair<std::uint64_t, std::uint64_t> CollisionRules::Key(const Collider& a, const Collider& b) {
    const std::uint64_t x = a.creationIndex(), y = b.creationIndex();
    return {std::min(x, y), std::max(x, y)};
}

bool CollisionRules::Allows(const Collider& a, const Collider& b) const {
    return LayersCollide(a.gameObject().layer(), b.gameObject().layer()) && !Ignores(a, b);
}

bool CollisionRules::LayersCollide(int layer1, int layer2) const {
    // A layer outside the matrix is never filtered; shifting by it would be undefined.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return true;
    return (layerIgnores_[layer1] & (1u << layer2)) == 0;
}

int CollisionRules::LayerMask(int layer) const {
    return ValidLayer(layer) ? static_cast<int>(~layerIgnores_[layer]) : -1;
}

void CollisionRules::SetLayersCollide(int layer1, int layer2, bool collide) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Warning("Layer collision between layers {} and {} refused: layers are 0 to 31.", layer1, layer2);
        return;
    }
    if (collide) {
        // Both rows change together, since LayersCollide reads only the row of its first layer.
        // Refusing 2 and 5 sets bit 5 of row 2 and bit 2 of row 5.
        layerIgnores_[layer1] &= ~(1u << layer2);
        layerIgnores_[layer2] &= ~(1u << layer1);
    } else {
        layerIgnores_[layer1] |= 1u << layer2;
        layerIgnores_[layer2] |= 1u << layer1;
    }
}

bool CollisionRules::Ignores(const Collider& a, const Collider& b) const {
    return !ignoredPairs_.empty() && ignoredPairs_.contains(Key(a, b));
}

void CollisionRules::SetIgnored(const Collider& a, const Collider& b, bool ignore) {
    if (ignore)
        ignoredPairs_.insert(Key(a, b));
    else
        ignoredPairs_.erase(Key(a, b));
}

void CollisionRules::Forget(const Collider& collider) {
    const std::uint64_t id = collider.creationIndex();
    // Scans the whole set, as the hash needs both indices.
    std::erase_if(ignoredPairs_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

}  // namespace engine::detail
