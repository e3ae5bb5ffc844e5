/*
 * Builds a binary tree of boxes over a set of items and refits it when one item's box changes. The
 * public build resets the arrays and fills the order with item indices, then the recursive build
 * parts ranges of that order in place until each leaf holds one slot. Nodes are laid out parent
 * first, then the whole first subtree, then the second, so only the second child's index is
 * stored. Refitting relies on the slot-to-leaf and parent arrays that the build fills, so a tree
 * must be built before it is refitted.
 */
#include "engine/physics/internal/BoxTree.h"

#include <algorithm>
#include <limits>

namespace engine::detail {

namespace {

constexpr int kBins = 16;
// Below this depth every split is at the median, so that the walks' stacks always suffice.
constexpr int kAreaSplitDepth = 40;

// Starts inside out, so the first box added sets both corners and an extent with nothing added
// keeps min above max.
struct Extent {
    Vector3 min = Vector3::positiveInfinity;
    Vector3 max = Vector3::negativeInfinity;
    void Add(const Vector3& low, const Vector3& high) {
        min = Vector3::Min(min, low);
        max = Vector3::Max(max, high);
    }
    float Area() const {
        if (min.x > max.x) return 0.0f;
        const Vector3 size = max - min;
        // Half the surface area, which is enough because costs are only compared with one another.
        return size.x * size.y + size.y * size.z + size.z * size.x;
    }
};

// Moves the items that pass to the front, keeping the order of those that pass; returns the first
// that does not. Our own rather than the library's stable partition, which takes a buffer from the heap:
// a static set is rebuilt whenever one of its objects is switched on or off, as often as any frame.
template <typename Iterator, typename Predicate>
Iterator PartitionInPlace(Iterator first, Iterator last, Predicate passes) {
    // Everything before `next` has passed. With F1 P1 F2 P2, where P passes, the swaps give P1 F1
    // F2 P2 and then P1 P2 F2 F1: those that fail may change order.
    Iterator next = first;
    for (Iterator item = first; item != last; ++item)
        if (passes(*item)) std::iter_swap(item, next++);
    return next;
}

int WidestAxis(const Vector3& spread) {
    return spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
}

}  // namespace

// Holds references to the caller's vectors, so it lasts only for one build.
struct BoxTree::Building {
    const std::vector<Box>& boxes;
    const std::vector<Vector3>& centres;
    std::vector<int>& order;
    Split split;
};

void BoxTree::Build(const std::vector<Box>& boxes, const std::vector<Vector3>& centres, Split split,
                    std::vector<int>& order) {
    Clear();
    const int count = static_cast<int>(boxes.size());
    order.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    if (count == 0) return;
    Building building{boxes, centres, order, split};
    // With one item to a leaf, n items make 2n - 1 nodes: 5 items give 5 leaves and 4 inner nodes.
    nodes_.reserve(2 * boxes.size());
    parents_.reserve(2 * boxes.size());
    leaves_.resize(boxes.size());
    Build(building, 0, count, -1, 0);
}

void BoxTree::Clear() {
    nodes_.clear();
    parents_.clear();
    leaves_.clear();
}

// Reads the root, so the tree must not be empty.
BoxTree::Box BoxTree::bounds() const {
    const Node& root = nodes_.front();
    return {{root.min[0], root.min[1], root.min[2]}, {root.max[0], root.max[1], root.max[2]}};
}

// The leaf takes the new box whole, which is right only while a leaf holds a single item. The
// tree's shape stays as built, and the boxes above are recomputed from both children, so they can
// shrink as well as grow.
void BoxTree::Refit(int slot, const Box& box) {
    int index = leaves_[static_cast<std::size_t>(slot)];
    Node& leaf = nodes_[static_cast<std::size_t>(index)];
    for (int axis = 0; axis < 3; ++axis) {
        leaf.min[axis] = box.min[axis];
        leaf.max[axis] = box.max[axis];
    }
    for (index = parents_[static_cast<std::size_t>(index)]; index >= 0; index = parents_[static_cast<std::size_t>(index)]) {
        Node& node = nodes_[static_cast<std::size_t>(index)];
        const Node& a = nodes_[static_cast<std::size_t>(index + 1)];
        const Node& b = nodes_[static_cast<std::size_t>(node.first)];
        for (int axis = 0; axis < 3; ++axis) {
            node.min[axis] = std::min(a.min[axis], b.min[axis]);
            node.max[axis] = std::max(a.max[axis], b.max[axis]);
        }
    }
}

int BoxTree::Build(Building& building, int begin, int end, int parent, int depth) {
    // The node takes its place before its children are built, which is what puts the first child
    // at index + 1.
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    parents_.push_back(parent);
    std::vector<int>& order = building.order;
    Extent all, centres;
    for (int i = begin; i < end; ++i) {
        const int item = order[static_cast<std::size_t>(i)];
        const Box& box = building.boxes[static_cast<std::size_t>(item)];
        all.Add(box.min, box.max);
        const Vector3& centre = building.centres[static_cast<std::size_t>(item)];
        centres.Add(centre, centre);
    }
    Node& node = nodes_[static_cast<std::size_t>(index)];
    for (int axis = 0; axis < 3; ++axis) {
        node.min[axis] = all.min[axis];
        node.max[axis] = all.max[axis];
    }
    if (end - begin <= kLeafSize) {
        node.first = begin;
        node.count = end - begin;
        for (int i = begin; i < end; ++i) leaves_[static_cast<std::size_t>(i)] = index;
        return index;
    }
    const auto centreOf = [&](int item) -> const Vector3& { return building.centres[static_cast<std::size_t>(item)]; };
    int middle = -1;
    if (building.split == Split::Area && depth < kAreaSplitDepth) {
        // Binned along each axis of the centres' spread: the cut whose two sides cost least.
        float best = std::numeric_limits<float>::infinity();
        int bestAxis = -1, bestCut = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = centres.min[axis], width = centres.max[axis] - low;
            // An axis on which all centres coincide cannot part them, and its width would be a
            // zero divisor below.
            if (!(width > 0.0f)) continue;
            Extent bins[kBins];
            int counts[kBins] = {};
            for (int i = begin; i < end; ++i) {
                const int item = order[static_cast<std::size_t>(i)];
                // With low 0 and width 8, a centre at 2 falls in bin 4; one at 8 gives 16 and is
                // held to the last bin, 15.
                const int bin = std::min(kBins - 1, static_cast<int>((centreOf(item)[axis] - low) / width * kBins));
                const Box& box = building.boxes[static_cast<std::size_t>(item)];
                bins[bin].Add(box.min, box.max);
                ++counts[bin];
            }
            Extent right[kBins];
            int rightCounts[kBins] = {};
            // Swept from the far end, so that right[cut] covers the bins above `cut` and matches a
            // left side of bins 0 to `cut`.
            for (int b = kBins - 1; b > 0; --b) {
                right[b - 1] = right[b];
                right[b - 1].Add(bins[b].min, bins[b].max);
                rightCounts[b - 1] = rightCounts[b] + counts[b];
            }
            Extent left;
            int leftCount = 0;
            for (int cut = 0; cut + 1 < kBins; ++cut) {
                left.Add(bins[cut].min, bins[cut].max);
                leftCount += counts[cut];
                if (leftCount == 0 || rightCounts[cut] == 0) continue;
                // Each side's area weighted by its items: areas 3 and 5 holding 2 and 4 items cost
                // 26. On equal costs the earlier axis and cut stay.
                const float cost = left.Area() * leftCount + right[cut].Area() * rightCounts[cut];
                if (cost < best) {
                    best = cost;
                    bestAxis = axis;
                    bestCut = cut;
                }
            }
        }
        if (bestAxis >= 0) {
            const float low = centres.min[bestAxis], width = centres.max[bestAxis] - low;
            // Our own, so that the tree is the same on every run and library.
            const auto split = PartitionInPlace(order.begin() + begin, order.begin() + end, [&](int item) {
                // The bin must be computed exactly as in the counting above, so that the items
                // fall on the sides that were costed and neither side is empty.
                return std::min(kBins - 1, static_cast<int>((centreOf(item)[bestAxis] - low) / width * kBins)) <= bestCut;
            });
            middle = static_cast<int>(split - order.begin());
        }
    }
    // Reached for a median split, past the depth limit, or when no cut was found, as when all
    // centres coincide. Halving a range of at least two leaves neither side empty: 5 items part
    // into 2 and 3.
    if (middle <= begin || middle >= end) {
        const int axis = WidestAxis(centres.max - centres.min);
        middle = begin + (end - begin) / 2;
        // Ties go by the item's index, so that the tree is the same on every run and library.
        std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end, [&](int x, int y) {
            const float cx = centreOf(x)[axis], cy = centreOf(y)[axis];
            return cx < cy || (cx == cy && x < y);
        });
    }
    Build(building, begin, middle, index, depth + 1);
    const int second = Build(building, middle, end, index, depth + 1);
    // Looked up again by index, since the calls above append to the node array. The count stays 0,
    // which marks an inner node.
    nodes_[static_cast<std::size_t>(index)].first = second;
    return index;
}

}  // namespace engine::detail
