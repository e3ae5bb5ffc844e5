#include "app/Trace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Time.h"
#include "engine/scenes/Scenes.h"

namespace herocity {

namespace {

using Out = std::back_insert_iterator<std::string>;

// Shortest text that reads back as the same value; null when the value is not finite.
template <class Real>
void Number(Out out, Real value) {
    if (std::isfinite(value)) {
        fmt::format_to(out, "{}", value);
    } else {
        fmt::format_to(out, "null");
    }
}

void Vector(Out out, const engine::Vector3& v) {
    fmt::format_to(out, "[");
    Number(out, v.x);
    fmt::format_to(out, ",");
    Number(out, v.y);
    fmt::format_to(out, ",");
    Number(out, v.z);
    fmt::format_to(out, "]");
}

void Hero(Out out, const scenes::HeroState& hero) {
    fmt::format_to(out, "{{\"position\":");
    Vector(out, hero.position);
    fmt::format_to(out, ",\"velocity\":");
    Vector(out, hero.velocity);
    fmt::format_to(out, ",\"health\":");
    Number(out, hero.health);
    fmt::format_to(out, ",\"grounded\":{},\"action\":", hero.grounded);
    // Action names are plain words of the game's own, so they need no escaping.
    if (hero.action) {
        fmt::format_to(out, "\"{}\"}}", hero.action);
    } else {
        fmt::format_to(out, "null}}");
    }
}

}  // namespace

RunTrace::RunTrace(int every) : every_(std::max(every, 1)) { line_.reserve(512); }

bool RunTrace::Open(const std::filesystem::path& file, std::string& reason) { return file_.Open(file, reason); }

void RunTrace::FormatLine(const engine::TimeState& time) {
    line_.clear();
    const Out out(line_);
    fmt::format_to(out, "{{\"frame\":{},\"time\":", time.frameCount);
    Number(out, time.time);
    fmt::format_to(out, ",\"unscaledTime\":");
    Number(out, static_cast<double>(time.frameCount) * time.frameStep);
    fmt::format_to(out, ",\"scene\":{},\"hero\":", engine::Scenes::activeSceneIndex());
    scenes::HeroState hero;
    if (probe_.Read(hero)) {
        Hero(out, hero);
    } else {
        fmt::format_to(out, "null");
    }
    fmt::format_to(out, "}}\n");
}

void RunTrace::AfterFrame(const engine::TimeState& time) {
    if (!file_.isOpen() || time.frameCount % every_ != 0) return;
    FormatLine(time);
    file_.Write(line_);
}

bool RunTrace::Close(std::string& reason) {
    if (file_.Close()) return true;
    reason = file_.writeError();
    return false;
}

}  // namespace herocity
