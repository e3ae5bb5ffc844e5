#pragma once
// What the level modes share (bottle shooting, duck shooting, the jungle stunt): one manager per scene
// with a stored level index; the level templates, played in order, built one at a time at a spawn point;
// the loading, instruction and success panels; the skip and reset buttons; the free-roam HUD hidden while
// a level runs; and the level index moved on and stored at a success. Each mode puts these steps in its
// own order and counts its own hits.
//
// A new start, a restart and a leave stop the build of the start before and its pending panel calls, so
// that nothing of an old start lands on the new one or after the mode is left.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
class World;
}  // namespace engine

class LevelModeManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using Objects = std::vector<ObjectRef>;

    Objects levelPrefabs;                           // one template per level, in play order
    engine::Ref<engine::Transform> levelSpawnPoint;  // where a level is built
    ObjectRef currentLevel;                         // the level built, while there is one
    ObjectRef instructionPanel, successPanel, loadingPanel;
    ObjectRef skipStuntButton, resetStuntButton;  // shown while a level runs
    engine::Ref<engine::Text> instructionText;
    float instructionDisplayTime = 5;  // s the instruction panel stays
    int currentLevelIndex = 0;         // the level the next start plays
    Objects extraUIComponents;         // free-roam HUD hidden while a level runs

    // Called by name `instructionDisplayTime` s after the instructions show.
    void HideInstructionPanel();

protected:
    static void BindMethods(engine::MethodBinder& bind);

    // Makes `self` the scene's manager; a second one destroys its own object (true when it did).
    template <class T>
    static bool IsSecondCopy(engine::Ref<T>& instance, T& self) {
        if (!instance) instance = &self;
        if (instance.get() == &self) return false;
        DestroyOwnObject(self);
        return true;
    }

    // The index stored under `key`; one that names no level plays level 0, with a warning.
    int StoredLevel(const char* key) const;
    // Whether `index` names a level; otherwise the error "Invalid level index.".
    bool IsLevel(int index) const;
    // `currentLevelIndex` moved on by one, 0 after the last level, and stored under `key` on disk.
    void MoveOnAndStore(const char* key);

    // A copy of the template of `index` at the spawn point, shown and held as `currentLevel`; null (with an
    // error) when that template is missing.
    engine::SceneObject* BuildLevel(int index);
    void DestroyCurrentLevel();

    // The instruction panel, with `text` when one is given, hidden again after `instructionDisplayTime`.
    void ShowInstructions(std::string_view text = {});
    void ShowExtraUI(bool shown) const;
    void ShowSkipAndReset(bool shown) const;
    // A one-shot through the hub's music source, when both are there.
    static void PlayThroughHubMusic(const engine::AudioClip& clip);

    // Runs `build` as the start's build, stopping any build and pending panel call of the start before.
    void BeginBuild(engine::Routine build);
    // Stops the build and the pending calls of `names` (the mode's panel calls).
    void StopPending(std::initializer_list<const char*> names);

private:
    static void DestroyOwnObject(engine::Behaviour& self);

    engine::RoutineHandle build_;
};
