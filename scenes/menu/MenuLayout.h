#pragma once
// Where the interface of the splash and the main menu stands: each element at a point of the screen given
// as a share of its width and height from the bottom-left corner (its anchor), with its size in pixels.
// On the 1920 x 1080 screen of a headless run, (0.5, 0.4) is the pixel (960, 432).
#include <array>

namespace scenes::menu {

struct Place {
    const char* name;
    float x;  // share of the screen's width
    float y;  // share of the screen's height
    float width = 220;
    float height = 90;
};

// The main menu panel.
inline constexpr Place kPlayButton{"PlayButton", 0.5f, 0.4f, 400, 140};
inline constexpr std::array kMainMenuLinks{
    Place{"PrivacyPolicy", 0.15f, 0.1f},
    Place{"MoreGaems", 0.38f, 0.1f},
    Place{"Rateus", 0.62f, 0.1f},
};
inline constexpr Place kExitButton{"ExitButton", 0.85f, 0.1f};

// The exit panel: quit, or back to the menu.
inline constexpr Place kQuitGame{"QuitGame", 0.4f, 0.45f};
inline constexpr Place kExitNoButton{"ExitNoButton", 0.6f, 0.45f};

// The selection panel: one button per character down the left side, the skins in a grid on the right
// ("SelectSkin_0" top left, row by row), the two tabs above the grid, and the choice buttons.
inline constexpr std::array kCharacterButtons{
    Place{"SelectCharacter_0", 0.1f, 0.75f},
    Place{"SelectCharacter_1", 0.1f, 0.6f},
};
inline constexpr int kSkinCount = 24;
inline constexpr int kSkinColumns = 6;
inline constexpr float kSkinGridLeft = 0.55f;    // the first column
inline constexpr float kSkinGridTop = 0.75f;     // the first row
inline constexpr float kSkinColumnStep = 0.07f;  // share of the width from one column to the next
inline constexpr float kSkinRowStep = 0.12f;     // share of the height from one row to the next, downwards
inline constexpr float kSkinSize = 110;          // pixels, square
inline constexpr Place kSkinTab{"SelectSkinPannel", 0.6f, 0.9f};
inline constexpr Place kHairTab{"SelectHairPannel", 0.75f, 0.9f};
inline constexpr Place kSelectFinalCharacter{"SelectFinalCharacter", 0.85f, 0.12f};
inline constexpr Place kShowRewardGameLoad{"ShowRewardGameLoad", 0.65f, 0.12f};
inline constexpr Place kSelectCharacterBack{"SelectCharacterBack", 0.08f, 0.9f};

// The loading panel.
inline constexpr Place kLoadingBar{"loadingBar", 0.5f, 0.15f, 1200, 40};
inline constexpr Place kLoadingMessage{"loadingMessage", 0.5f, 0.25f, 1200, 60};
inline constexpr Place kLoadingImage{"loadingImage", 0.5f, 0.6f, 800, 450};
inline constexpr Place kLoadingLogo{"LoadingLogo", 0.9f, 0.9f, 120, 120};

// The splash.
inline constexpr Place kSplashLogo{"SplashLogo", 0.5f, 0.55f, 600, 300};

}  // namespace scenes::menu
