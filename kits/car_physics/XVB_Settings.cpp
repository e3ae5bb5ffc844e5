/*
 * Reaches the engine's one settings object and lets a checked number choose its control mode.
 */
#include "kits/car_physics/XVB_Settings.h"

#include "engine/runtime/Engine.h"

XVB_Settings& XVB_Settings::Instance() { return engine::Engine::Current().Module<XVB_Settings>(); }

bool XVB_Settings::SetMobileController(int index) {
    if (index < 0 || index > 3) return false;
    mobileController = static_cast<XVB_MobileController>(index);
    return true;
}
