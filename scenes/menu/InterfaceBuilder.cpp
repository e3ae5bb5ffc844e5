/*
 * Makes the objects of the interface in layers, each function adding one thing to what the one
 * before it built. A placed object becomes an element once it has an image, and an element becomes
 * a button once it has a button component. Canvases have no parent, while everything else hangs
 * under the transform passed in.
 */
#include "scenes/menu/InterfaceBuilder.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::menu {

engine::SceneObject& ScreenCanvas(engine::World& world, const char* name) {
    engine::SceneObject& canvas = world.CreateObject(name);
    engine::RectTransform::Of(canvas);
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

engine::SceneObject& Panel(engine::World& world, const char* name, engine::Transform& parent, bool shown) {
    engine::SceneObject& panel = world.CreateObject(name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Of(panel);
    // Anchors on opposite corners span the whole parent, and the zero size adds nothing to that
    // span, so the panel follows its parent's size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    // A hidden panel is switched off before its children exist; the scene builders go on filling
    // it while it is inactive.
    panel.SetActive(shown);
    return panel;
}

engine::SceneObject& Placed(engine::World& world, const Place& place, engine::Transform& parent) {
    engine::SceneObject& element = world.CreateObject(place.name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Of(element);
    // Both anchors share one point, so they span nothing and the size below is the full size in
    // pixels: the play button stays 400 by 140 around its anchor at any parent size.
    rect.SetAnchorMin({place.x, place.y});
    rect.SetAnchorMax({place.x, place.y});
    rect.SetSizeDelta({place.width, place.height});
    return element;
}

engine::SceneObject& Element(engine::World& world, const Place& place, engine::Transform& parent) {
    engine::SceneObject& element = Placed(world, place, parent);
    element.AddComponent<engine::Image>();
    return element;
}

engine::Button& AddButton(engine::World& world, const Place& place, engine::Transform& parent) {
    return Element(world, place, parent).AddComponent<engine::Button>();
}

}  // namespace scenes::menu
