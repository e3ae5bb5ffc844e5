/*
 * Keeps a car's ammunition row in step with its gun launcher. StartPanel finds the car and builds
 * the row a frame after start; Update then polls the car each frame, switches the panel and passes
 * the count to ShowAmount, which rewrites the text when the count has changed.
 */
#include "vehicles/weapons/zkXVBAmmo2DHUD.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "vehicles/riding/zkCarAssistantXVB.h"
#include "vehicles/weapons/zkVWLauncher.h"

void zkXVBAmmo2DHUD::Start() { StartRoutine(StartPanel()); }

engine::Routine zkXVBAmmo2DHUD::StartPanel() {
    co_await engine::NextFrame();
    vehicleAssistant = gameObject().GetComponentInParent<zkCarAssistantXVB>();
    if (!vehicleAssistant || !ammoPanel) {
        SetEnabled(false);
        co_return;
    }
    const zkVWLauncher* gun = vehicleAssistant->gunLauncher.get();
    const engine::SceneObject* row = weaponItemPrefab.get();
    // The component stays on here: Update still shows and hides the panel, but without a row no
    // amount is written.
    if (!gun || !row) co_return;
    engine::SceneObject& copy = engine::Instantiate(*row, ammoPanel.get());
    copy.transform().SetLocalScale(engine::Vector3::one);
    // Switched on explicitly, so the template itself may be kept inactive.
    copy.SetActive(true);
    cannon = copy.GetComponent<zkVehicleAmmoItem>();
    if (engine::Text* name = cannon ? cannon->nameText.get() : nullptr) name->SetText(gun->weaponName);
}

void zkXVBAmmo2DHUD::Update() {
    const zkCarAssistantXVB* car = vehicleAssistant.get();
    engine::Transform* panel = ammoPanel.get();
    if (!car || !panel) return;
    const bool driven = car->IsAvailable() && car->isOnAction;
    if (panel->gameObject().activeSelf() != driven) panel->gameObject().SetActive(driven);
    const zkVWLauncher* gun = car->gunLauncher.get();
    if (driven && gun) ShowAmount(gun->remainAmmo);
}

void zkXVBAmmo2DHUD::ShowAmount(int ammo) {
    engine::Text* amount = cannon ? cannon->amountText.get() : nullptr;
    // amountShown_ is needed because shownAmmo_ starts at 0, a real count: without it a gun that
    // starts empty would never get its "0" written.
    if (!amount || (amountShown_ && ammo == shownAmmo_)) return;
    if (ammo == zkVWLauncher::INFINITE_AMMO) {
        amount->SetText("-");
    } else {
        // An int takes at most 11 characters, so 16 always suffice. format_to_n adds no
        // terminator, hence the explicit length.
        char digits[16];
        const auto written = fmt::format_to_n(digits, sizeof digits, "{}", ammo);
        amount->SetText(std::string_view(digits, written.size));
    }
    shownAmmo_ = ammo;
    amountShown_ = true;
}
