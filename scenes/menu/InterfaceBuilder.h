#pragma once
// Interface elements for the builders of the splash and the menu: a canvas over the screen, panels that
// fill it, and elements placed by MenuLayout.
namespace engine {
class Button;
class SceneObject;
class Transform;
class World;
}  // namespace engine

namespace scenes::menu {

struct Place;

engine::SceneObject& ScreenCanvas(engine::World& world, const char* name);
// Fills its parent; shown or hidden from the start.
engine::SceneObject& Panel(engine::World& world, const char* name, engine::Transform& parent, bool shown);
// At its place.
engine::SceneObject& Placed(engine::World& world, const Place& place, engine::Transform& parent);
// At its place, with an image for the pointer to hit.
engine::SceneObject& Element(engine::World& world, const Place& place, engine::Transform& parent);
engine::Button& AddButton(engine::World& world, const Place& place, engine::Transform& parent);

}  // namespace scenes::menu
