/*
 * Logs and passes on every trigger entry; the collider itself is not looked at.
 */
#include "hero/aircraft/Checkpoint.h"

#include "engine/log/Log.h"

void Checkpoint::OnTriggerEnter(engine::Collider&) {
    engine::Log::Debug("Activate");
    CheckpointActivated.Invoke();
}
