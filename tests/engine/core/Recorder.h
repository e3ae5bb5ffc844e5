/*
 * Turns the callbacks an engine behaviour receives into text lines that tests can count and put in
 * order. Recorder's overrides go through Add, which joins the id and the callback's name, as in
 * "a.start", and several recorders may point at one Journal.
 */
#pragma once
// A behaviour that writes each callback it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace coretest {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : lines) n += l == line;
        return n;
    }
    // Gives the first match. An absent line gives lines.size(), so it compares as later than any
    // recorded one.
    std::size_t IndexOf(const std::string& line) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return i;
        return lines.size();
    }
};

class Recorder : public engine::Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    // Not owned. While it is null, callbacks leave no line.
    Journal* journal = nullptr;
    std::string id = "r";

    void OnCreate() override { Add("create"); }
    void OnEnable() override { Add("enable"); }
    void OnDisable() override { Add("disable"); }
    void OnDestroy() override { Add("destroy"); }
    void Start() override { Add("start"); }
    void Update() override { Add("update"); }
    void PhysicsUpdate() override { Add("physics"); }
    void LateUpdate() override { Add("late"); }

    void Add(const std::string& what) {
        if (journal) journal->Add(id + "." + what);
    }
};

}  // namespace coretest
