/*
 * Schedules one scene load by method name; the string must match BindMethods.
 */
#include "scenes/SceneTimer.h"

#include "engine/scenes/Scenes.h"

namespace scenes {

void SceneTimer::Start() { Invoke("LoadNext", seconds); }

void SceneTimer::LoadNext() { engine::Scenes::LoadScene(nextScene); }

}  // namespace scenes
