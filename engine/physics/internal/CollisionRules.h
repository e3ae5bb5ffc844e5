#pragma once
// Which colliders may touch: the layer matrix and the pairs told to ignore each other.
#include <cstdint>
#include <unordered_set>

namespace engine {
class Collider;
}

namespace engine::detail {

class CollisionRules {
public:
    bool Allows(const Collider& a, const Collider& b) const;
    bool LayersCollide(int layer1, int layer2) const;
    // Bit j set: a collider on `layer` may touch one on layer j.
    int LayerMask(int layer) const;
    void SetLayersCollide(int layer1, int layer2, bool collide);
    bool Ignores(const Collider& a, const Collider& b) const;
    void SetIgnored(const Collider& a, const Collider& b, bool ignore);
    // Drops every pair of a collider that is going away.
    void Forget(const Collider& collider);

private:
    struct PairHash {
        std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const {
            return std::hash<std::uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
        }
    };
    static std::pair<std::uint64_t, std::uint64_t> Key(const Collider& a, const Collider& b);

    std::uint32_t layerIgnores_[32] = {};  // bit j of row i: layers i and j do not touch
    std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, PairHash> ignoredPairs_;
};

}  // namespace engine::detail
