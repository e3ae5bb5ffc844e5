#pragma once
// The checks of each segment of the built-in tour, played alone from its checkpoint (SegmentRun):
// what the segment shows comes about within its window, and ends where it should, within a margin.
namespace scenarios {

class SegmentRun;

void CheckOnFoot(SegmentRun& run);
void CheckSoftFlying(SegmentRun& run);
void CheckTraffic(SegmentRun& run);
void CheckLockOn(SegmentRun& run);
void CheckMotorcycle(SegmentRun& run);
void CheckWallRun(SegmentRun& run);
void CheckGrappling(SegmentRun& run);
void CheckCar(SegmentRun& run);
void CheckVehicleWeapons(SegmentRun& run);
void CheckEnemies(SegmentRun& run);
void CheckSwimming(SegmentRun& run);
void CheckOffers(SegmentRun& run);
void CheckPowers(SegmentRun& run);
void CheckGrants(SegmentRun& run);
void CheckSpawner(SegmentRun& run);
void CheckFunFair(SegmentRun& run);
void CheckAirplane(SegmentRun& run);
void CheckAirAndSea(SegmentRun& run);
void CheckMegaRamp(SegmentRun& run);
void CheckCarParking(SegmentRun& run);
void CheckBottleShooting(SegmentRun& run);
void CheckDuckShooting(SegmentRun& run);
void CheckDriving(SegmentRun& run);
void CheckThrows(SegmentRun& run);
void CheckBodies(SegmentRun& run);
void CheckBuffalo(SegmentRun& run);
void CheckRopePull(SegmentRun& run);
void CheckFishMission(SegmentRun& run);
void CheckVehicleMission(SegmentRun& run);
void CheckSharkHunt(SegmentRun& run);
void CheckDriveMission(SegmentRun& run);
void CheckJungleStunt(SegmentRun& run);
void CheckTram(SegmentRun& run);
void CheckTrafficCar(SegmentRun& run);

}  // namespace scenarios
