#pragma once
// Position, rotation and scale of an object, local to its parent, with the world pose cached.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform;

// Told when a watched transform's world pose may have moved. The call comes from inside the write
// (the transform's own or a parent's), once per move of a pose that was read since it last moved:
// record the transform and read it later, touch no transform from here.
class TransformWatcher {
public:
    virtual void TransformMoved(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform final : public Component {
    ENGINE_COMPONENT(Transform)
public:
    Transform() = default;
    Transform(const Transform& other);

    Vector3 position() const {
        Refresh();
        return localToWorld_.GetPosition();
    }
    void SetPosition(const Vector3& world);
    Quaternion rotation() const {
        Refresh();
        return worldRotation_;
    }
    void SetRotation(const Quaternion& world);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& local);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& local);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    Vector3 lossyScale() const {
        Refresh();
        return worldScale_;
    }

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless told otherwise. Parenting under the object itself or one of its
    // children is refused with an error; under an object destroyed this frame, it goes with it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    // Children destroyed this frame keep their places until the end of the frame.
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The object itself or one of its descendants.
    bool IsChildOf(const Transform& ancestor) const;
    // A direct child by name, or a path "a/b/c" of them; destroyed children are passed over.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;
    const Matrix4x4& localToWorldMatrix() const {
        Refresh();
        return localToWorld_;
    }
    Matrix4x4 worldToLocalMatrix() const;

    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) { LookAt(target.position(), worldUp); }
    void Rotate(const Vector3& euler, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);

    // Grows whenever the world pose of this transform may have changed (its own or a parent's write); a
    // write of the value held, to the bit, changes nothing and leaves it as it is.
    std::uint64_t version() const { return version_; }
    // Set by every write of the transform's own, the value held too, and by a parent's move.
    bool hasChanged = false;
    // One watcher per transform (the physics world watches its static colliders); a copy has none.
    // Read the pose when setting one: a move is reported only for a pose read since its last move.
    void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }
    TransformWatcher* watcher() const { return watcher_; }

private:
    friend class World;
    friend class SceneObject;
    void Invalidate();
    // The reads of a clean pose cost no call: only a moved one is worked out again.
    void Refresh() const {
        if (dirty_) Recompute();
    }
    void Recompute() const;
    void Unlink();

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t version_ = 1;
    TransformWatcher* watcher_ = nullptr;

    mutable bool dirty_ = true;
    // The matrix of the local position, rotation and scale, kept for a child whose parent moves while
    // it stays put; stale while localDirty_ (a fresh transform starts so, and every write of its own
    // values sets it). A root builds its world matrix straight from its values and leaves this aside.
    mutable bool localDirty_ = true;
    mutable Matrix4x4 local_;
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_ = Quaternion::identity;
    mutable Vector3 worldScale_ = Vector3::one;
    // The last world angles read, with the rotation they were read from.
    mutable bool eulerKnown_ = false;
    mutable Quaternion eulerRotation_;
    mutable Vector3 euler_;
};

}  // namespace engine
