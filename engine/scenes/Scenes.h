#pragma once
// The game's scenes by build index and name; a load replaces every object not kept across loads.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class SceneObject;

using SceneBuilder = std::function<void(World&)>;

class Scenes {
public:
    static Scenes* current;

    void Register(int buildIndex, std::string name, SceneBuilder builder);

    // Requests take place at the end of the frame. An index or name that is not registered logs an
    // error and keeps the current scene.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static int activeSceneIndex();
    static std::string activeSceneName();
    static int sceneCountInBuildSettings();
    // Keeps an object (and its children) alive when the scene is replaced.
    static void KeepAcrossLoads(SceneObject& object);

    void RequestLoad(int buildIndex);
    void RequestLoad(std::string_view name);
    // Builds the scene now: used by the engine at the end of a frame and by the app to start.
    bool LoadNow(int buildIndex, World& world);
    // Runs a requested load, if any. True when one took place.
    bool RunPendingLoad(World& world);
    bool hasPendingLoad() const { return pending_.has_value(); }

    int activeIndex() const { return active_; }
    const std::string& activeName() const;
    std::size_t loadCount() const { return loads_; }

private:
    struct Entry {
        int index;
        std::string name;
        SceneBuilder builder;
    };
    const Entry* FindIndex(int index) const;

    std::vector<Entry> entries_;
    std::optional<int> pending_;
    int active_ = -1;
    std::size_t loads_ = 0;
};

}  // namespace engine
