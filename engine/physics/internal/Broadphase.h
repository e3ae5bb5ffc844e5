#pragma once
// The physics world's broadphase: the pairs of objects whose boxes overlap, for the narrowphase, and
// the objects a query may meet. Static colliders stand in box trees built whole (solids apart from
// triggers), so that a level, however large, costs a moving body or a query only the nodes around
// it; a static that moves is refitted in place, and the trees are built again when statics come or
// go; the few large ones (the ground, the walls round the world) stand beside the trees. Moving
// objects stand in Bullet's incremental trees, each box grown by a margin and along its way so that
// small moves change nothing; the triggers that follow bodies stand apart from the bodies, so that a
// query that leaves triggers out (every ground check) never walks them, and kinematic bodies stand
// apart from the rest, since they meet only dynamic bodies and triggers. A pair is looked for when either side's box changes, and goes once their boxes
// part.
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <vector>

#include "engine/physics/internal/BoxTree.h"

namespace engine::detail {

class Broadphase final : public btBroadphaseInterface {
public:
    enum class Set { StaticSolids, StaticTriggers, Moving, MovingTriggers, Kinematic };

    struct Proxy : btBroadphaseProxy {
        Set set = Set::Moving;
        btDbvtNode* leaf = nullptr;  // moving sets
        int index = -1;              // static sets: in the set's list
        bool changed = false;        // its pairs are to be looked for
    };

    Broadphase();
    ~Broadphase() override;
    Broadphase(const Broadphase&) = delete;
    Broadphase& operator=(const Broadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
    // The box round everything; all zero when there is nothing.
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

    bool empty() const;
    // visit(proxy) for each proxy of the set whose box (grown by its margin, for moving ones) overlaps
    // min..max.
    template <class Visit>
    void ForEachOverlapping(Set set, const btVector3& min, const btVector3& max, Visit&& visit);
    // visit(proxy, reach) for each proxy whose box, grown by `half`, the point from + direction t
    // reaches for some t in [0, reach], nearest boxes first within each set; visit returns the reach
    // left (never more than it was given). Triggers (static or moving) are passed over unless `triggers`.
    template <class Visit>
    void ForEachAlong(const btVector3& from, const btVector3& direction, const btVector3& half, float reach,
                      bool triggers, Visit&& visit);

private:
    // The static proxies of one kind: the few large ones (the ground, the walls round the world), which
    // nearly every box overlaps, in a list; the others in a tree built whole, which a query or a body
    // far from them leaves at once.
    class StaticSet {
    public:
        void Add(Proxy& proxy);
        void Remove(Proxy& proxy);
        // The proxy's box changed: its leaf and the nodes above it fit it again.
        void Moved(const Proxy& proxy);
        // The tree, built again if proxies came or went since; `boxes` and `centres` are work arrays.
        void Build(std::vector<BoxTree::Box>& boxes, std::vector<Vector3>& centres);
        const std::vector<Proxy*>& proxies() const { return proxies_; }
        // Their bounds, when built.
        bool Bounds(btDbvtVolume& bounds) const;
        template <class Visit>
        void ForEachOverlapping(const Vector3& min, const Vector3& max, Visit&& visit);
        // visit(proxy) returns the reach left; `reach` is brought down to it.
        template <class Visit>
        void ForEachAlong(const PathThroughBoxes& path, float& reach, Visit&& visit);

    private:
        Proxy& AtSlot(int slot) const { return *proxies_[static_cast<std::size_t>(order_[static_cast<std::size_t>(slot)])]; }

        std::vector<Proxy*> proxies_;  // by index
        std::vector<Proxy*> large_;
        BoxTree tree_;
        std::vector<int> order_;  // the proxy index of each slot of the tree
        std::vector<int> slots_;  // the slot of each proxy index; -1 for a large one
        bool stale_ = false;      // proxies came or went since the tree was built
    };
    struct PendingNode {
        const btDbvtNode* node;
        float enter;
    };

    void GrowPairTables();
    static bool IsStatic(Set set) { return set == Set::StaticSolids || set == Set::StaticTriggers; }
    StaticSet& Statics(Set set) { return statics_[set == Set::StaticSolids ? 0 : 1]; }
    btDbvt& Tree(Set set) {
        return set == Set::Kinematic ? kinematic_ : set == Set::MovingTriggers ? movingTriggers_ : moving_;
    }
    void BuildStale();
    void Changed(Proxy& proxy);
    void FindPairs(Proxy& proxy);
    void DropParted(btDispatcher* dispatcher);
    btDbvtVolume VolumeOf(const Proxy& proxy) const;
    template <class Visit>
    void ForEachLeafOverlapping(const btDbvt& tree, const btDbvtVolume& volume, Visit&& visit);

    btHashedOverlappingPairCache pairs_;
    StaticSet statics_[2];
    btDbvt moving_;          // dynamic bodies and the solids that follow bodies
    btDbvt movingTriggers_;  // the triggers that follow bodies
    btDbvt kinematic_;       // kinematic bodies
    std::vector<Proxy*> changed_;
    std::vector<BoxTree::Box> boxes_;  // of the statics, while their tree is built
    std::vector<Vector3> centres_;
    std::vector<const btDbvtNode*> stack_;  // reused by every walk of a moving tree
    std::vector<PendingNode> pending_;
    bool anyChange_ = false;  // since the last pass, so that parted pairs are looked for
    int nextId_ = 0;
    int proxies_ = 0;
};

template <class Visit>
void Broadphase::StaticSet::ForEachOverlapping(const Vector3& min, const Vector3& max, Visit&& visit) {
    const btDbvtVolume query = btDbvtVolume::FromMM(btVector3(min.x, min.y, min.z), btVector3(max.x, max.y, max.z));
    for (Proxy* proxy : large_)
        if (Intersect(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax), query)) visit(*proxy);
    tree_.ForEachOverlapping(min, max, [&](int slot) { visit(AtSlot(slot)); });
}

template <class Visit>
void Broadphase::StaticSet::ForEachAlong(const PathThroughBoxes& path, float& reach, Visit&& visit) {
    for (Proxy* proxy : large_) {
        float enter = 0.0f;
        if (path.Enters(proxy->m_aabbMin.m_floats, proxy->m_aabbMax.m_floats, reach, enter))
            reach = std::min(reach, visit(*proxy));
    }
    tree_.ForEachAlong(path, reach, [&](int slot) {
        reach = std::min(reach, visit(AtSlot(slot)));
        return reach;
    });
}

template <class Visit>
void Broadphase::ForEachLeafOverlapping(const btDbvt& tree, const btDbvtVolume& volume, Visit&& visit) {
    if (!tree.m_root || !Intersect(tree.m_root->volume, volume)) return;
    stack_.clear();
    const btDbvtNode* node = tree.m_root;
    // Down the first child that overlaps, the second kept for later: leaves in the tree's order.
    for (;;) {
        if (node->isinternal()) {
            const bool first = Intersect(node->childs[0]->volume, volume);
            const bool second = Intersect(node->childs[1]->volume, volume);
            if (first && second) stack_.push_back(node->childs[1]);
            if (first || second) {
                node = node->childs[first ? 0 : 1];
                continue;
            }
        } else {
            visit(*static_cast<Proxy*>(node->data));
        }
        if (stack_.empty()) return;
        node = stack_.back();
        stack_.pop_back();
    }
}

template <class Visit>
void Broadphase::ForEachOverlapping(Set set, const btVector3& min, const btVector3& max, Visit&& visit) {
    BuildStale();
    if (IsStatic(set)) {
        Statics(set).ForEachOverlapping({min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}, visit);
        return;
    }
    ForEachLeafOverlapping(Tree(set), btDbvtVolume::FromMM(min, max), visit);
}

template <class Visit>
void Broadphase::ForEachAlong(const btVector3& from, const btVector3& direction, const btVector3& half, float reach,
                              bool triggers, Visit&& visit) {
    BuildStale();
    const Vector3 origin(from.x(), from.y(), from.z()), motion(direction.x(), direction.y(), direction.z());
    const Vector3 grown(half.x(), half.y(), half.z());
    const PathThroughBoxes path(origin, motion, grown);  // made once for every set
    for (StaticSet& statics : statics_) {
        if (&statics == &Statics(Set::StaticTriggers) && !triggers) continue;
        statics.ForEachAlong(path, reach, [&](Proxy& proxy) { return visit(proxy, reach); });
    }
    // The moving trees, nearest boxes first.
    const auto enters = [&](const btDbvtVolume& box, float within, float& enter) {
        return path.Enters(box.Mins().m_floats, box.Maxs().m_floats, within, enter);
    };
    for (const btDbvt* tree : {&moving_, &movingTriggers_, &kinematic_}) {
        float enter = 0.0f;
        if (tree == &movingTriggers_ && !triggers) continue;
        if (!tree->m_root || !enters(tree->m_root->volume, reach, enter)) continue;
        pending_.clear();
        const btDbvtNode* node = tree->m_root;
        // Down the nearer child that the path reaches, the farther kept for later.
        for (;;) {
            if (node->isleaf()) {
                reach = std::min(reach, visit(*static_cast<Proxy*>(node->data), reach));
            } else {
                float enterChild[2] = {0.0f, 0.0f};
                bool reached[2];
                for (int i = 0; i < 2; ++i) reached[i] = enters(node->childs[i]->volume, reach, enterChild[i]);
                const int nearer =
                    reached[0] && reached[1] ? (enterChild[1] < enterChild[0] ? 1 : 0) : (reached[0] ? 0 : 1);
                const int farther = 1 - nearer;
                if (reached[nearer]) {
                    if (reached[farther]) pending_.push_back({node->childs[farther], enterChild[farther]});
                    node = node->childs[nearer];
                    continue;
                }
            }
            // The next kept node that no nearer hit has put out of reach since.
            while (!pending_.empty() && pending_.back().enter > reach) pending_.pop_back();
            if (pending_.empty()) break;
            node = pending_.back().node;
            pending_.pop_back();
        }
    }
}

}  // namespace engine::detail
