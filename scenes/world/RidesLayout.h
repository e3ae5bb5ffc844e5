#pragma once
// The air and sea district, south of the world beyond z -250: the sea in the south-west (x -300 to -12,
// z -390 to -262), 3 m of water in a basin walled on the ground, and the beach round it on the ground,
// north of the sea and along its east side, where the beach's teleport place stands (0, -300). On the
// beach, north of the sea, the helicopter pad with the parked helicopters; in the sea, the parked water
// creatures and the boat's marker at the sea's northern edge. The boat rides on the sea's surface (a
// solid sheet only boats meet). Read by the rides' builder.
#include <array>

#include "engine/math/Vector3.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

inline constexpr float kSeaSurface = 3;  // m, world height of the sea's surface
inline constexpr float kSeaMinX = -300, kSeaMaxX = -12;
inline constexpr float kSeaMinZ = -390, kSeaMaxZ = -262;
inline constexpr float kSeaWallHeight = 3.5f;  // m: above the surface, so that no swimmer or boat leaves
inline constexpr std::array kSeaWalls{
    Block{"SeaWall_West", "Untagged", 0, {kSeaMinX - 0.5f, kSeaWallHeight * 0.5f, -326}, {1, kSeaWallHeight, 130}},
    Block{"SeaWall_East", "Untagged", 0, {kSeaMaxX + 0.5f, kSeaWallHeight * 0.5f, -326}, {1, kSeaWallHeight, 130}},
    Block{"SeaWall_South", "Untagged", 0, {-156, kSeaWallHeight * 0.5f, kSeaMinZ - 0.5f}, {290, kSeaWallHeight, 1}},
    Block{"SeaWall_North", "Untagged", 0, {-156, kSeaWallHeight * 0.5f, kSeaMaxZ + 0.5f}, {290, kSeaWallHeight, 1}},
};
// The layers of the boats and of the sea's surface sheet, which meet each other and nothing else.
inline constexpr int kBoatLayer = 24;
inline constexpr int kSeaSurfaceLayer = 25;

// The helicopter pad on the beach, its parked helicopters side by side on it.
inline constexpr Block kHelicopterPad{"HelicopterPad", "Untagged", 0, {-40, 0.1f, -245}, {30, 0.2f, 14}};
inline constexpr std::array kParkedHelicopters{engine::Vector3{-48, 0.2f, -245}, engine::Vector3{-32, 0.2f, -245}};
inline constexpr float kParkedHelicopterHeading = 180;  // degrees: facing the sea
// A helicopter: its body's size above its origin (the skids), its mass and drags.
inline constexpr engine::Vector3 kHelicopterSize{3, 2.5f, 9};
inline constexpr float kHelicopterMass = 800;  // kg
inline constexpr float kHelicopterDrag = 1;    // it comes to rest in flight
inline constexpr float kHelicopterAngularDrag = 3;
// The helicopter's two guns, under its nose, level with a car's body when it stands on its skids.
inline constexpr engine::Vector3 kHelicopterGunLeft{-0.5f, 0.8f, kHelicopterSize.z * 0.5f + 0.3f};
inline constexpr engine::Vector3 kHelicopterGunRight{0.5f, 0.8f, kHelicopterSize.z * 0.5f + 0.3f};
// Where a helicopter taken beside the hero stands: ahead of the hero, clear of its body.
inline constexpr engine::Vector3 kHelicopterBesideTheHero{0, 0.05f, 8};
// The chase camera: behind and above the helicopter.
inline constexpr engine::Vector3 kHelicopterCameraOffset{0, 5, -14};

// The water creatures' parked models, by creature (the dolphin, the crocodile, the shark), under water
// off the beach, and the creatures' body.
inline constexpr std::array kParkedCreatures{engine::Vector3{-60, 1.5f, -285}, engine::Vector3{-80, 1.5f, -285},
                                             engine::Vector3{-100, 1.5f, -285}};
inline constexpr float kParkedCreatureHeading = 180;  // degrees: facing out to sea
inline constexpr float kCreatureRadius = 0.6f;        // m
inline constexpr float kCreatureLength = 3;           // m
inline constexpr float kCreatureMass = 1;             // kg: the jump's impulse throws it out of the water
inline constexpr float kCreatureDrag = 2;

// The boat's marker, at the sea's northern edge on its surface, facing out to sea.
inline constexpr engine::Vector3 kBoatMarker{-140, kSeaSurface, -270};
inline constexpr float kBoatMarkerHeading = 180;

}  // namespace scenes::world
