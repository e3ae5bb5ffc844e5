/*
 * Stores a pose local to the parent and works out the world pose only when it is read. A write
 * goes through a local setter to Invalidate, which marks the transform and its descendants dirty;
 * the next read calls Recompute, which refreshes the parents first. World setters convert to local
 * values through the parent and then use the same local setters. The invariant behind all of it is
 * that a clean transform has clean parents, so changes to values or links must end in Invalidate.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// An axis scaled to zero cannot be undone, so it gives 0 and no infinity spreads into local
// values.
float SafeInverse(float v) { return v == 0 ? 0 : 1 / v; }
Vector3 SafeInverse(const Vector3& v) { return {SafeInverse(v.x), SafeInverse(v.y), SafeInverse(v.z)}; }
template <class T>
bool SameBits(const T& a, const T& b) {
    // Unlike ==, this tells 0 from -0 and finds a NaN equal to the same NaN, so writing an
    // identical NaN again does not count as a move.
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

// A copy starts unparented; Instantiate places it.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::Invalidate() {
    // A clean transform has clean parents, so the children of a dirty one are dirty already and
    // their versions moved when they became dirty.
    ++version_;
    // The version and this flag change before the early return, so a second write with no read in
    // between still shows in both.
    hasChanged = true;
    if (dirty_) return;
    dirty_ = true;
    if (watcher_) watcher_->TransformMoved(*this);
    for (Transform* child : children_) child->Invalidate();
}

void Transform::Recompute() const {
    if (parent_) {
        if (localDirty_) {
            local_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
            localDirty_ = false;
        }
        // This has to come first: the call refreshes the parent, and the two lines below read the
        // parent's cached fields directly, with no check of their own.
        localToWorld_ = parent_->localToWorldMatrix() * local_;  // the parent's whole pose is clean from here
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Scales multiply axis by axis, whatever the rotations: (2, 1, 1) over (3, 1, 1) gives (6,
        // 1, 1).
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    } else {
        localToWorld_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

// A behaviour often reads the angles of a rotation that has not changed since it last did (a swimmer
// reads its heading every frame and turns now and then): they are read again only when the rotation
// differs in any bit.
Vector3 Transform::eulerAngles() const {
    const Quaternion now = rotation();
    if (!eulerKnown_ || !SameBits(now, eulerRotation_)) {
        eulerRotation_ = now;
        euler_ = now.eulerAngles();
        eulerKnown_ = true;
    }
    return euler_;
}

void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    // The order does not matter to the result, as each local value depends on the parent's pose
    // alone. Two real changes raise the version twice, but the watcher hears once at most.
    SetPosition(position);
    SetRotation(rotation);
}

// A write of the value held, to the bit, moves nothing: the version, the world pose and the watcher stay
// as they were (a body's pose too), and only hasChanged is set.
void Transform::SetLocalPosition(const Vector3& local) {
    if (SameBits(localPosition_, local)) {
        hasChanged = true;
        return;
    }
    localPosition_ = local;
    localDirty_ = true;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& local) {
    // Normalized before the comparison, since the stored value is a unit one; comparing the raw
    // input would make a longer quaternion for the same rotation look like a move.
    const Quaternion unit = local.normalized();
    if (SameBits(localRotation_, unit)) {
        hasChanged = true;
        return;
    }
    localRotation_ = unit;
    localDirty_ = true;
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (SameBits(localScale_, scale)) {
        hasChanged = true;
        return;
    }
    localScale_ = scale;
    localDirty_ = true;
    Invalidate();
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Refresh();
    // Undoes the translation, then the rotation, then the scale. With a pose at (10, 0, 0),
    // unrotated and scaled by 2, the world point (14, 0, 0) has offset 4 and becomes (2, 0, 0).
    Vector3 offset = Quaternion::Inverse(worldRotation_) * (world - localToWorld_.GetPosition());
    return Vector3::Scale(offset, SafeInverse(worldScale_));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    // Position and scale play no part, so the length is kept; InverseTransformVector divides by
    // the scale as well.
    return Quaternion::Inverse(rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const { return localToWorldMatrix().MultiplyVector(local); }

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    return Vector3::Scale(Quaternion::Inverse(rotation()) * world, SafeInverse(lossyScale()));
}

// Cuts the link on both sides and keeps the order of the remaining siblings. It neither
// invalidates the pose nor tells the world; SetParent does both afterwards.
void Transform::Unlink() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so this also refuses self-parenting. A loop of
    // parents would leave root, IsChildOf and the refresh without an end.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error(fmt::format("Cannot parent \"{}\" under itself or one of its children.", gameObject().name()));
        return;
    }
    // Read before Unlink, while the old parent still defines the pose. Reading also leaves this
    // transform clean, so the Invalidate below goes past its early return and reaches the watcher
    // and the children.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Unlink();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one;
        // A world scale of 4 under a parent scaled by 2 becomes a local 2; an axis on which the
        // parent's scale is 0 becomes 0.
        localScale_ = Vector3::Scale(worldScale, SafeInverse(parentScale));
        localRotation_ =
            parent_ ? (Quaternion::Inverse(parent_->rotation()) * worldRotation).normalized() : worldRotation;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
        localDirty_ = true;
    }
    // Needed even when the local values were kept, because the same values under another parent
    // give another world pose.
    Invalidate();
    // Last, once links and pose agree: the world may run enable, disable or destroy callbacks from
    // here, and they can read or change this transform.
    gameObject().world().OnParentChanged(gameObject());
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(std::size_t index) const {
    if (index >= children_.size()) {
        Log::Error(fmt::format("Transform child out of bounds: {} of {} on \"{}\".", index, children_.size(),
                               gameObject().name()));
        return nullptr;
    }
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    // Roots have no sibling list, so the world counts them among its objects.
    if (!parent_) return gameObject().world().RootIndexOf(gameObject());
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index applies to the list without this child: in A, B, C, moving A to 1 gives B, A, C.
    // An index past the end is clamped to it.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Transform::SetAsLastSibling() {
    // With three children this passes 3, which the clamp turns into 2, the end of the list once
    // this one is taken out.
    if (parent_) SetSiblingIndex(parent_->children_.size());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().destroyed() || child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed search below one child goes on to the next of the same name, so "a/b" is found
        // under a second "a" when the first has no "b".
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 direction = worldPoint - position();
    // Closer than about 0.00001 units there is no usable direction, and the rotation stays as it
    // is.
    if (direction.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vector3& euler, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, and on the left about the
    // world's. The self case never needs the parent's pose.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    Quaternion delta = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion delta = Quaternion::AngleAxis(angle, axis);
    // The offset from the point is turned and added back: at (1, 0, 0), half a turn about the y
    // axis through the origin leads to (-1, 0, 0). The rotation then turns by the same amount, so
    // the object keeps its side to the point.
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self follows the object's axes but not its scale: (0, 0, 1) moves an object scaled by 2 one
    // world unit forward.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

}  // namespace engine
