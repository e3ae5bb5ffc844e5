// What the world's offer zones open on the hub, closed together (the zones' rules are
// hero/hud/OfferZoneRules).
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"

namespace {

using Hub = HeroPlayerSkinsHandler;

// In this order; the war zone's mission panel last.
constexpr Hub::ObjectRef Hub::*kZoneOffers[] = {
    &Hub::DuckMissionPannel,       &Hub::BottleMissionPannel,     &Hub::GorillaRewardPannel,
    &Hub::HelicopterRewardPannel,  &Hub::BulletRewardPannel,      &Hub::RobotRewardPannel,
    &Hub::SpwanRobotButton,        &Hub::VehicleRewardPannel,     &Hub::BuffaloRewardPannel,
    &Hub::DinoRewardPannel,        &Hub::BoatRewardPannel,        &Hub::CrocodileRewardPannel,
    &Hub::CrocodileMissionPannel,  &Hub::CarParkingPannel,        &Hub::MegaRampPannel,
    &Hub::HeliCopterMissionPannel, &Hub::VehicleMissionPannel,    &Hub::BoatMissionPannel,
    &Hub::WarZoneMissionPannel,
};

}  // namespace

void HeroPlayerSkinsHandler::CloseZoneOffers() {
    for (auto panel : kZoneOffers) hub::SetShown(this->*panel, false);
}
