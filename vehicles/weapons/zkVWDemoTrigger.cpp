/*
 * Lets a user switch between launchers and fire the selected one. Start enables those present and
 * selects the first; Update turns the camera, then handles the toggle and then the shot, so a
 * newly selected launcher can fire in the same frame.
 */
#include "vehicles/weapons/zkVWDemoTrigger.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "vehicles/weapons/zkVWLauncher.h"

// The order must match LauncherType, because Select casts the index straight to it; an unassigned
// launcher leaves a null in its slot.
std::array<zkVWLauncher*, zkVWDemoTrigger::kLauncherCount> zkVWDemoTrigger::Launchers() const {
    return {gunLauncher.get(), groupingGunLauncher.get(), rocketLauncher.get(), homingRocketLauncher.get(),
            predictionHomingRocketLauncher.get()};
}

void zkVWDemoTrigger::Start() {
    const auto launchers = Launchers();
    for (zkVWLauncher* launcher : launchers)
        if (launcher) launcher->SetEnable(nullptr, nullptr, true);
    for (int i = 0; i < kLauncherCount; ++i) {
        if (!launchers[static_cast<std::size_t>(i)]) continue;
        Select(i);
        return;
    }
}

// The index must name a filled slot, as the launcher is dereferenced below; both callers test this
// first.
void zkVWDemoTrigger::Select(int index) {
    zkVWLauncher* launcher = Launchers()[static_cast<std::size_t>(index)];
    currentLauncherIndex = static_cast<LauncherType>(index);
    currentLauncher = launcher;
    if (vThirdPersonCamera* camera = ccCamera.get()) camera->SetMainTarget(&launcher->transform());
    if (engine::Text* text = weaponNameText.get()) text->SetText("Current Weapon: " + launcher->weaponName);
}

void zkVWDemoTrigger::Update() {
    if (vThirdPersonCamera* camera = ccCamera.get()) {
        const float x = rotateCameraXInput.GetAxis() * (invertCameraInputHorizontal ? -1.0f : 1.0f);
        const float y = rotateCameraYInput.GetAxis() * (invertCameraInputVertical ? -1.0f : 1.0f);
        camera->RotateCamera(x, y);
    }
    if (toggleLauncherInput.GetButtonDown()) {
        const auto launchers = Launchers();
        const int current = static_cast<int>(currentLauncherIndex);
        // From index 3 with slots 4 and 0 empty, the steps try 4, 0 and 1. The last step returns
        // to the current index, so a lone launcher selects itself again.
        for (int step = 1; step <= kLauncherCount; ++step) {
            const int next = (current + step) % kLauncherCount;
            if (!launchers[static_cast<std::size_t>(next)]) continue;
            Select(next);
            break;
        }
    }
    if (zkVWLauncher* launcher = currentLauncher.get(); launcher && launchInput.GetButton()) launcher->Shoot();
}
