#pragma once
// Showing and hiding what the hub holds, for the hub's own .cpp files.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace hub {

// The scenes the hub loads, by build index.
inline constexpr int kMainMenuScene = 1;
inline constexpr int kGameScene = 2;

// An object the scene does not give is skipped.
inline void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace hub
