#pragma once
// Where the hero's power controls sit on the on-foot HUD (shares of the screen's width and height, and
// sizes in pixels), and the on-screen stick, read by the powers' builder.
#include <array>

#include "engine/math/Vector2.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::world {

// The six power buttons share one place: the chosen power's alone is shown. Each has its charge text.
struct PowerButtonRow {
    const char* button;
    const char* text;
};
inline constexpr std::array kPowerButtons{
    PowerButtonRow{"ThunderClapButton", "ThunderClapText"}, PowerButtonRow{"AtomicRushButton", "AtomicRushText"},
    PowerButtonRow{"AreaDamage", "AreaRageText"},           PowerButtonRow{"PickStoneButton", "ThrowStoneText"},
    PowerButtonRow{"PickVehicleButton", "ThrowVehicleText"}, PowerButtonRow{"PunchFollowButton", "PunchFollowText"},
};
inline constexpr menu::Place kPowerButton{"", 0.86f, 0.30f, 140, 140};
inline constexpr menu::Place kChargeText{"", 0.5f, 0.1f, 60, 30};  // shares of its button
inline constexpr menu::Place kLazerEyeButton{"LazerEyeButton", 0.76f, 0.30f, 120, 120};
inline constexpr menu::Place kCancelPunchButton{"CancelPunchButton", 0.86f, 0.45f, 120, 120};
inline constexpr menu::Place kAbilitiesButton{"PlayerAbilititesButton", 0.94f, 0.60f, 110, 110};
inline constexpr menu::Place kAttackButton{"PlayerAttackButton", 0.94f, 0.72f, 110, 110};
inline constexpr menu::Place kRestartButton{"Restart", 0.94f, 0.84f, 110, 110};
// The pickers: one entry a power (or attack), in a row, and their close buttons.
inline constexpr float kPickerRowY = 0.5f;
inline constexpr float kPickerFirstX = 0.2f, kPickerStepX = 0.12f;
inline constexpr menu::Place kAbilitiesClose{"AbilityPannelClose", 0.9f, 0.85f, 90, 90};
inline constexpr menu::Place kAttacksClose{"AttackPannelClose", 0.9f, 0.85f, 90, 90};
inline constexpr menu::Place kRechargePicture{"AbiltiesRecountImage", 0.5f, 0.55f, 300, 300};

// The stick: its rest just left of the middle of the on-foot touch pad (whose middle is at (260, 220)
// pixels), at (250, 220), so that the auto-run's screen point (250, 500) lies straight ahead of it.
inline constexpr engine::Vector2 kJoystickFromPadMiddle{-10, 0};
inline constexpr engine::Vector2 kJoystickKnobSize{120, 120};

}  // namespace scenes::world
