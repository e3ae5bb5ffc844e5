#pragma once
// The scene's single lock-on target manager, reached through Instance(). It keeps the registered
// targets in an enemy and a non-enemy list (it never owns them: they leave by themselves), ranks the
// enemies by their angle from the lock-on camera's view direction and then by distance, chooses and
// keeps the current target with a small angle hysteresis, moves a manual lock from one candidate to
// the next, and each frame places every indicator on screen or at the screen border. The hero's
// lock-on switches it on and drives it; the player's vehicle launchers aim at `currentTarget`, enemy
// launchers and the turret at `playerTransform`.
//
// Nothing here allocates in a steady frame: the lists keep their capacity, and the sorts run in place
// over member buffers, in O(n log n).
#include <cstdint>
#include <vector>

#include "abilities/lockon/zkTarget.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

class zkTargetManager : public vBehaviour {
    ENGINE_COMPONENT(zkTargetManager)
public:
    // None: each target's useObscured decides; Ignore: never obscured; Obscure: always tested.
    enum class ForceObscuredMode : int { None = 0, Ignore = 1, Obscure = 2 };
    using TargetDirection = ::TargetDirection;
    using TargetList = std::vector<engine::Ref<zkTarget>>;

    static engine::Ref<zkTargetManager> instance;
    // The stored manager; without one (or once it is gone), the scene's first, stored for next time.
    // A search that found none is not repeated until a manager is created or the stored one goes.
    static zkTargetManager* Instance();

    bool autoLockOn = false;  // the best candidate is locked without a button
    bool useSortByDistance = true;
    ForceObscuredMode forceObscuredMode = ForceObscuredMode::None;
    float backFacingAngle = 90;           // degrees
    float halfBackFacingAngle = 90;       // 180 - backFacingAngle, set at start
    float angleThreshold = 5;             // degrees the best candidate must lead by to take the selection
    float maxDistance = 50;               // m; 0 or less: unlimited
    float maxHorizontalTargetAngle = 90;  // degrees; 0 or less: unlimited
    engine::Ref<engine::RectTransform> indicatorContainer;
    float minDisplayDistance = 3;  // m: the distance text shows from here on
    bool debugMode = false;        // passed to the line-of-sight test
    bool isOnAction = true;

    TargetList enemyList;
    TargetList noneEnemyList;
    TargetList targetList;           // the lockable candidates of the last search, best first
    TargetList targetIndicatorList;  // the enemies whose indicators show
    engine::Ref<zkTarget> currentTarget;
    engine::Ref<engine::Transform> playerTransform;
    engine::Vector3 playerOffset;  // the player's aim point, in playerTransform's space
    engine::Ref<engine::Camera> mainCamera;

    virtual bool IsOnAction() const { return isOnAction; }
    virtual void SetIsOnAction(bool value) { isOnAction = value; }
    bool AutoLockOn() const { return autoLockOn; }
    // A change searches and places the indicators again.
    void SetAutoLockOn(bool value);
    bool UseIndicator() const { return useIndicator_; }
    void SetUseIndicator(bool value) { useIndicator_ = value; }
    // mainCamera, else the scene's main camera (kept from then on); null without one.
    engine::Camera* LockOnCamera();
    zkTarget* CurrentTarget() const { return currentTarget.get(); }
    int EnemyCount() const { return static_cast<int>(enemyList.size()); }
    int NonEnemyCount() const { return static_cast<int>(noneEnemyList.size()); }

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    virtual void SetPlayer(engine::Transform* player, const engine::Vector3& offset);
    virtual void Register(zkTarget& target);
    virtual void Deregister(zkTarget& target);
    // Measures every enemy, rebuilds the candidates and chooses the current target. Nothing while
    // off, without a registered player or without a camera.
    virtual void FindTarget();
    // `sorted` becomes sourceList ordered by angle (stable), each target measured from the camera
    // (useCamera) or from `character`.
    virtual void SortByAngle(engine::Transform& character, const TargetList& sourceList, bool useCamera,
                             TargetList& sorted);
    // By distance, nearest first, in place and stable.
    virtual void SortByDistance(TargetList& list);
    // The first press locks the selected target; each further one moves the lock to the next
    // candidate, after the last to the first. Returns the newly locked target, or null.
    virtual zkTarget* ChangeLockOnTarget();
    virtual void UpdateIndicators();
    virtual void UpdateIndicators(TargetType targetType);
    virtual void UpdateIndicators(TargetList& list, TargetType targetType);
    // Unlocks and empties the candidates; the current target stays.
    virtual void ClearAllTargetList();
    virtual void SetIndicatorVisible(bool visible);
    virtual void AssignTargetDirectionByAngle(zkTarget& target);

    // The argument of an indicator's SetPosition: 0 at 1 m, 1 at maxDistance. With maxDistance 1 or
    // less (unlimited, or no room to scale) it is 0, so that the indicator keeps its size.
    float IndicatorScale(float distance) const;

private:
    struct SortKey {
        float primary;
        float secondary;
        std::uint32_t order;  // the input position: equal keys keep their order
    };

    void Measure(zkTarget& target, const engine::Transform& character, const engine::Camera& camera, bool useCamera);
    void ShowContainer(bool visible);
    // Sorts `list` in place by the keys in sortKeys_ (one per entry, in list order).
    void SortByKeys(TargetList& list);

    bool useIndicator_ = false;
    TargetList sortedBuffer_;        // the angle order of the last search
    std::vector<SortKey> sortKeys_;  // scratch of the sorts
    TargetList sortScratch_;
};
