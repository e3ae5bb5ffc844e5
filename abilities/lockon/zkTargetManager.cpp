// The target manager: its instance, registration, the search and the lock.
#include "abilities/lockon/zkTargetManager.h"

#include <algorithm>
#include <cmath>

#include "abilities/core/ZRKVector.h"
#include "abilities/core/ZRKVorl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/runtime/RunStatic.h"
#include "engine/ui/RectTransform.h"

using engine::Vector3;

engine::Ref<zkTargetManager> zkTargetManager::instance;

namespace {

// A search of the scene that found no manager; cleared when one is created or the stored one goes.
engine::RunStatic<bool> searchedInVain{false};

bool Holds(const zkTargetManager::TargetList& list, const zkTarget& target) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Ref<zkTarget>& entry) { return entry.get() == &target; });
}

void Remove(zkTargetManager::TargetList& list, const zkTarget& target) {
    std::erase_if(list, [&](const engine::Ref<zkTarget>& entry) { return entry.get() == &target; });
}

}  // namespace

zkTargetManager* zkTargetManager::Instance() {
    if (zkTargetManager* stored = instance.get()) return stored;
    // A failed search is remembered, so frequent callers do not scan the scene each time. A
    // missing world is not recorded as a failure, and the next call tries again.
    if (searchedInVain.get() || !engine::World::current) return nullptr;
    zkTargetManager* found = engine::World::current->FindObjectOfType<zkTargetManager>();
    instance = found;
    searchedInVain = found == nullptr;
    return found;
}

void zkTargetManager::OnCreate() {
    // The first manager stays the stored one; another created while it lives does not replace it.
    if (!instance) instance = this;
    searchedInVain = false;
    if (!mainCamera) mainCamera = engine::Camera::main();
    SetIsOnAction(true);
}

void zkTargetManager::OnEnable() {
    if (!mainCamera) mainCamera = engine::Camera::main();
}

// Turns a width around straight behind into a limit on the angle from the front: a backFacingAngle
// of 30 gives 150, so angles from 150 to 180 count as behind.
void zkTargetManager::Start() { halfBackFacingAngle = 180 - backFacingAngle; }

// The stored manager may be this one: the next Instance() looks for another.
void zkTargetManager::OnDestroy() { searchedInVain = false; }

// Looks for the main camera again once the stored one is gone. The result can still be null, so
// callers have to test it.
engine::Camera* zkTargetManager::LockOnCamera() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    return mainCamera.get();
}

void zkTargetManager::SetAutoLockOn(bool value) {
    if (value == autoLockOn) return;
    autoLockOn = value;
    FindTarget();
    UpdateIndicators();
}

void zkTargetManager::SetPlayer(engine::Transform* player, const Vector3& offset) {
    playerTransform = player;
    playerOffset = offset;
}

void zkTargetManager::Register(zkTarget& target) {
    // FindTarget() goes through enemyList alone, so a NoneEnemy target is held here but is not
    // picked by the search.
    TargetList& list = target.targetType == TargetType::Enemy ? enemyList : noneEnemyList;
    if (Holds(list, target)) return;
    list.emplace_back(&target);
    // The search's buffers grow with the registrations, never in a frame.
    sortedBuffer_.reserve(enemyList.size());
    sortScratch_.reserve(enemyList.size());
    sortKeys_.reserve(enemyList.size());
    targetList.reserve(enemyList.size());
    targetIndicatorList.reserve(enemyList.size());
}

void zkTargetManager::Deregister(zkTarget& target) {
    if (target.targetType == TargetType::Enemy && Holds(enemyList, target)) {
        if (autoLockOn && target.isLocked) target.isLocked = false;
        // The reference and the list entry both go before the search below; otherwise the
        // departing target could be kept or picked again. With A current and B the only other
        // candidate, removing A makes B current.
        if (currentTarget.get() == &target) currentTarget.Reset();
        Remove(enemyList, target);
    } else if (target.targetType == TargetType::NoneEnemy && Holds(noneEnemyList, target)) {
        Remove(noneEnemyList, target);
    }
    FindTarget();
    UpdateIndicators();
}

// Takes the angles from the camera or the character, as useCamera says, but the distance always
// from the character. FindTarget() filters and sorts by these fields, so they have to be refreshed
// before it reads them.
void zkTargetManager::Measure(zkTarget& target, const engine::Transform& character, const engine::Camera& camera,
                              bool useCamera) {
    const engine::Transform& view = useCamera ? camera.transform() : character;
    const Vector3 origin = view.position();
    const Vector3 forward = view.forward();
    const Vector3 aim = target.tr->position();
    target.distance = Vector3::Distance(character.position(), target.Root()->position());
    target.screenPosition = camera.WorldToScreenPoint(aim);
    target.isOnScreen = ZRKVorl::IsOnScreen(target.screenPosition);
    // The sight test runs when it is forced for all targets or when the target asks for it.
    // Otherwise isObscured keeps its last value, which FindTarget() ignores because useObscured is
    // false.
    if (forceObscuredMode == ForceObscuredMode::Ignore) {
        target.isObscured = false;
    } else if (forceObscuredMode == ForceObscuredMode::Obscure || target.useObscured) {
        target.isObscured =
            !ZRKVector::IsInLineSight(&character, playerOffset, target.Root(), target.tr->localPosition(), debugMode);
    }
    // Height is left out, so a target on a ledge straight ahead has the same angle as one on the
    // ground below it.
    const engine::Vector2 f{forward.x, forward.z};
    const engine::Vector2 d{aim.x - origin.x, aim.z - origin.z};
    target.angle = engine::Vector2::Angle(f, d);
    // The sign comes from the 2D cross product. Looking along (0, 1), a target at (-1, 0) gives +1
    // and so +90, on the left; one at (1, 0) gives -1 and so -90. Zero counts as positive, so
    // straight behind is +180.
    target.signedAngle = f.x * d.y - f.y * d.x >= 0 ? target.angle : -target.angle;
}

void zkTargetManager::SortByKeys(TargetList& list) {
    std::sort(sortKeys_.begin(), sortKeys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.primary != b.primary) return a.primary < b.primary;
        if (a.secondary != b.secondary) return a.secondary < b.secondary;
        // The original position settles ties, since std::sort does not keep equal elements in
        // order. Keys of 30, 10 and 10 come out as positions 1, 2, 0.
        return a.order < b.order;
    });
    sortScratch_.clear();
    for (const SortKey& key : sortKeys_) sortScratch_.push_back(list[key.order]);
    // The swap hands the old buffer to the scratch list for reuse. Buffers move between the lists
    // this way, which is why Register() reserves the same room in each.
    list.swap(sortScratch_);
}

void zkTargetManager::SortByAngle(engine::Transform& character, const TargetList& sourceList, bool useCamera,
                                  TargetList& sorted) {
    // Cleared before the camera check, so a missing camera yields an empty result and not an old
    // one. For the same reason the source and the result must be different lists.
    sorted.clear();
    engine::Camera* camera = LockOnCamera();
    if (!camera) return;
    sortKeys_.clear();
    for (const engine::Ref<zkTarget>& entry : sourceList) {
        zkTarget* target = entry.get();
        if (!target) continue;
        Measure(*target, character, *camera, useCamera);
        // The size before the push is this entry's index in the result, not in the source. With a
        // dead entry between A and B, they get 0 and 1, so SortByKeys() finds the right elements.
        sortKeys_.push_back({target->angle, 0, static_cast<std::uint32_t>(sorted.size())});
        sorted.push_back(entry);
    }
    SortByKeys(sorted);
}

void zkTargetManager::SortByDistance(TargetList& list) {
    sortKeys_.clear();
    for (const engine::Ref<zkTarget>& entry : list) {
        const zkTarget* target = entry.get();
        // A dead entry still needs a key, because the list is rebuilt from the keys; an infinite
        // distance puts it last. Equal distances keep their earlier order, which is by angle when
        // FindTarget() calls this.
        sortKeys_.push_back(
            {target ? target->distance : engine::Mathf::Infinity, 0, static_cast<std::uint32_t>(sortKeys_.size())});
    }
    SortByKeys(list);
}

void zkTargetManager::AssignTargetDirectionByAngle(zkTarget& target) {
    // Being on screen outranks the angle. For targets off screen, with a limit of 150, a signed
    // angle of -160 is Back, 100 is Left and -100 is Right.
    if (target.isOnScreen) {
        target.targetDirection = TargetDirection::Front;
    } else if (target.angle >= halfBackFacingAngle) {
        target.targetDirection = TargetDirection::Back;
    } else if (target.signedAngle > 0) {
        target.targetDirection = TargetDirection::Left;
    } else if (target.signedAngle < 0) {
        target.targetDirection = TargetDirection::Right;
    }
}

void zkTargetManager::FindTarget() {
    // Leaving here keeps the lists and the current target as they were; they are cleared only when
    // a full search can follow.
    if (!IsOnAction() || !playerTransform || !LockOnCamera()) return;
    std::erase_if(enemyList, [](const engine::Ref<zkTarget>& entry) { return !entry; });
    targetList.clear();
    targetIndicatorList.clear();
    SortByAngle(*playerTransform, enemyList, true, sortedBuffer_);
    for (const engine::Ref<zkTarget>& entry : sortedBuffer_) {
        zkTarget& target = *entry;
        // A maxDistance of 0 or less means no limit, and the same holds for
        // maxHorizontalTargetAngle below.
        const bool shown = target.gameObject().activeInHierarchy() &&
                           (maxDistance <= 0 || target.distance <= maxDistance) &&
                           (!target.useObscured || !target.isObscured);
        // Only the indicators that no longer show go off: switching one off and on again in the same
        // frame would stop its damage bar's routine.
        if (!shown) {
            if (zkIndicator* indicator = target.indicator.get()) indicator->gameObject().SetActive(false);
            continue;
        }
        AssignTargetDirectionByAngle(target);
        // This list is the wider one: an enemy behind or beside the view is still listed for an
        // indicator, while only those in front and within the angle become candidates for the
        // lock.
        targetIndicatorList.push_back(entry);
        const bool withinAngle = maxHorizontalTargetAngle <= 0 || target.angle <= maxHorizontalTargetAngle;
        if (withinAngle && target.targetDirection == TargetDirection::Front) targetList.push_back(entry);
    }
    if (useSortByDistance) SortByDistance(targetList);
    if (targetList.empty()) {
        if (zkTarget* current = currentTarget.get()) current->isLocked = false;
        currentTarget.Reset();
        return;
    }
    zkTarget& best = *targetList.front();
    if (zkTarget* current = currentTarget.get()) {
        // A locked target is kept whatever the others measure, and an unlocked one is kept while
        // the gain is small, so the choice does not flicker between neighbours. With a threshold
        // of 5, a current target at 12 degrees stays against one at 9 but gives way to one at 4.
        if (current->isLocked || current == &best || std::fabs(current->angle - best.angle) < angleThreshold) {
            current->SetDistance(minDisplayDistance);
            return;
        }
        current->isLocked = false;
    }
    currentTarget = &best;
    // The lock is set before SetDistance(), which colours the icon by it.
    if (autoLockOn) best.isLocked = true;
    best.SetDistance(minDisplayDistance);
}

zkTarget* zkTargetManager::ChangeLockOnTarget() {
    if (!IsOnAction() || autoLockOn || targetList.empty() || !playerTransform) return nullptr;
    zkTarget* current = currentTarget.get();
    if (!current) return nullptr;
    // The first press only locks the target already chosen and returns null; a target is returned
    // only when a further press has stepped through the list.
    if (!current->isLocked) {
        current->isLocked = true;
        return nullptr;
    }
    const auto found = std::find_if(targetList.begin(), targetList.end(),
                                    [&](const engine::Ref<zkTarget>& entry) { return entry.get() == current; });
    current->isLocked = false;
    // Steps to the next candidate and wraps around: in A, B, C, pressing on B gives C and on C
    // gives A. A current target no longer in the list also leads to A, and a lone candidate is
    // simply locked again.
    const auto next = found == targetList.end() || found + 1 == targetList.end() ? targetList.begin() : found + 1;
    zkTarget* chosen = next->get();
    if (!chosen) return nullptr;
    currentTarget = chosen;
    chosen->isLocked = true;
    chosen->SetDistance(minDisplayDistance);
    return chosen;
}

// The flags are cleared while the list still names its targets. Registrations are untouched, so
// the next search can fill the list again.
void zkTargetManager::ClearAllTargetList() {
    for (const engine::Ref<zkTarget>& entry : targetList)
        if (zkTarget* target = entry.get()) target->isLocked = false;
    targetList.clear();
}

void zkTargetManager::SetIndicatorVisible(bool visible) {
    useIndicator_ = visible;
    ShowContainer(visible);
}

// Acts on the shared parent of the indicators, so they appear and vanish together while each keeps
// its own active state.
void zkTargetManager::ShowContainer(bool visible) {
    if (engine::RectTransform* container = indicatorContainer.get()) container->gameObject().SetActive(visible);
}
