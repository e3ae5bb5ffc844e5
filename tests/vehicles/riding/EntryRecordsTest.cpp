// The entry records' queries, the door movement and the spline's samples.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "vehicles/riding/VehicleEntryExtension.h"

namespace {

using engine::Vector3;
using Entries = VehicleEntryExtension::EntryList;

// Exercises the entry queries, the door movement and the spline on hand-built data, with no
// vehicle or rider. This helper makes an entry whose seats are indexed in the order their names
// are given, and the query tests pass lists of such entries and read the answers from the out
// parameters. The door test drives a bare transform through the curves at chosen times. The spline
// test compares samples with values that can be worked out by hand.
zkVehicleEntry Entry(const char* name, bool canDrive, std::initializer_list<const char*> seats) {
    zkVehicleEntry entry;
    entry.entryName = name;
    entry.canDrive = canDrive;
    for (const char* seat : seats) entry.seatList.emplace_back(seat);
    return entry;
}

TEST(EntryRecords, GetEntryFindsTheEntryByNameAndTheSeatByName) {
    Entries entries{Entry("Front", true, {"Driver"}), Entry("Back", false, {"Left", "Right"})};
    zkVehicleEntry* entry = nullptr;
    int seat = 0;
    EXPECT_TRUE(VehicleEntryExtension::GetEntry(entries, "Back", "Right", entry, seat));
    EXPECT_EQ(entry, &entries[1]);
    EXPECT_EQ(seat, 1);
    // A seat the entry does not have: the entry, but no seat.
    EXPECT_FALSE(VehicleEntryExtension::GetEntry(entries, "Back", "Driver", entry, seat));
    // The entry comes back even though the call returned false, and the seat index is -1. In the
    // loop below the entry is null instead, so a caller can't take a false result to mean either
    // one.
    EXPECT_EQ(entry, &entries[1]);
    EXPECT_EQ(seat, -1);
    for (const auto& [entryName, seatName] :
         {std::pair{"", "Driver"}, std::pair{"Front", ""}, std::pair{"Roof", "Driver"}}) {
        EXPECT_FALSE(VehicleEntryExtension::GetEntry(entries, entryName, seatName, entry, seat));
        EXPECT_EQ(entry, nullptr);
    }
    Entries none;
    EXPECT_FALSE(VehicleEntryExtension::GetEntry(none, "Front", "Driver", entry, seat));
}

TEST(EntryRecords, EmptySeatsComeDriversFirstOrWithoutDrivers) {
    // The driver's entry stands second on purpose: taking the first empty seat in list order would
    // give the back seat, so the flag has to be what brings the driver's seat forward.
    Entries entries{Entry("Back", false, {"Left", "Right"}), Entry("Front", true, {"Driver"})};
    int entryIndex = -1, seatIndex = -1;
    VehicleEntrySeat* seat = nullptr;
    ASSERT_TRUE(VehicleEntryExtension::TryGetEmptyEntrySeat(entries, entryIndex, seat, seatIndex, true));
    EXPECT_EQ(seat, &entries[1].seatList[0]);
    EXPECT_EQ(entryIndex, 1);
    // With the flag off the driver's seat is passed over, although it is still empty.
    ASSERT_TRUE(VehicleEntryExtension::TryGetEmptyEntrySeat(entries, entryIndex, seat, seatIndex, false));
    EXPECT_EQ(seat, &entries[0].seatList[0]);

    entries[1].seatList[0].seatState = VehicleSeatState::Occupied;
    // A seat somebody is getting into counts as taken. With the driver's seat occupied too, the
    // search falls through to the second back seat: entry 0, seat 1.
    entries[0].seatList[0].seatState = VehicleSeatState::Enter;
    ASSERT_TRUE(VehicleEntryExtension::TryGetEmptyEntrySeat(entries, entryIndex, seat, seatIndex, true));
    EXPECT_EQ(entryIndex, 0);
    EXPECT_EQ(seatIndex, 1);
    entries[0].seatList[1].seatState = VehicleSeatState::Reserved;
    EXPECT_FALSE(VehicleEntryExtension::TryGetEmptyEntrySeat(entries, entryIndex, seat, seatIndex, true));
    // A failed search clears the results of the previous one, which were entry 0 and seat 1, so no
    // stale seat is left to use.
    EXPECT_EQ(seat, nullptr);
    EXPECT_EQ(entryIndex, -1);
    EXPECT_EQ(seatIndex, -1);
}

TEST(EntryRecords, SeatCountsByState) {
    // The states of two seats in separate entries, and the answers expected of the three queries.
    struct Case {
        VehicleSeatState a, b;
        bool anyOnBoard, allOccupied, allOnBoard;
    };
    using S = VehicleSeatState;
    // One occupied seat is enough for the first query, and the second needs both. The third fails
    // as soon as a seat is entering, leaving or reserved, while an empty seat doesn't count
    // against it: occupied with empty gives true, occupied with leaving gives false.
    for (const Case& c :
         {Case{S::None, S::None, false, false, true}, Case{S::Occupied, S::None, true, false, true},
          Case{S::Occupied, S::Occupied, true, true, true}, Case{S::Occupied, S::Exit, true, false, false},
          Case{S::Reserved, S::None, false, false, false}, Case{S::Enter, S::Occupied, true, false, false}}) {
        Entries entries{Entry("A", true, {"1"}), Entry("B", false, {"2"})};
        entries[0].seatList[0].seatState = c.a;
        entries[1].seatList[0].seatState = c.b;
        EXPECT_EQ(VehicleEntryExtension::AnyRiderOnBoard(entries), c.anyOnBoard);
        EXPECT_EQ(VehicleEntryExtension::HasAllSeatOccupied(entries), c.allOccupied);
        EXPECT_EQ(VehicleEntryExtension::IsAllRidersOnBoard(entries), c.allOnBoard);
    }
    // With no seats at all there is none to break the condition, so both queries answer true.
    EXPECT_TRUE(VehicleEntryExtension::HasAllSeatOccupied({}));
    EXPECT_TRUE(VehicleEntryExtension::IsAllRidersOnBoard({}));
}

class DoorTest : public engine::testing::EngineTest {};

TEST_F(DoorTest, AHingeTurnsFromItsRememberedRotationAndASlidingDoorFollowsItsAxis) {
    engine::Transform& door = Create("Door").transform();
    zkVehicleEntry entry;
    entry.doorAxis = Vector3::up;
    // The remembered rotation is 10 degrees. The opening curve gives 70 at time 1, hence 80; the
    // closing curve gives 35 half way through its 0.5 s, hence 45. Adding to the door's present
    // angle instead would give 115.
    entry.originDoorRotation = engine::Quaternion::Euler(0, 10, 0);
    entry.doorOpenCurve = engine::AnimationCurve::Linear(0, 0, 1, 70);
    entry.doorCloseCurve = engine::AnimationCurve::Linear(0, 70, 0.5f, 0);
    VehicleEntryExtension::OpenDoor(door, entry, 1);
    EXPECT_NEAR(door.localEulerAngles().y, 80, 1e-3);
    VehicleEntryExtension::CloseDoor(door, entry, 0.25f);
    EXPECT_NEAR(door.localEulerAngles().y, 45, 1e-3);

    entry.doorOperationType = DoorOperation::Sliding;
    // Half way along the opening curve the factor is 0.5, so the door stands at 0.5 * -0.8 = -0.4
    // on z.
    entry.doorAxis = {0, 0, -0.8f};
    entry.doorOpenCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    door.SetLocalPosition({1, 0, 0});
    VehicleEntryExtension::OpenDoor(door, entry, 0.5f);
    EXPECT_NEAR(door.localPosition().z, -0.4f, 1e-5);
    EXPECT_NEAR(door.localPosition().x, 0, 1e-5);  // the axis times the curve, not added to where it stood

    entry.doorOperationType = DoorOperation::None;
    // Time 1 would slide the door on to -0.8; with no operation set it stays where it was.
    VehicleEntryExtension::OpenDoor(door, entry, 1);
    EXPECT_NEAR(door.localPosition().z, -0.4f, 1e-5);
}

TEST(CatmullRom, SamplesRunThroughThePointsAndEndOnTheLast) {
    const zkCatmullRom spline({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}}, 10, false);
    ASSERT_EQ(spline.splinePoints.size(), 30u);  // three segments of ten
    EXPECT_EQ(spline.GetPoint(0), Vector3(0, 0, 0));
    EXPECT_EQ(spline.GetPoint(1), Vector3(3, 1, 0));  // the open spline's last sample is its end
    // Each segment begins on its control point, so sample 10 is the second point exactly.
    EXPECT_EQ(spline.splinePoints[10].position, Vector3(1, 0, 0));
    EXPECT_NEAR(spline.GetPoint(0.5f).x, 1.5f, 1e-5);  // sample 15: half way along the middle segment
    EXPECT_NEAR(spline.GetPoint(0.5f).y, 0.5f, 1e-5);
    // Positions outside 0 to 1 are held to the ends and don't run past the curve.
    EXPECT_EQ(spline.GetPoint(-1), Vector3(0, 0, 0));
    EXPECT_EQ(spline.GetPoint(2), Vector3(3, 1, 0));
    // Half way along the first segment, whose start is its own neighbour before it.
    EXPECT_NEAR(spline.splinePoints[5].position.x, 0.4375f, 1e-5);
    EXPECT_NEAR(spline.splinePoints[5].position.y, -0.0625f, 1e-5);
    EXPECT_NEAR(spline.splinePoints[5].tangent.magnitude(), 1, 1e-5);

    const zkCatmullRom loop({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, 4, true);
    // Three points at four samples each; an open spline through them would have just two segments.
    ASSERT_EQ(loop.splinePoints.size(), 12u);  // a segment per point, the last back to the first
    // Being closed, the loop ends on its first point and not on the last one given.
    EXPECT_EQ(loop.GetPoint(1), Vector3(0, 0, 0));

    const zkCatmullRom defaults;
    ASSERT_EQ(defaults.controlPoints.size(), static_cast<std::size_t>(zkCatmullRom::POINT_COUNT));
    EXPECT_EQ(defaults.splinePoints.size(), 80u);
    EXPECT_EQ(defaults.GetPoint(0.3f), Vector3(0, 1, 0));
    EXPECT_EQ(zkCatmullRom({{1, 1, 1}}, 20, false).GetPoint(0.5f), Vector3::zero);  // one point: no curve
}

}  // namespace
