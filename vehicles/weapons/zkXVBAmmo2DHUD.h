#pragma once
// The ammunition panel of a car: while the car is driven it shows the name and the ammunition left of
// the car assistant's gun launcher ("-" for infinite), in one row made from a template.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class zkCarAssistantXVB;

// One row of the panel.
class zkVehicleAmmoItem : public vBehaviour {
    ENGINE_COMPONENT(zkVehicleAmmoItem)
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> amountText;
};

class zkXVBAmmo2DHUD : public vBehaviour {
    ENGINE_COMPONENT(zkXVBAmmo2DHUD)
public:
    engine::Ref<engine::Transform> ammoPanel;
    engine::Ref<engine::SceneObject> weaponItemPrefab;  // the row template
    engine::Ref<zkCarAssistantXVB> vehicleAssistant;
    engine::Ref<zkVehicleAmmoItem> cannon;  // the gun's row

    void Start() override;
    // While the car is available and driven: the panel shown with the gun's ammunition; else hidden.
    void Update() override;

private:
    // One frame after start: the car assistant in the parents and the gun's row; without the car or
    // the panel the component switches itself off.
    engine::Routine StartPanel();
    void ShowAmount(int ammo);

    int shownAmmo_ = 0;
    bool amountShown_ = false;
};
