// The tour's tram ride: into the tram stop's zone, aboard the fun-fair's tram while it goes on along its
// line, and off beside it.
#include <gtest/gtest.h>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"

namespace scenarios {

namespace {


float Apart(const engine::Vector3& a, const engine::Vector3& b) {
    engine::Vector3 off = a - b;
    off.y = 0;
    return off.magnitude();
}

}  // namespace

// The stop's zone shows the enter button; aboard, the hero gives way to its seated double and the
// tram's camera, with the exit button, while the tram runs on; off, the hero stands beside the tram again
// with its controls and every tram object is put away.
void CheckTram(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->SelectedPlayer && hub->Tram);
    engine::SceneObject& hero = *hub->SelectedPlayer;
    const engine::Transform& tram = hub->Tram->transform();
    run.ExpectBy(1.9, "the tram stop's enter button", [&] { return Shown(hub->TramEnter); });
    run.ExpectBy(2.5, "aboard: the seated double, the tram's camera and the exit button", [&] {
        return !hero.activeSelf() && Shown(hub->TramBoy) && Shown(hub->TramCamera) && Shown(hub->TramExit) &&
               !Shown(hub->TramEnter) && !Shown(hub->PlayerCanvas);
    });
    // The way it runs while the hero rides (out and back, when it turns at an end on the way).
    float travelled = 0;
    engine::Vector3 last = tram.position();
    run.PlayUntil(13.5, [&] {
        travelled += Apart(tram.position(), last);
        last = tram.position();
        return false;
    });
    EXPECT_GT(travelled, 10) << "the tram goes on with the hero aboard";
    run.ExpectBy(15, "off, beside the tram", [&] {
        return hero.activeSelf() && Shown(hub->PlayerCanvas) && Apart(hero.transform().position(), tram.position()) < 7;
    });
    for (const HeroPlayerSkinsHandler::ObjectRef* object : {&hub->TramBoy, &hub->TramCamera, &hub->TramExit, &hub->TramEnter})
        EXPECT_FALSE(Shown(*object)) << (*object ? (*object)->name() : "a tram object");
}

}  // namespace scenarios
