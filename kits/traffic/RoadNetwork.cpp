/*
 * Turns junctions and two-way roads into a graph of one-way lanes and answers lookups on it.
 * AddJunction and AddRoad only collect; Build derives the rest, and must run again before later
 * additions show. It lays the road lanes, joins them with turn lanes, and from the finished lanes
 * finds crossings, spots and a grid of nearby lanes. Road lanes take the first indices and turn
 * lanes follow. Successors, crossings and grid cells are each kept in one flat list with start
 * offsets, which the lookups return as spans.
 */
#include "kits/traffic/RoadNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Random.h"

using engine::Vector3;

namespace {

// Right of a direction on the ground (left-handed, Y up): +Z faces, +X is on the right.
Vector3 RightOf(const Vector3& direction) { return Vector3(direction.z, 0.0f, -direction.x).normalized(); }

// Across the ground, from p to the segment a..b.
float GroundPointSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    // Heights are dropped. For p (3, 0, 4) and a segment from (0, 0, 0) to (10, 0, 0), t is 30 /
    // 100 = 0.3, the nearest point is (3, 0, 0) and the distance is 4. A segment of no length is
    // measured from its point a, which avoids a division by zero.
    const Vector3 ab{b.x - a.x, 0, b.z - a.z}, ap{p.x - a.x, 0, p.z - a.z};
    const float lengthSq = ab.sqrMagnitude();
    const float t = lengthSq > 0 ? std::clamp(Vector3::Dot(ap, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).magnitude();
}

// The least distance across the ground between the segments a0..a1 and b0..b1: 0 where they cross.
float GroundSegmentDistance(const Vector3& a0, const Vector3& a1, const Vector3& b0, const Vector3& b1) {
    // The sign tells on which side of the line from o to p the point q lies; zero means on the
    // line.
    auto side = [](const Vector3& o, const Vector3& p, const Vector3& q) {
        return (p.x - o.x) * (q.z - o.z) - (p.z - o.z) * (q.x - o.x);
    };
    const float s0 = side(a0, a1, b0), s1 = side(a0, a1, b1), s2 = side(b0, b1, a0), s3 = side(b0, b1, a1);
    // The segments cross when each has its ends strictly on opposite sides of the other. Segments
    // that merely touch or lie in one line fail this test and are settled by the end-point
    // distances below, which give 0 for a touch.
    if (((s0 > 0 && s1 < 0) || (s0 < 0 && s1 > 0)) && ((s2 > 0 && s3 < 0) || (s2 < 0 && s3 > 0))) return 0;
    return std::min({GroundPointSegment(a0, b0, b1), GroundPointSegment(a1, b0, b1), GroundPointSegment(b0, a0, a1),
                     GroundPointSegment(b1, a0, a1)});
}

TrafficLane MakeLane(const Vector3& start, const Vector3& end, float speed, bool turn) {
    TrafficLane lane;
    lane.start = start;
    lane.end = end;
    lane.length = Vector3::Distance(start, end);
    // A lane of no length gets a fixed direction, as dividing by its length would give no usable
    // one.
    lane.direction = lane.length > 0 ? (end - start) / lane.length : Vector3::forward;
    lane.heading = engine::Quaternion::LookRotation(lane.direction);
    lane.speed = speed;
    lane.turn = turn;
    return lane;
}

}  // namespace

int RoadNetwork::AddJunction(const Vector3& position) {
    junctions_.push_back(position);
    // The index returned is the number AddRoad takes for this junction.
    return static_cast<int>(junctions_.size()) - 1;
}

bool RoadNetwork::AddRoad(int from, int to, float speed) {
    const int count = static_cast<int>(junctions_.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to) {
        engine::Log::Warning("RoadNetwork: no road from junction {} to {} ({} junctions); the road is left out", from,
                             to, count);
        return false;
    }
    // AddRoadLanes cuts the junction radius off both ends, so this leaves every lane more than 1
    // long. With a radius of 6, a road of 13 would be refused and one of 13.5 would give lanes of
    // 1.5.
    if (Vector3::Distance(junctions_[from], junctions_[to]) <= 2 * kJunctionRadius + 1.0f) {
        engine::Log::Warning(
            "RoadNetwork: the road from junction {} to {} is too short for its junctions; it is left out", from, to);
        return false;
    }
    // Written as a negation so that NaN fails too; the second test refuses infinity.
    if (!(speed > 0) || !std::isfinite(speed)) {
        engine::Log::Warning("RoadNetwork: the road from junction {} to {} has no usable speed ({}); it is left out",
                             from, to, speed);
        return false;
    }
    roads_.push_back({from, to, speed});
    return true;
}

void RoadNetwork::Build() {
    // The lists cleared here are those that the first two steps append to; the later steps reset
    // their own.
    lanes_.clear();
    laneJunctionFrom_.clear();
    laneJunctionTo_.clear();
    reverseOf_.clear();
    successors_.clear();
    for (const Road& road : roads_) AddRoadLanes(road);
    AddTurns();
    FindCrossings();
    LaySpots();
    BuildGrid();
}

void RoadNetwork::AddRoadLanes(const Road& road) {
    const Vector3 a = junctions_[road.from];
    const Vector3 b = junctions_[road.to];
    const Vector3 along = (b - a).normalized();
    // For a road along +Z this points to +X, so the lane out runs on the +X side and the lane back
    // on the -X side: each keeps to the right of its own direction.
    const Vector3 right = RightOf(along) * kLaneOffset;
    const Vector3 inset = along * kJunctionRadius;
    // Lanes come in pairs, the road at index 3 giving lanes 6 and 7, and each is recorded as the
    // other's reverse.
    const int forward = static_cast<int>(lanes_.size());
    lanes_.push_back(MakeLane(a + right + inset, b + right - inset, road.speed, false));
    lanes_.push_back(MakeLane(b - right - inset, a - right + inset, road.speed, false));
    laneJunctionFrom_.insert(laneJunctionFrom_.end(), {road.from, road.to});
    laneJunctionTo_.insert(laneJunctionTo_.end(), {road.to, road.from});
    reverseOf_.insert(reverseOf_.end(), {forward + 1, forward});
}

// Every road lane that reaches a junction gets a turn lane to each road lane leaving it, but the
// way back unless there is no other; each turn lane leads on to its road lane alone.
void RoadNetwork::AddTurns() {
    // Taken before any turn lane is added, so both loops below see road lanes only although lanes_
    // grows meanwhile.
    const int roadLanes = static_cast<int>(lanes_.size());
    std::vector<int> leaving;
    std::vector<std::vector<int>> next(roadLanes);
    // -1 marks a road lane, which belongs to no junction; FindCrossings relies on it to skip
    // these.
    turnJunction_.assign(static_cast<std::size_t>(roadLanes), -1);
    for (int in = 0; in < roadLanes; ++in) {
        const int junction = laneJunctionTo_[in];
        leaving.clear();
        for (int out = 0; out < roadLanes; ++out)
            if (laneJunctionFrom_[out] == junction && out != reverseOf_[in]) leaving.push_back(out);
        if (leaving.empty()) leaving.push_back(reverseOf_[in]);
        for (int out : leaving) {
            // Both references point into lanes_ and may dangle after the push_back below, so the
            // speed and the new lane are worked out from them first.
            const TrafficLane& a = lanes_[in];
            const TrafficLane& b = lanes_[out];
            // 0.9 is the cosine of about 26 degrees: a smaller bend counts as straight on and
            // keeps the slower road's full speed, a sharper one takes the turn's share of it.
            const bool straight = Vector3::Dot(a.direction, b.direction) > 0.9f;
            const float speed = std::min(a.speed, b.speed) * (straight ? 1.0f : kTurnSpeedShare);
            // The current size is the index the turn lane is about to get, so this must come
            // before the lane is pushed.
            next[in].push_back(static_cast<int>(lanes_.size()));
            lanes_.push_back(MakeLane(a.end, b.start, speed, true));
            lanes_.back().from = in;
            turnJunction_.push_back(junction);
            next.push_back({out});
        }
    }
    // Flattens the lists. A single road has lanes 0 and 1 and, with a dead end at both junctions,
    // turn lanes 2 and 3; the successors are then 2, 3, 1, 0, with one for each lane.
    for (std::size_t lane = 0; lane < lanes_.size(); ++lane) {
        lanes_[lane].firstNext = static_cast<int>(successors_.size());
        lanes_[lane].nextCount = static_cast<int>(next[lane].size());
        successors_.insert(successors_.end(), next[lane].begin(), next[lane].end());
    }
}

// The turn lanes of one junction that cross or come near each other, each pair both ways.
void RoadNetwork::FindCrossings() {
    const int count = static_cast<int>(lanes_.size());
    // Holds one entry more than there are lanes, so the range of lane n runs from entry n to entry
    // n + 1. A road lane gets an empty range.
    crossingStart_.assign(1, 0);
    crossings_.clear();
    for (int lane = 0; lane < count; ++lane) {
        const int junction = turnJunction_[static_cast<std::size_t>(lane)];
        for (int other = 0; other < count && junction >= 0; ++other) {
            if (other == lane || turnJunction_[static_cast<std::size_t>(other)] != junction) continue;
            const TrafficLane& a = lanes_[lane];
            const TrafficLane& b = lanes_[other];
            // Turns that leave the same lane share a start, and turns into the same lane share an
            // end, so their distance is 0 and they count as near each other under any positive
            // clearance.
            if (GroundSegmentDistance(a.start, a.end, b.start, b.end) < kWayClearance) crossings_.push_back(other);
        }
        crossingStart_.push_back(static_cast<int>(crossings_.size()));
    }
}

void RoadNetwork::LaySpots() {
    spots_.clear();
    for (int lane = 0; lane < static_cast<int>(lanes_.size()); ++lane) {
        if (lanes_[lane].turn) continue;
        // Spots begin half a spacing in and stay short of the end: with a spacing of 10, a lane of
        // 25 gets spots at 5 and 15. Turn lanes get none.
        for (float s = kSpotSpacing * 0.5f; s < lanes_[lane].length; s += kSpotSpacing)
            spots_.push_back({lane, s, PointOn(lane, s)});
    }
    // The same order on every run: the network's own sequence, not the game's.
    engine::RandomGenerator order(static_cast<std::uint32_t>(spots_.size()) + 1u);
    // Shuffles from the back, swapping each spot with one at or before it. The seed depends on the
    // number of spots alone, so the same network gives the same order.
    for (int i = static_cast<int>(spots_.size()) - 1; i > 0; --i) std::swap(spots_[i], spots_[order.Range(0, i + 1)]);
}

void RoadNetwork::BuildGrid() {
    cellStart_.assign(1, 0);
    cellLanes_.clear();
    // Without lanes the grid keeps zero columns and rows, so CellOf refuses every point and
    // LanesNear returns nothing.
    columns_ = rows_ = 0;
    if (lanes_.empty()) return;
    float maxX = lanes_[0].start.x, maxZ = lanes_[0].start.z;
    minX_ = maxX;
    minZ_ = maxZ;
    for (const TrafficLane& lane : lanes_) {
        minX_ = std::min({minX_, lane.start.x, lane.end.x});
        minZ_ = std::min({minZ_, lane.start.z, lane.end.z});
        maxX = std::max({maxX, lane.start.x, lane.end.x});
        maxZ = std::max({maxZ, lane.start.z, lane.end.z});
    }
    minX_ -= kNearReach;
    minZ_ -= kNearReach;
    // The extra column takes in the far edge itself: a width of 40 with cells of 20 gives 3
    // columns, and a point at 40 falls in the third.
    columns_ = static_cast<int>((maxX + kNearReach - minX_) / cellSize_) + 1;
    rows_ = static_cast<int>((maxZ + kNearReach - minZ_) / cellSize_) + 1;
    // Each lane goes into every cell of its bounding box grown by the reach: exact for the lanes
    // along the axes, a little generous for the others.
    std::vector<std::vector<int>> cells(static_cast<std::size_t>(columns_) * rows_);
    for (int index = 0; index < static_cast<int>(lanes_.size()); ++index) {
        const TrafficLane& lane = lanes_[index];
        const int x0 = static_cast<int>((std::min(lane.start.x, lane.end.x) - kNearReach - minX_) / cellSize_);
        const int x1 = static_cast<int>((std::max(lane.start.x, lane.end.x) + kNearReach - minX_) / cellSize_);
        const int z0 = static_cast<int>((std::min(lane.start.z, lane.end.z) - kNearReach - minZ_) / cellSize_);
        const int z1 = static_cast<int>((std::max(lane.start.z, lane.end.z) + kNearReach - minZ_) / cellSize_);
        for (int z = std::max(z0, 0); z <= std::min(z1, rows_ - 1); ++z)
            for (int x = std::max(x0, 0); x <= std::min(x1, columns_ - 1); ++x)
                cells[z * columns_ + x].push_back(index);
    }
    // Cells are joined row by row, in the order CellOf numbers them; the two must stay in step.
    for (const auto& cell : cells) {
        cellLanes_.insert(cellLanes_.end(), cell.begin(), cell.end());
        cellStart_.push_back(static_cast<int>(cellLanes_.size()));
    }
}

int RoadNetwork::CellOf(float x, float z) const {
    const float cx = (x - minX_) / cellSize_, cz = (z - minZ_) / cellSize_;
    // Tested before the casts, which would turn -0.5 into cell 0. The negated form also refuses
    // NaN. With 3 columns, column 1 of row 2 is cell 7.
    if (!(cx >= 0 && cz >= 0 && cx < static_cast<float>(columns_) && cz < static_cast<float>(rows_))) return -1;
    return static_cast<int>(cz) * columns_ + static_cast<int>(cx);
}

// The lane index is not checked. The span points into the network's own list, so it must not be
// kept across a Build.
std::span<const int> RoadNetwork::Successors(int lane) const {
    const TrafficLane& l = lanes_[lane];
    return {successors_.data() + l.firstNext, static_cast<std::size_t>(l.nextCount)};
}

std::span<const int> RoadNetwork::Crossings(int lane) const {
    const auto first = static_cast<std::size_t>(crossingStart_[static_cast<std::size_t>(lane)]);
    const auto last = static_cast<std::size_t>(crossingStart_[static_cast<std::size_t>(lane) + 1]);
    return {crossings_.data() + first, last - first};
}

// The result can hold lanes farther away than the reach, since whole cells and bounding boxes are
// used; a caller that needs the exact distance has to measure it. A point off the grid gets an
// empty span.
std::span<const int> RoadNetwork::LanesNear(const Vector3& point) const {
    const int cell = CellOf(point.x, point.z);
    if (cell < 0) return {};
    return {cellLanes_.data() + cellStart_[cell], static_cast<std::size_t>(cellStart_[cell + 1] - cellStart_[cell])};
}

Vector3 RoadNetwork::PointOn(int lane, float distance) const {
    const TrafficLane& l = lanes_[lane];
    // The distance is not clamped: a value above the lane's length gives a point beyond its end, a
    // negative one a point before its start.
    return l.start + l.direction * distance;
}
