// The ad manager's reports of paid revenue to the analytics and attribution services.
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "services/Analytics.h"
#include "services/Attribution.h"
#include "services/Services.h"
#include "shell/ads/Ads_Manager.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

namespace {

// How the analytics service names the two ad platforms, and the attribution service the two sources.
constexpr const char* kMediationPlatform = "mediation";
constexpr const char* kNetworkPlatform = "ad-network";
constexpr const char* kMediationSource = "mediation_sdk";
constexpr const char* kNetworkSource = "ad_network_sdk";

// The analytics event "ad_impression", then (when given) an ad event, then the attribution report.
void Report(const std::string& platform, const std::string& source, const std::string& network, const std::string& unit,
            const std::string& format, double value, const std::string& currency, const std::string& adEvent = "") {
    services::Services& services = services::Services::Current();
    services.analytics().LogEvent("ad_impression", {{"ad_platform", platform},
                                                    {"ad_source", network},
                                                    {"ad_unit_name", unit},
                                                    {"ad_format", format},
                                                    {"value", value},
                                                    {"currency", currency}});
    if (!adEvent.empty() && KWZ_FirebaseHandler::Instance) KWZ_FirebaseHandler::Instance->DesignEvent(adEvent);
    services.attribution().TrackAdRevenue({source, value, currency, network, {{"ad_unit", unit}, {"ad_type", format}}});
}

}  // namespace

void Ads_Manager::ReportMediationRevenue(const services::AdInfo& info, const std::string& adEvent) {
    const double value = info.revenue * static_cast<double>(morvale_revenue_multiplier);
    Report(kMediationPlatform, kMediationSource, info.networkName, info.adUnitIdentifier, info.adFormat, value, "USD",
           adEvent);
}

// Either banner's paid event reaches both banner handlers: the first reports it and keeps its unit and
// revenue, the second finds the same pair and drops it. A report holds off the next for 0.1 s.
bool Ads_Manager::BannerRevenueIsNew(const std::string& unit, const services::AdInfo& info, const char* enableAgain) {
    if (unit == id && info.revenue == rev) return false;
    id = unit;
    rev = info.revenue;
    if (!showEventBanner) return false;
    showEventBanner = false;
    Invoke(enableAgain, 0.1f);
    return true;
}

void Ads_Manager::OnBannerRevenuePaid(const std::string& unit, const services::AdInfo& info) {
    if (BannerRevenueIsNew(unit, info, "EnableBannerOneEventAgain")) ReportMediationRevenue(info);
}

void Ads_Manager::OnBanner2RevenuePaid(const std::string& unit, const services::AdInfo& info) {
    if (BannerRevenueIsNew(unit, info, "EnableBannerTwoEventAgain")) ReportMediationRevenue(info);
}

// The ad unit appears by the name of its setting: units stay out of the log.
void Ads_Manager::LogPaidAd(const std::string& unit, const services::AdInfo& info) {
    engine::Log::Error(fmt::format("Format:{} Netwok:{} rev:{} ID:{}", info.adFormat, info.networkName, info.revenue,
                                   services::Services::Current().Label(unit)));
}

void Ads_Manager::OnMRecRevenuePaid(const std::string& unit, const services::AdInfo& info) {
    LogPaidAd(unit, info);
    ReportMediationRevenue(info);
}

void Ads_Manager::OnAppOpenRevenuePaid(const std::string& unit, const services::AdInfo& info) {
    LogPaidAd(unit, info);
    ReportMediationRevenue(info);
}

void Ads_Manager::OnInterstitialRevenuePaid(const std::string& unit, const services::AdInfo& info) {
    ReportMediationRevenue(info, "Max:" + unit);
}

void Ads_Manager::OnRewardedRevenuePaid(const std::string&, const services::AdInfo& info) {
    ReportMediationRevenue(info);
}

// The ad-network value comes in micros of its own currency, and is reported in that currency to both
// services.
void Ads_Manager::ReportAdmobRevenue(const services::AdValue* value, const services::ResponseInfo* response,
                                     const std::string& unit, const std::string& format) {
    if (!value || !response || unit.empty()) {
        engine::Log::Info("AdValue or AdapterResponseInfo is null");
        return;
    }
    const double revenue =
        static_cast<double>(value->valueMicros) / 1000000.0 * static_cast<double>(morvale_revenue_multiplier);
    Report(kNetworkPlatform, kNetworkSource, response->adSourceName, unit, format, revenue, value->currencyCode);
}
