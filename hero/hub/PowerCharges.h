#pragma once
// The six powers' charges in power order (0 thunder clap, 1 atomic rush, 2 area rage, 3 throw stone,
// 4 throw vehicle, 5 punch follow): the stored key, the hub's counter and its text. For the hub's own
// .cpp files.
#include <iterator>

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
inline constexpr int kPowers = static_cast<int>(std::size(kCharges));

}  // namespace hub
