/*
 * Keeps a canvas registered with the event system while it is enabled, and fitted to the screen
 * when it is a root canvas drawn there. Enabling, a change of render mode and outside calls all
 * lead to FitScreen, which compares the screen with size_ and passes a change on to the child
 * rectangles.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

namespace {
Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
Rect Centred(const Vector2& size) { return {-size * 0.5f, size}; }
}  // namespace

Canvas::Canvas() : size_(ScreenSize()) {}

Canvas::~Canvas() {
    // Find can give null, unlike the unchecked Current in OnEnable, so leaving is skipped when
    // there is no event system.
    if (UIEventSystem* events = UIEventSystem::Find()) events->Remove(*this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    // A canvas that is not active is fitted later, by OnEnable.
    if (isActiveAndEnabled()) FitScreen();
}

Rect Canvas::pixelRect() const {
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself. A disabled canvas above still
    // counts.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

bool Canvas::coversScreen() const { return renderMode_ != RenderMode::WorldSpace && isRootCanvas(); }

bool Canvas::routesPointer() const {
    return renderMode_ != RenderMode::WorldSpace && (overrideSorting_ || isRootCanvas());
}

Rect Canvas::screenRect() const { return Centred(size_); }

void Canvas::FitScreen() {
    if (!coversScreen()) return;
    const Vector2 screen = ScreenSize();
    Transform& t = transform();
    // On a 1920 x 1080 screen the object stands at (960, 540) and its rectangle runs from (-960,
    // -540) to (960, 540).
    t.SetPositionAndRotation({screen.x * 0.5f, screen.y * 0.5f, 0.0f}, Quaternion::identity);
    t.SetLocalScale(Vector3::one);
    // The placement above is restored on every call; the children move only when the size differs.
    if (screen == size_) return;
    const Rect before = Centred(size_);
    size_ = screen;
    RectTransform::Of(gameObject()).ChildrenFollow(before, Centred(size_));
}

void Canvas::OnCreate() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
    UIEventSystem::Current()->Add(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    if (UIEventSystem* events = UIEventSystem::Find()) events->Remove(*this);
}

}  // namespace engine
