#pragma once
// The six power charges of the hub in the power index order (0 thunder clap, 1 atomic rush, 2 area rage,
// 3 throw stone, 4 throw vehicle, 5 punch follow): each with its stored key and its text, for the hub's
// own .cpp files.
#include "engine/core/Ref.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"

namespace hub {

struct Charge {
    const char* key;
    int HeroPlayerSkinsHandler::*count;
    engine::Ref<engine::Text> HeroPlayerSkinsHandler::*text;
};
inline constexpr Charge kCharges[] = {
    {"ThunderClapCounter", &HeroPlayerSkinsHandler::ThunderClapCounter, &HeroPlayerSkinsHandler::ThunderClapText},
    {"AtomicRushCounter", &HeroPlayerSkinsHandler::AtomicRushCounter, &HeroPlayerSkinsHandler::AtomicRushText},
    {"AreaRageCounter", &HeroPlayerSkinsHandler::AreaRageCounter, &HeroPlayerSkinsHandler::AreaRageText},
    {"ThrowStoneCounter", &HeroPlayerSkinsHandler::ThrowStoneCounter, &HeroPlayerSkinsHandler::ThrowStoneText},
    {"ThrowVehicleCounter", &HeroPlayerSkinsHandler::ThrowVehicleCounter, &HeroPlayerSkinsHandler::ThrowVehicleText},
    {"PunchFollowCounter", &HeroPlayerSkinsHandler::PunchFollowCounter, &HeroPlayerSkinsHandler::PunchFollowText},
};
inline constexpr int kPowers = 6;

}  // namespace hub
