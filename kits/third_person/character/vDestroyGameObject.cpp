/*
 * Sums frame times until they reach delay; with 0, the first update destroys the object.
 */
#include "kits/third_person/character/vDestroyGameObject.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void vDestroyGameObject::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= delay) gameObject().world().Destroy(gameObject());
}
