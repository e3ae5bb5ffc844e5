/*
 * Turns a report of ad revenue into one event-log entry named after its source.
 */
#include "services/Attribution.h"

#include <nlohmann/json.hpp>

#include "services/Services.h"

namespace services {

void Attribution::TrackAdRevenue(const AdRevenue& revenue) {
    nlohmann::ordered_json params = {
        {"revenue", revenue.revenue}, {"currency", revenue.currency}, {"adRevenueNetwork", revenue.adRevenueNetwork}};
    // Added last, so a callback parameter called "currency" would replace the field above.
    for (const auto& [key, value] : revenue.callbackParameters) params[key] = value;
    services_.events().Record(Service::Attribution, "TrackAdRevenue", revenue.source, params);
}

}  // namespace services
