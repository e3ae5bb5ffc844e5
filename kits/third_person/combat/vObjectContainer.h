#pragma once
// Stand-in for the third-person controller package: the scene's object container, the object under
// which launched projectiles and what they leave behind live. The running world's one is made on first
// use (an object "ObjectContainer"), and again in the next scene once a scene load took it.
//
// It also pools projectiles: one that has done its work waits, out of play, under the container's
// child "Pool" until the next shot of the same template takes it, so that only a shot with every
// projectile of its template in flight copies the template.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class vProjectileControl;

class vObjectContainer : public vBehaviour {
    ENGINE_COMPONENT(vObjectContainer)
public:
    // The container of the running world.
    static engine::Transform& root();

    // A projectile of the template (which must carry a vProjectileControl; null and a warning
    // otherwise), out of play until Show: set it up first, then show it.
    static vProjectileControl* TakeProjectile(engine::SceneObject& projectileTemplate);
    // Puts a taken projectile in play at the pose, under `parent` (the container when null).
    static void Show(vProjectileControl& projectile, const engine::Vector3& position,
                     const engine::Quaternion& rotation, engine::Transform* parent = nullptr);
    // Out of play until a shot takes it again; a projectile of no pool is destroyed.
    static void Return(vProjectileControl& projectile);

    // Projectiles waiting, of every template.
    int pooledCount() const;

private:
    struct Pool {
        engine::Ref<engine::SceneObject> projectileTemplate;
        std::vector<engine::Ref<vProjectileControl>> waiting;
    };

    static vObjectContainer& Instance();
    Pool& PoolOf(engine::SceneObject& projectileTemplate);

    static inline engine::Ref<vObjectContainer> instance_;
    engine::Ref<engine::Transform> idle_;  // the switched-off child the waiting projectiles sit under
    std::vector<Pool> pools_;
};
