/*
 * Writes a run as JSON lines. AfterFrame picks the frames, FormatLine builds the complete line in
 * a reused buffer, and the file receives it in one write. The helpers append to that buffer, so
 * the order of the calls is the order of the text. Open has to succeed before AfterFrame writes
 * anything, and write errors are reported by Close, not by AfterFrame.
 */
#include "app/Trace.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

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
        // The value is formatted in its own type: 0.1f gives 0.1, but widened to double it would
        // give 0.10000000149011612.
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

// Names of the game's own (plain words and object names), written without escaping; none is null.
void Name(Out out, std::string_view name) {
    if (name.empty()) {
        fmt::format_to(out, "null");
    } else {
        fmt::format_to(out, "\"{}\"", name);
    }
}

// A null pointer becomes an empty view, since building a string_view from null is undefined; both
// are written as null.
void Name(Out out, const char* name) { Name(out, name ? std::string_view(name) : std::string_view()); }

void Hero(Out out, const scenes::HeroState& hero) {
    // In a format string "{{" prints one brace.
    fmt::format_to(out, "{{\"position\":");
    Vector(out, hero.position);
    fmt::format_to(out, ",\"velocity\":");
    Vector(out, hero.velocity);
    fmt::format_to(out, ",\"health\":");
    Number(out, hero.health);
    fmt::format_to(out, ",\"grounded\":{},\"action\":", hero.grounded);
    Name(out, hero.action);
    fmt::format_to(out, "}}");
}

void Hub(Out out, const scenes::HubState& hub) {
    fmt::format_to(out, "{{\"body\":");
    Name(out, hub.body);
    fmt::format_to(out, ",\"ride\":");
    Name(out, hub.ride);
    fmt::format_to(out, ",\"form\":");
    Name(out, hub.form);
    fmt::format_to(out, ",\"mode\":");
    Name(out, hub.mode);
    fmt::format_to(out, ",\"charges\":[{}],\"gun\":", fmt::join(hub.charges, ","));
    // Only negative values mean no gun; 0 is written as a number.
    if (hub.gun < 0) {
        fmt::format_to(out, "null");
    } else {
        fmt::format_to(out, "{}", hub.gun);
    }
    fmt::format_to(out, ",\"panel\":");
    Name(out, hub.panel);
    fmt::format_to(out, ",\"RewardCount\":{}}}", hub.rewardCount);
}

}  // namespace

// The lower bound of 1 keeps the modulo in AfterFrame from dividing by zero.
RunTrace::RunTrace(int every) : every_(std::max(every, 1)) { line_.reserve(512); }

bool RunTrace::Open(const std::filesystem::path& file, std::string& reason) { return file_.Open(file, reason); }

void RunTrace::FormatLine(const engine::TimeState& time) {
    line_.clear();
    const Out out(line_);
    fmt::format_to(out, "{{\"frame\":{},\"time\":", time.frameCount);
    Number(out, time.time);
    fmt::format_to(out, ",\"unscaledTime\":");
    // Computed from the frame count instead of summed, so rounding errors don't pile up.
    Number(out, static_cast<double>(time.frameCount) * time.frameStep);
    fmt::format_to(out, ",\"scene\":{},\"hero\":", engine::Scenes::activeSceneIndex());
    scenes::HeroState hero;
    if (probe_.Read(hero)) {
        Hero(out, hero);
    } else {
        fmt::format_to(out, "null");
    }
    if (scenes::HubState hub; scenes::ReadHub(hub)) {
        fmt::format_to(out, ",\"hub\":");
        Hub(out, hub);
    }
    fmt::format_to(out, "}}\n");
}

void RunTrace::AfterFrame(const engine::TimeState& time) {
    // With every_ at 10, frames 10, 20 and 30 get a line and the rest return before any
    // formatting.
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
