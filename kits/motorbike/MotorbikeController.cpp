/*
 * Copies the player's two axes into the input vector each frame.
 */
#include "kits/motorbike/MotorbikeController.h"

#include "engine/input/Input.h"

void MotorbikeController::Update() {
    input = {engine::Input::GetAxis("Horizontal"), 0, engine::Input::GetAxis("Vertical")};
}
