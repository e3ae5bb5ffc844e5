#pragma once
// A stand-alone driver for trying the launchers out: it cycles through five launchers with one button,
// fires the selected one while another is held, turns its camera with the look axes and shows the
// selected weapon's name. No scene of the game places it.
#include <array>

#include "engine/core/Ref.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Text;
}
class vThirdPersonCamera;
class zkVWLauncher;

class zkVWDemoTrigger : public vBehaviour {
    ENGINE_COMPONENT(zkVWDemoTrigger)
public:
    enum class LauncherType : int {
        Machinegun = 0,
        GroupingMachinegun = 1,
        Rocket = 2,
        HomingRocket = 3,
        PreditionHomingRocket = 4
    };

    GenericInput launchInput{"Mouse1", "", ""};
    GenericInput toggleLauncherInput{"Tab", "", ""};
    engine::Ref<zkVWLauncher> gunLauncher;
    engine::Ref<zkVWLauncher> groupingGunLauncher;
    engine::Ref<zkVWLauncher> rocketLauncher;
    engine::Ref<zkVWLauncher> homingRocketLauncher;
    engine::Ref<zkVWLauncher> predictionHomingRocketLauncher;
    LauncherType currentLauncherIndex = LauncherType::Machinegun;
    GenericInput rotateCameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
    GenericInput rotateCameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
    bool invertCameraInputVertical = false;
    bool invertCameraInputHorizontal = false;
    engine::Ref<vThirdPersonCamera> ccCamera;
    engine::Ref<engine::Text> weaponNameText;
    engine::Ref<zkVWLauncher> currentLauncher;

    // Every launcher present switched on without a sender; the first present one selected.
    void Start() override;
    // The camera, the toggle (to the next launcher present, in the order of LauncherType), the shot.
    void Update() override;

private:
    static constexpr int kLauncherCount = 5;
    std::array<zkVWLauncher*, kLauncherCount> Launchers() const;
    void Select(int index);
};
