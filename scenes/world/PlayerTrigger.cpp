/*
 * Raises the event on every entry that qualifies and keeps no state, so listeners must bear
 * repeats.
 */
#include "scenes/world/PlayerTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace scenes::world {

void PlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) onPlayerEnter.Invoke();
}

}  // namespace scenes::world
