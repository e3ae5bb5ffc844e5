#pragma once
// Where the driving's pieces stand: the traffic car's door, the HUD's buttons for taking and leaving
// a car, the distance task's display, and the bike templates' store out of the way.
#include "engine/math/Vector3.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::world {

// The traffic car's door trigger, on its left side (the car's own space: x right, z ahead).
inline constexpr engine::Vector3 kTrafficDoorCentre{-1.6f, 0.9f, 0.3f};
inline constexpr engine::Vector3 kTrafficDoorSize{1.4f, 1.8f, 1.8f};

// m: on a lane, the traffic stops short of a driven car; beside one, it passes.
inline constexpr float kDrivenCarClearance = 1.0f;

// The on-foot HUD's enter buttons and the car HUD's exit button (shares of the screen).
inline constexpr menu::Place kTraficCarEnterButton{"TraficCarEnterButton", 0.82f, 0.3f, 160, 160};
inline constexpr menu::Place kXVBCarEnterButton{"XVBCarEnterButton", 0.82f, 0.3f, 160, 160};
inline constexpr menu::Place kXVBCarExitButton{"XVBCarExitButton", 0.93f, 0.7f, 120, 120};
inline constexpr menu::Place kFlyButton{"FlyButton", 0.93f, 0.45f, 120, 120};
// The HUD's switches on the pause panel, and the car HUD's restart.
inline constexpr menu::Place kCarControlsToggle{"CarControlsToggle", 0.2f, 0.3f, 220, 70};
inline constexpr menu::Place kBikeControlsToggle{"BikeControlsToggle", 0.2f, 0.2f, 220, 70};
inline constexpr menu::Place kCameraBehindToggle{"CameraBehindToggle", 0.2f, 0.1f, 220, 70};
inline constexpr menu::Place kXVBRestartButton{"XVBRestartButton", 0.07f, 0.9f, 110, 110};

// The ride offer panels: the on-foot HUD's button that steps through them, and on each panel its
// picture, its close button and its watch button.
inline constexpr menu::Place kRidePanelsButton{"RidePanelsButton", 0.07f, 0.6f, 110, 110};
inline constexpr menu::Place kRidePanelPicture{"RidePanelPicture", 0.5f, 0.55f, 400, 260};
inline constexpr menu::Place kRidePanelClose{"CloseRidePanelButton", 0.7f, 0.8f, 90, 90};
inline constexpr menu::Place kRidePanelWatch{"WatchRidePanelButton", 0.5f, 0.25f, 260, 90};

// The distance task's display: its bar, its line and its pop-up.
inline constexpr menu::Place kProgressBar{"progressBar", 0.5f, 0.93f, 500, 30};
inline constexpr menu::Place kDistanceLine{"distanceCoveredText", 0.5f, 0.88f, 400, 50};
inline constexpr menu::Place kTotalLine{"totalDistanceText", 0.7f, 0.88f, 200, 50};
inline constexpr menu::Place kPopup{"popupMessage", 0.5f, 0.6f, 600, 120};

// The driving district, east: a motorbike pick-up spot (a zone where the bike's summon button shows).
inline constexpr engine::Vector3 kBikeZoneCentre{230, 1, 3.5f};
inline constexpr engine::Vector3 kBikeZoneSize{4, 2, 3};

// A drivable car parked in the driving district, south of the bike's pick-up spot, facing north; its
// door is the traffic cars' (kTrafficDoorCentre, in the car's own space from the ground).
inline constexpr const char* kParkedHudCar = "ParkedXvbCar";
inline constexpr engine::Vector3 kParkedHudCarAt{240, 0, -20};
inline constexpr float kParkedHudCarHeading = 0;
inline constexpr engine::Vector3 kParkedHudCarLauncher{0, 1.2f, 0.5f};  // on its roof, in the car's space

// The bike templates wait here, switched off.
inline constexpr engine::Vector3 kBikeTemplatesAt{0, -50, 0};
inline constexpr engine::Vector3 kParkedBikeSize{0.8f, 1.2f, 2.1f};
// The bike camera: behind and above the bike.
inline constexpr float kBikeCameraDistance = 5;
inline constexpr float kBikeCameraHeight = 2;

}  // namespace scenes::world
