/*
 * Keeps the registered scenes and swaps the world's contents from one to another. LoadScene only
 * records a request through RequestLoad; at the end of a frame the engine calls RunPendingLoad,
 * which hands the index to LoadNow to clear the world and run the scene's builder. Without a
 * current Scenes, the static calls do nothing or return an empty answer.
 */
#include "engine/scenes/Scenes.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

Scenes* Scenes::current = nullptr;

// Registering an index again replaces its entry in place, so an index appears once; names may
// repeat, and a load by name takes the first match.
void Scenes::Register(int buildIndex, std::string name, SceneBuilder builder) {
    for (auto& entry : entries_) {
        if (entry.index == buildIndex) {
            entry = {buildIndex, std::move(name), std::move(builder)};
            return;
        }
    }
    entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

const Scenes::Entry* Scenes::FindIndex(int index) const {
    for (auto& entry : entries_)
        if (entry.index == index) return &entry;
    return nullptr;
}

void Scenes::RequestLoad(int buildIndex) {
    if (!FindIndex(buildIndex)) {
        Log::Error(fmt::format("Scene with build index {} is not registered; the current scene stays.", buildIndex));
        return;
    }
    // One request is held: a later one in the same frame replaces it.
    pending_ = buildIndex;
}

void Scenes::RequestLoad(std::string_view name) {
    for (auto& entry : entries_) {
        if (entry.name == name) {
            pending_ = entry.index;
            return;
        }
    }
    Log::Error(fmt::format("Scene \"{}\" is not registered; the current scene stays.", name));
}

bool Scenes::LoadNow(int buildIndex, World& world) {
    const Entry* entry = FindIndex(buildIndex);
    if (!entry) {
        Log::Error(fmt::format("Scene with build index {} is not registered; the current scene stays.", buildIndex));
        return false;
    }
    world.DestroyAllButKept();
    world.ReleaseDestroyed();
    // Set before the builder runs, so that code it calls reads the new scene as active.
    active_ = entry->index;
    ++loads_;
    world.BeginBatch();
    entry->builder(world);
    world.EndBatch();
    return true;
}

bool Scenes::RunPendingLoad(World& world) {
    if (!pending_) return false;
    int index = *pending_;
    // Cleared before loading, so that a request made by the builder stays for the next frame's
    // end.
    pending_.reset();
    return LoadNow(index, world);
}

const std::string& Scenes::activeName() const {
    static const std::string none;
    const Entry* entry = FindIndex(active_);
    return entry ? entry->name : none;
}

void Scenes::LoadScene(int buildIndex) {
    if (current) current->RequestLoad(buildIndex);
}
void Scenes::LoadScene(std::string_view name) {
    if (current) current->RequestLoad(name);
}
int Scenes::activeSceneIndex() { return current ? current->active_ : -1; }
std::string Scenes::activeSceneName() { return current ? current->activeName() : std::string(); }
int Scenes::sceneCountInBuildSettings() { return current ? static_cast<int>(current->entries_.size()) : 0; }
void Scenes::KeepAcrossLoads(SceneObject& object) {
    if (World::current) World::current->KeepAcrossLoads(object);
}

}  // namespace engine
