#pragma once
// The pointer events of the interface, and the handlers a behaviour implements to receive them
// (`class Joystick : public engine::Behaviour, public engine::IDragHandler`). The event system calls
// them on enabled behaviours of active objects only.
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

enum class PointerButton { Left, Right, Middle };

// One pointer event. The objects are valid during the call only.
struct PointerEventData {
    Vector2 position;       // screen pixels from the bottom-left corner
    Vector2 delta;          // movement since the previous event of this pointer
    Vector2 pressPosition;  // where the pointer went down
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    bool dragging = false;
    SceneObject* pointerCurrentRaycast = nullptr;  // the top-most target under the pointer
    SceneObject* pointerPress = nullptr;           // what took the press
    SceneObject* pointerDrag = nullptr;            // what takes the drag
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Down and up on the same object, with no drag taken elsewhere in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
