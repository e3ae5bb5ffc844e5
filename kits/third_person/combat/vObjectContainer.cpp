/*
 * Recycles projectiles per template under one scene object, so that repeated shots can reuse
 * earlier copies. A shot calls TakeProjectile, sets the projectile up while it is still out of
 * play, then calls Show; Return later brings it back to its template's pool. Being out of play
 * rests on the parent: waiting projectiles sit under a switched-off child, and reparenting moves
 * them in and out. The static entry points share one container, which Instance creates on demand.
 */
#include "kits/third_person/combat/vObjectContainer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "kits/third_person/combat/vProjectileControl.h"

vObjectContainer& vObjectContainer::Instance() {
    if (vObjectContainer* found = instance_.get()) return *found;
    engine::SceneObject& object = engine::CreateObject("ObjectContainer");
    auto& container = object.AddComponent<vObjectContainer>();
    engine::SceneObject& idle = engine::CreateObject("Pool", &object.transform());
    // Switched off before anything is put under it, so no copy can wake while it waits here.
    idle.SetActive(false);
    container.idle_ = &idle.transform();
    instance_ = &container;
    return container;
}

engine::Transform& vObjectContainer::root() { return Instance().transform(); }

vObjectContainer::Pool& vObjectContainer::PoolOf(engine::SceneObject& projectileTemplate) {
    for (Pool& pool : pools_)
        if (pool.projectileTemplate == &projectileTemplate) return pool;
    // Adding a pool may move the others in memory, so a Pool reference must not be kept across a
    // call that can add another template.
    Pool& pool = pools_.emplace_back();
    pool.projectileTemplate = &projectileTemplate;
    return pool;
}

int vObjectContainer::pooledCount() const {
    int count = 0;
    for (const Pool& pool : pools_) count += static_cast<int>(pool.waiting.size());
    return count;
}

vProjectileControl* vObjectContainer::TakeProjectile(engine::SceneObject& projectileTemplate) {
    if (!projectileTemplate.GetComponent<vProjectileControl>()) {
        engine::Log::Warning("{} carries no vProjectileControl; the shot launches nothing.", projectileTemplate.name());
        return nullptr;
    }
    vObjectContainer& container = Instance();
    Pool& pool = container.PoolOf(projectileTemplate);
    // Takes from the back, the projectile returned last, which removes it without shifting the
    // rest.
    while (!pool.waiting.empty()) {
        vProjectileControl* waiting = pool.waiting.back().get();
        pool.waiting.pop_back();
        if (waiting) return waiting;  // one destroyed by something else is passed over
    }
    // The copy is made under the switched-off pool, so that it wakes only once it is shown.
    engine::SceneObject& copy = engine::Instantiate(projectileTemplate, container.idle_.get());
    auto* projectile = copy.GetComponent<vProjectileControl>();
    // Return finds the pool through this; a projectile without it is destroyed instead of pooled.
    projectile->template_ = &projectileTemplate;
    return projectile;
}

void vObjectContainer::Show(vProjectileControl& projectile, const engine::Vector3& position,
                            const engine::Quaternion& rotation, engine::Transform* parent) {
    engine::Transform& self = projectile.transform();
    // The trail may have been left in the container by the last flight. It goes back to its
    // remembered local pose before the projectile leaves the switched-off parent, so it is in
    // place when the projectile wakes.
    if (engine::SceneObject* trail = projectile.trail.get(); trail && projectile.trailParent_) {
        trail->transform().SetParent(projectile.trailParent_.get(), false);
        trail->transform().SetLocalPosition(projectile.trailLocalPosition_);
        trail->transform().SetLocalRotation(projectile.trailLocalRotation_);
    }
    self.SetParent(parent ? parent : &root(), true);
    self.SetPositionAndRotation(position, rotation);
    // Leaving the switched-off parent does not change the projectile's own switch, so a copy of a
    // switched-off template still needs this.
    projectile.gameObject().SetActive(true);
}

void vObjectContainer::Return(vProjectileControl& projectile) {
    engine::SceneObject* projectileTemplate = projectile.template_.get();
    if (!projectileTemplate) {
        engine::Destroy(projectile.gameObject());
        return;
    }
    vObjectContainer& container = Instance();
    // A second entry for the same projectile would let two shots take it at once.
    if (projectile.transform().parent() == container.idle_.get()) return;  // already waiting
    projectile.transform().SetParent(container.idle_.get(), true);
    container.PoolOf(*projectileTemplate).waiting.emplace_back(&projectile);
}
