#pragma once
// Stands in for the attribution SDK: the ad revenue the game tracks.
#include <string>
#include <utility>
#include <vector>

namespace services {

class Services;

struct AdRevenue {
    std::string source;  // the attribution SDK's identifier of the mediation platform or ad network
    double revenue = 0;
    std::string currency;
    std::string adRevenueNetwork;  // the monetisation network
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

class Attribution {
public:
    explicit Attribution(Services& services) : services_(services) {}
    void TrackAdRevenue(const AdRevenue& revenue);

private:
    Services& services_;
};

}  // namespace services
