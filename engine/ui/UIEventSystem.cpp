/*
 * Turns raw pointer positions into handler calls on scene objects. A position is first raycast
 * through the registered canvases, and the object hit then goes to Press, Drag or Release, which
 * look up the hierarchy for a handler and call it through Execute. PointerState carries the press,
 * drag and hover targets from one call to the next, so down, drag and up must arrive in that order
 * to form a click or a drag. ClickByName runs the same Press and Release on a state of its own,
 * without a raycast.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// The shared test for a component that may get events; FindHandler and Execute both use it, so an
// object chosen as a target has a handler that can be called at that moment.
bool Receives(const Component& component) { return !component.destroyed() && component.isActiveAndEnabled(); }

template <class Handler>
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.components())
        if (dynamic_cast<Handler*>(component.get()) && Receives(*component)) return true;
    return false;
}

// Null at the top of the hierarchy, which ends the upward walks in FindHandler and Hover.
SceneObject* ParentOf(const SceneObject* object) {
    const Transform* parent = object->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

// The object itself or the first above it that handles the event.
template <class Handler>
SceneObject* FindHandler(SceneObject* start) {
    for (SceneObject* o = start; o; o = ParentOf(o))
        if (HasHandler<Handler>(*o)) return o;
    return nullptr;
}

// Calls the event on every handler of the object, each guarded. Index loop: a handler may add
// components to its object.
template <class Handler, class Call>
void Execute(SceneObject* target, const char* callback, PointerEventData& data, Call call) {
    // Lets callers pass the result of a failed search or an emptied reference without checking it.
    if (!target) return;
    // The size and destroyed() are read again on each pass, so a handler that destroys its object
    // stops the calls to the rest.
    for (std::size_t i = 0; i < target->components().size() && !target->destroyed(); ++i) {
        Component* component = target->components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && Receives(*component)) Guarded(component, callback, [&] { (handler->*call)(data); });
    }
}

// True when `object` is `ancestor` or lies under it.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    // False when either is null. Hover relies on this: with no new target, the exit walk runs up
    // to the root.
    return object && ancestor && object->transform().IsChildOf(ancestor->transform());
}

// The middle of the object's rectangle on the screen (its position when it has none).
Vector2 CentreOf(const SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return {object.transform().position().x, object.transform().position().y};
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal: (100, 50) and (300, 90) give the middle (200, 70).
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// Why a click by name cannot go to the object; null when it can.
const char* WhyNotClickable(const SceneObject& target) {
    // Two separate findings, for two messages: clickable means a handler exists at all, live that
    // at least one is enabled on an active object. A down handler counts as well as a click
    // handler.
    bool clickable = false;
    bool live = false;
    for (const auto& component : target.components()) {
        if (component->destroyed()) continue;
        if (!dynamic_cast<IPointerClickHandler*>(component.get()) &&
            !dynamic_cast<IPointerDownHandler*>(component.get()))
            continue;
        clickable = true;
        live = live || component->isActiveAndEnabled();
    }
    if (!clickable) return "has nothing to click";
    const auto* selectable = target.GetComponent<Selectable>();
    if (!live || (selectable && (!selectable->isActiveAndEnabled() || !selectable->IsInteractable())))
        return "is not interactable";
    return nullptr;
}

// The sort order for routing: order 5 comes before order 2, and at equal order creation index 9
// comes before 4. A canvas compared with itself gives false, as std::sort requires.
bool DrawnAbove(const Canvas* a, const Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
    return a->creationIndex() > b->creationIndex();
}

}  // namespace

UIEventSystem* UIEventSystem::Current() {
    return Engine::HasCurrent() ? &Engine::Current().Module<UIEventSystem>() : nullptr;
}

UIEventSystem* UIEventSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<UIEventSystem>() : nullptr;
}

void UIEventSystem::Add(Canvas& canvas) {
    // A canvas added twice is kept once. The list holds plain pointers that are used later, so a
    // canvas has to be removed before it is destroyed.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UIEventSystem::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UIEventSystem::Animate(float) { FitCanvasesToScreen(); }

// Drops the press, drag and hover targets without calling up, end-drag or exit handlers on them.
void UIEventSystem::SceneUnloading() { pointer_ = PointerState{}; }

// The remembered version makes this a single comparison while the screen stays the same, cheap
// enough to run per frame and per raycast.
void UIEventSystem::FitCanvasesToScreen() {
    const std::uint64_t version = DisplaySettings::CurrentOrDefaults().screenVersion;
    if (version == fittedScreenVersion_) return;
    fittedScreenVersion_ = version;
    for (Canvas* canvas : canvases_) canvas->FitScreen();
}

// Walks depth first and returns the first hit. An inactive object cuts off everything below it.
SceneObject* UIEventSystem::RaycastTree(const Transform& node, const Vector2& point, bool isRoot) const {
    SceneObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return nullptr;
    // The root skips this test: a canvas sorted apart would otherwise refuse its own walk.
    if (!isRoot) {
        // A canvas under the one being walked: hidden when disabled, walked on its own when sorted apart.
        const auto* nested = object.GetComponent<Canvas>();
        if (nested && (!nested->enabled() || nested->overrideSorting())) return nullptr;
    }
    // Last child first, and children before the node's own graphics, because what is drawn later
    // lies on top.
    for (std::size_t i = node.childCount(); i-- > 0;)
        if (SceneObject* hit = RaycastTree(*node.GetChild(i), point, false)) return hit;
    // The canvas groups are asked only once a graphic is under the point. A refusal does not end
    // the search, which goes on to whatever lies behind.
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && !graphic->destroyed() && graphic->Raycast(point) && CanvasGroup::AllowsRaycasts(object))
            return &object;
    }
    return nullptr;
}

// Fits the canvases first so that the rectangles tested match the present screen. routeOrder_ is
// rebuilt each time but keeps its storage.
SceneObject* UIEventSystem::Raycast(const Vector2& screenPoint) {
    FitCanvasesToScreen();
    routeOrder_.clear();
    for (Canvas* canvas : canvases_)
        if (canvas->routesPointer()) routeOrder_.push_back(canvas);
    std::sort(routeOrder_.begin(), routeOrder_.end(), DrawnAbove);
    for (const Canvas* canvas : routeOrder_)
        if (SceneObject* hit = RaycastTree(canvas->transform(), screenPoint, true)) return hit;
    return nullptr;
}

// Call this before state.position is moved to the new point, or delta comes out zero. From (100,
// 50) to (110, 45) it is (10, -5).
PointerEventData UIEventSystem::EventFor(const PointerState& state, SceneObject* hit, const Vector2& point) const {
    PointerEventData data;
    data.position = point;
    data.delta = point - state.position;
    data.pressPosition = state.pressPosition;
    data.pointerId = state.pointerId;
    data.dragging = state.dragging;
    data.pointerCurrentRaycast = hit;
    data.pointerPress = state.press.get();
    data.pointerDrag = state.drag.get();
    return data;
}

// Moving between two siblings under one panel exits the first and enters the second; both walks
// stop at the panel, which holds both and gets neither call. Exits come before enters, and each
// walk goes from the inner object outwards.
void UIEventSystem::Hover(PointerState& state, SceneObject* hit, PointerEventData& data) {
    SceneObject* previous = state.hover.get();
    if (previous == hit) return;
    // Leave what is not above the new target; enter what was not above the old one.
    for (SceneObject* o = previous; o && !IsWithin(hit, o); o = ParentOf(o))
        Execute<IPointerExitHandler>(o, "OnPointerExit", data, &IPointerExitHandler::OnPointerExit);
    for (SceneObject* o = hit; o && !IsWithin(previous, o); o = ParentOf(o))
        Execute<IPointerEnterHandler>(o, "OnPointerEnter", data, &IPointerEnterHandler::OnPointerEnter);
    state.hover = hit;
}

void UIEventSystem::Press(PointerState& state, SceneObject* hit, const Vector2& point) {
    if (state.down) Release(state, nullptr, state.position);  // a press never released: let it go first
    state.down = true;
    state.dragging = false;
    state.eligibleForClick = true;
    // Set before EventFor, which copies it into the event.
    state.pressPosition = point;
    PointerEventData data = EventFor(state, hit, point);
    // The distance from the pointer's last known place is not movement of this press.
    data.delta = Vector2::zero;
    state.position = point;
    Hover(state, hit, data);
    SceneObject* pressed = FindHandler<IPointerDownHandler>(hit);
    data.pointerPress = pressed;
    Execute<IPointerDownHandler>(pressed, "OnPointerDown", data, &IPointerDownHandler::OnPointerDown);
    // With no down handler, the click handler takes the press, so that Release can still match it.
    state.press = pressed ? pressed : FindHandler<IPointerClickHandler>(hit);
    // Looked up apart from the press, so one object may hold the press while another above it
    // takes the drag.
    state.drag = FindHandler<IDragHandler>(hit);
}

void UIEventSystem::Drag(PointerState& state, SceneObject* hit, const Vector2& point) {
    PointerEventData data = EventFor(state, hit, point);
    state.position = point;
    // Hover follows the pointer even when nothing is pressed or draggable.
    Hover(state, hit, data);
    SceneObject* dragged = state.drag.get();
    if (!state.down || !dragged) return;
    // The first move after a press begins the drag, however short it is.
    if (!state.dragging) {
        state.dragging = true;
        data.dragging = true;
        Execute<IBeginDragHandler>(dragged, "OnBeginDrag", data, &IBeginDragHandler::OnBeginDrag);
    }
    // Dragging a Toggle that sits in a ScrollView scrolls the view, and the toggle loses its press
    // and does not flip on release. A Slider handles both the press and the drag, so it keeps its
    // press.
    if (SceneObject* pressed = state.press.get(); pressed && pressed != dragged) {
        Execute<IPointerUpHandler>(pressed, "OnPointerUp", data, &IPointerUpHandler::OnPointerUp);
        state.eligibleForClick = false;
        state.press.Reset();
        data.pointerPress = nullptr;
    }
    // Read from the state again, since the handlers called above may have destroyed the dragged
    // object.
    Execute<IDragHandler>(state.drag.get(), "OnDrag", data, &IDragHandler::OnDrag);
}

void UIEventSystem::Release(PointerState& state, SceneObject* hit, const Vector2& point) {
    if (!state.down) return;
    PointerEventData data = EventFor(state, hit, point);
    state.position = point;
    Execute<IPointerUpHandler>(state.press.get(), "OnPointerUp", data, &IPointerUpHandler::OnPointerUp);
    SceneObject* pressed = state.press.get();  // the up handler may have destroyed it
    // The release may land on a different child than the press did, as long as the first click
    // handler above it is the same object.
    if (pressed && state.eligibleForClick && pressed == FindHandler<IPointerClickHandler>(hit))
        Execute<IPointerClickHandler>(pressed, "OnPointerClick", data, &IPointerClickHandler::OnPointerClick);
    if (state.dragging) Execute<IEndDragHandler>(state.drag.get(), "OnEndDrag", data, &IEndDragHandler::OnEndDrag);
    // Cleared only after the up, click and end-drag calls, so pointerIsDown() is still true inside
    // those handlers.
    state.down = false;
    state.dragging = false;
    state.press.Reset();
    state.drag.Reset();
    Hover(state, nullptr, data);
}

void UIEventSystem::PointerDown(const Vector2& screenPoint) { Press(pointer_, Raycast(screenPoint), screenPoint); }

void UIEventSystem::PointerDrag(const Vector2& screenPoint) { Drag(pointer_, Raycast(screenPoint), screenPoint); }

void UIEventSystem::PointerUp(const Vector2& screenPoint) { Release(pointer_, Raycast(screenPoint), screenPoint); }

bool UIEventSystem::ClickByName(std::string_view objectName) {
    FitCanvasesToScreen();
    SceneObject* target = World::current ? World::current->Find(objectName) : nullptr;
    if (!target) {
        Log::Error("Click: there is no active object named '{}'.", objectName);
        return false;
    }
    if (const char* refusal = WhyNotClickable(*target)) {
        Log::Error("Click: '{}' {}.", objectName, refusal);
        return false;
    }
    const Vector2 point = CentreOf(*target);
    // A separate state leaves a press in progress on pointer_ untouched.
    PointerState tap;
    tap.pointerId = 1;
    // The target is passed as the hit both times, so the release matches the press.
    Press(tap, target, point);
    Release(tap, target, point);
    return true;
}

}  // namespace engine
