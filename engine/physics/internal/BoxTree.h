#pragma once
// A tree of boxes over a set of items, built whole, in the items' own space: the items whose boxes a
// box overlaps, or that a box moving along a path reaches, nearest first. A mesh's triangles stand in
// one, and the broadphase's static colliders. Walks allocate nothing.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine::detail {

// Where a box of half extents `half` moving along a path first overlaps a box min..max: the point
// from + motion t entering the box grown by those half extents.
class PathThroughBoxes {
public:
    PathThroughBoxes(const Vector3& from, const Vector3& motion, const Vector3& half) {
        for (int axis = 0; axis < 3; ++axis) {
            low_[axis] = from[axis] - half[axis];
            high_[axis] = from[axis] + half[axis];
            flat_[axis] = motion[axis] == 0.0f;
            inverse_[axis] = flat_[axis] ? 0.0f : 1.0f / motion[axis];
        }
        vertical_ = flat_[0] && flat_[2] && !flat_[1];
    }
    // The least t in [0, reach] at which the moving box overlaps min..max, if any.
    bool Enters(const float* min, const float* max, float reach, float& enter) const {
        if (vertical_) {  // the ground checks' way, up or down: a column and a stretch of it
            if (high_[0] < min[0] || low_[0] > max[0] || high_[2] < min[2] || low_[2] > max[2]) return false;
            const float t0 = (min[1] - high_[1]) * inverse_[1], t1 = (max[1] - low_[1]) * inverse_[1];
            const float near = std::max(0.0f, std::min(t0, t1)), far = std::min(reach, std::max(t0, t1));
            enter = near;
            return near <= far;
        }
        float near = 0.0f, far = reach;
        for (int axis = 0; axis < 3; ++axis) {
            if (flat_[axis]) {
                if (high_[axis] < min[axis] || low_[axis] > max[axis]) return false;
                continue;
            }
            float t0 = (min[axis] - high_[axis]) * inverse_[axis];
            float t1 = (max[axis] - low_[axis]) * inverse_[axis];
            if (t0 > t1) std::swap(t0, t1);
            near = near > t0 ? near : t0;
            far = far < t1 ? far : t1;
            if (near > far) return false;
        }
        enter = near;
        return true;
    }

private:
    float low_[3];  // the moving box's bounds where it starts
    float high_[3];
    float inverse_[3];
    bool flat_[3];
    bool vertical_;
};

class BoxTree {
public:
    struct Box {
        Vector3 min;
        Vector3 max;
    };
    // How a node's items are parted between its two children: at the median of their centres along
    // their widest spread (a depth of about log2 of the count, whatever the items), or where the
    // children's boxes are least for the items they hold (so that items gathered in places far
    // apart are parted first, and a walk in one place never meets the others).
    enum class Split { Median, Area };

    // The tree over the items' boxes, parted by the items' centres. `order` gets the items in the
    // leaves' order: a walk gives an item by its place in that order, its slot.
    void Build(const std::vector<Box>& boxes, const std::vector<Vector3>& centres, Split split,
               std::vector<int>& order);
    void Clear();
    bool empty() const { return nodes_.empty(); }
    // The box round every item; meaningless for an empty tree.
    Box bounds() const;
    // The box of the item in `slot` changed: its leaf and the nodes above it fit it again.
    void Refit(int slot, const Box& box);

    // visit(slot) for each item whose box overlaps min..max, in the tree's order.
    template <class Visit>
    void ForEachOverlapping(const Vector3& min, const Vector3& max, Visit&& visit) const;
    // visit(slot) for each item whose box the path enters at some t in [0, reach], nearest boxes
    // first; visit returns the reach left (never more than it had), so that what lies beyond a hit
    // is not visited.
    template <class Visit>
    void ForEachAlong(const PathThroughBoxes& path, float reach, Visit&& visit) const;

private:
    // An inner node's first child follows it, and its `first` holds the second child's index. A leaf
    // holds `count` items from slot `first`.
    struct Node {
        float min[3];
        int first = 0;  // leaf: its first slot; inner: the index of its second child
        float max[3];
        int count = 0;  // 0 for an inner node
    };
    struct Building;
    static constexpr int kLeafSize = 1;
    static constexpr int kMaxDepth = 64;  // the walks' stacks; the build keeps below it

    int Build(Building& building, int begin, int end, int parent, int depth);
    static bool Overlaps(const Node& node, const Vector3& min, const Vector3& max) {
        return node.min[0] <= max.x && node.max[0] >= min.x && node.min[1] <= max.y && node.max[1] >= min.y &&
               node.min[2] <= max.z && node.max[2] >= min.z;
    }

    std::vector<Node> nodes_;
    std::vector<int> parents_;  // of each node; -1 for the root
    std::vector<int> leaves_;   // the leaf of each slot
};

template <class Visit>
void BoxTree::ForEachOverlapping(const Vector3& min, const Vector3& max, Visit&& visit) const {
    if (nodes_.empty() || !Overlaps(nodes_[0], min, max)) return;
    int stack[kMaxDepth];
    int depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const int index = stack[--depth];
        const Node& node = nodes_[static_cast<std::size_t>(index)];
        if (node.count > 0) {
            for (int slot = node.first; slot < node.first + node.count; ++slot) visit(slot);
            continue;
        }
        // Only the children it overlaps are queued; the second is walked after the first.
        const int first = index + 1, second = node.first;
        if (Overlaps(nodes_[static_cast<std::size_t>(second)], min, max)) stack[depth++] = second;
        if (Overlaps(nodes_[static_cast<std::size_t>(first)], min, max)) stack[depth++] = first;
    }
}

template <class Visit>
void BoxTree::ForEachAlong(const PathThroughBoxes& path, float reach, Visit&& visit) const {
    struct Pending {
        int node;
        float enter;
    };
    Pending stack[kMaxDepth];
    int depth = 0;
    float enter = 0.0f;
    if (nodes_.empty() || !path.Enters(nodes_[0].min, nodes_[0].max, reach, enter)) return;
    int index = 0;
    // Down the nearer child that the path reaches, the farther kept for later.
    for (;;) {
        const Node& node = nodes_[static_cast<std::size_t>(index)];
        if (node.count > 0) {
            for (int slot = node.first; slot < node.first + node.count; ++slot) {
                const float left = visit(slot);
                reach = left < reach ? left : reach;
            }
        } else {
            const int children[2] = {index + 1, node.first};
            float enters[2] = {0.0f, 0.0f};
            bool reached[2];
            for (int i = 0; i < 2; ++i) {
                const Node& child = nodes_[static_cast<std::size_t>(children[i])];
                reached[i] = path.Enters(child.min, child.max, reach, enters[i]);
            }
            const int nearer = reached[0] && reached[1] ? (enters[1] < enters[0] ? 1 : 0) : (reached[0] ? 0 : 1);
            const int farther = 1 - nearer;
            if (reached[nearer]) {
                if (reached[farther]) stack[depth++] = {children[farther], enters[farther]};
                index = children[nearer];
                continue;
            }
        }
        // The next kept node that no nearer hit has put out of reach since.
        while (depth > 0 && stack[depth - 1].enter > reach) --depth;
        if (depth == 0) return;
        index = stack[--depth].node;
    }
}

}  // namespace engine::detail
