#pragma once
// Routes the pointer to the interface: the top-most raycast target under a point (canvases by sorting
// order, later-created first among equals; within a canvas later siblings and children over their
// parents), skipping inactive objects, disabled graphics and groups that do not block rays.
//  - down: to the first object up from the target with a down handler (or, lacking one, a click handler);
//  - drag: to the first object up from the target of the down with a drag handler; it gets begin-drag
//    once, then drag; a press taken by another object is released and cannot click any more;
//  - up: to the object that took the down, then click when the pointer is released over that same
//    object, then end-drag;
//  - enter and exit as the pointer comes onto and leaves objects (and exit on release).
// Handlers are called on enabled behaviours of active objects, each call guarded. The app's script and
// the tests drive one pointer through PointerDown/PointerDrag/PointerUp, and click by object name.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class SceneObject;
class Transform;
struct PointerEventData;

class UIEventSystem : public EngineModule {
public:
    static constexpr ModuleOrder kOrder = ModuleOrder::Interface;
    // The current engine's event system, created on first use; null when no engine runs.
    static UIEventSystem* Current();
    // Null when no engine runs or no canvas has been enabled yet.
    static UIEventSystem* Find();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // The object of the top-most raycast target under the point; null when there is none.
    SceneObject* Raycast(const Vector2& screenPoint);

    void PointerDown(const Vector2& screenPoint);
    void PointerDrag(const Vector2& screenPoint);
    void PointerUp(const Vector2& screenPoint);
    bool pointerIsDown() const { return pointer_.down; }

    // Presses and releases the first active object with that name, as a tap on it would (whatever lies
    // over it). False, with an error, when there is no such object, it has nothing to click, or its
    // button is disabled or not interactable (canvas groups included).
    bool ClickByName(std::string_view objectName);

    // Canvases follow a change of the screen size here (and at every pointer event).
    void Animate(float deltaTime) override;
    void SceneUnloading() override;

private:
    struct PointerState {
        Ref<SceneObject> press;
        Ref<SceneObject> drag;
        Ref<SceneObject> hover;
        Vector2 position;
        Vector2 pressPosition;
        int pointerId = 0;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    void FitCanvasesToScreen();
    SceneObject* RaycastTree(const Transform& node, const Vector2& point, bool isRoot) const;
    PointerEventData EventFor(const PointerState& state, SceneObject* hit, const Vector2& point) const;
    void Press(PointerState& state, SceneObject* hit, const Vector2& point);
    void Drag(PointerState& state, SceneObject* hit, const Vector2& point);
    void Release(PointerState& state, SceneObject* hit, const Vector2& point);
    void Hover(PointerState& state, SceneObject* hit, PointerEventData& data);

    std::vector<Canvas*> canvases_;    // enabled canvases
    std::vector<Canvas*> routeOrder_;  // scratch: the canvases that route, top-most first
    PointerState pointer_;
    std::uint64_t fittedScreenVersion_ = 0;
};

}  // namespace engine
