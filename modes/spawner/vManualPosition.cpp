/*
 * Checks the player's distance each frame and calls the spawner when it crosses the radius.
 */
#include "modes/spawner/vManualPosition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "modes/spawner/vSpawnerSettings.h"

namespace Quelvora {

void vManualPosition::Update() {
    vSpawnerSettings* spawner = AISpawner.get();
    engine::SceneObject* player = spawner ? spawner->Player() : nullptr;
    if (!player) return;
    PlayerDist = engine::Vector3::Distance(player->transform().position(), transform().position());
    const bool crossed = PlayerInArea ? PlayerDist > AIDetectPlayerRadius : PlayerDist < AIDetectPlayerRadius;
    if (!crossed) return;
    // Flipped before the call, so the spawner's look at its points finds the new state.
    PlayerInArea = !PlayerInArea;
    spawner->ManualPointCrossed();
}

}  // namespace Quelvora
