/*
 * Brings remote settings into the ad manager through a chain of callbacks that starts two seconds
 * after Start. A passed dependency check leads to Init_Helper, which requests two fetches; each
 * result goes to FetchComplete, and a successful last fetch is activated before StoreRemoteValues
 * copies the values. That last step refuses to run until both the initialised flag and
 * FetchDataComplete are set. A failure at an earlier step leaves the ad manager's settings as they
 * were.
 */
#include "shell/analytics/FirebaseRemoteConfigHandler.h"

#include <fmt/chrono.h>

#include <cmath>

#include "engine/log/Log.h"
#include "services/Services.h"
#include "shell/ads/Ads_Manager.h"

engine::Ref<FirebaseRemoteConfigHandler> FirebaseRemoteConfigHandler::Instance;
engine::RunStatic<bool> FirebaseRemoteConfigHandler::FetchDataComplete{false};

namespace {

services::RemoteConfig& Remote() { return services::Services::Current().remoteConfig(); }

// Cuts the time down to whole seconds, so that %S prints no fraction: 12:00:05.750 becomes
// 12:00:05 UTC.
std::string UtcText(std::chrono::system_clock::time_point time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", std::chrono::floor<std::chrono::seconds>(time));
}

}  // namespace

void FirebaseRemoteConfigHandler::BindMethods(engine::MethodBinder& bind) {
    // Start schedules the method by this text, so the two strings must stay the same.
    bind("InitFirebaseRemoteConfig", &FirebaseRemoteConfigHandler::InitFirebaseRemoteConfig);
}

void FirebaseRemoteConfigHandler::OnCreate() { Instance = this; }

void FirebaseRemoteConfigHandler::Start() { Invoke("InitFirebaseRemoteConfig", 2); }

void FirebaseRemoteConfigHandler::InitFirebaseRemoteConfig() {
    Remote().CheckDependencies(*this, [this](services::DependencyStatus status) {
        dependencyStatus = status;
        // Any other status ends the start-up here: no defaults, no fetch and no further attempt.
        // The status itself stays readable in dependencyStatus.
        if (status != services::DependencyStatus::Available) return;
        engine::Log::Info("QJ >> Remote configuration initialised.");
        Init_Helper();
    });
}

void FirebaseRemoteConfigHandler::Init_Helper() {
    engine::Log::Info("Helper Initialized ");
    Remote().SetDefaults({});
    // Must be set before a fetch can finish, since StoreRemoteValues turns away while it is false.
    isFirebaseRemoteConfigInit = true;
    FetchDataAsync();
    StartRoutine(FetchAgain());
}

engine::Routine FirebaseRemoteConfigHandler::FetchAgain() {
    engine::Log::Info("QJ >> Fetching the remote configuration once more.");
    FetchDataAsync();
    // The wait comes after the fetch request, so it delays only the end of the routine.
    co_await engine::WaitSeconds(2);
}

void FirebaseRemoteConfigHandler::FetchDataAsync() {
    engine::Log::Info("QJ >> Fetching data...");
    Remote().Fetch(*this, 0, [this](services::FetchTaskStatus task) { FetchComplete(task); });
}

void FirebaseRemoteConfigHandler::FetchFireBase() { FetchDataAsync(); }

// Two separate results are used: the task decides whether FetchDataComplete is set, while the
// service's last fetch status decides whether values are activated. FetchDataComplete is not
// cleared by a later cancelled or faulted fetch.
void FirebaseRemoteConfigHandler::FetchComplete(services::FetchTaskStatus task) {
    using services::FetchTaskStatus;
    if (task == FetchTaskStatus::Cancelled) {
        engine::Log::Info("QJ >> Fetch cancelled.");
    } else if (task == FetchTaskStatus::Faulted) {
        engine::Log::Info("QJ >> Fetch encountered an error.");
    } else {
        engine::Log::Info("QJ >> Fetch completed successfully!");
        FetchDataComplete = true;
    }
    const services::ConfigInfo& info = Remote().Info();
    switch (info.lastFetchStatus) {
        case services::LastFetchStatus::Success:
            engine::Log::Info("QJ >> Remote data loaded and ready (last fetch time {}).", UtcText(info.fetchTime));
            // The values are read once the activation has made them the active ones: read at once,
            // they would still be the earlier ones.
            Remote().Activate(*this, [this](bool) { StoreRemoteValues(); });
            break;
        case services::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled)
                engine::Log::Info("QJ >> Fetch throttled until " + UtcText(info.throttledEndTime));
            else if (info.lastFetchFailureReason == services::FetchFailureReason::Error)
                engine::Log::Info("QJ >> Fetch failed for unknown reason");
            break;
        case services::LastFetchStatus::Pending:
            engine::Log::Info("QJ >> Latest Fetch call still pending.");
            break;
    }
}

void FirebaseRemoteConfigHandler::StoreRemoteValues() {
    if (!isFirebaseRemoteConfigInit || !FetchDataComplete) {
        engine::Log::Warning("QJ >> The remote configuration is not initialised or no fetch has completed yet.");
        return;
    }
    // Without an ad manager the values are not kept for later; another successful fetch has to
    // deliver them.
    if (!Ads_Manager::Instance) return;
    Ads_Manager& ads = *Ads_Manager::Instance;
    services::RemoteConfig& remote = Remote();
    // The names passed to GetValue are this class's key strings; the fields of the same name in
    // the ad manager receive the values.
    ads.morvaleOccurance = remote.GetValue(morvaleOccurance).LongValue();
    ads.morvaleNeedAppOpen = remote.GetValue(morvaleNeedAppOpen).BooleanValue();
    const services::ConfigValue multiplier = remote.GetValue(morvale_revenue_multiplier);
    const double asked = multiplier.DoubleValue();
    // Not-a-number and infinity are refused along with anything outside the range: 0 and 100 pass,
    // -1 and 100.5 do not. A refusal keeps the earlier multiplier and does not stop the banner
    // setting below from being stored.
    if (std::isfinite(asked) && asked >= 0 && asked <= kLargestRevenueMultiplier) {
        // Revenue is multiplied when it is reported, so a new value affects only later reports:
        // with 2, a revenue of 0.05 is reported as 0.10.
        ads.morvale_revenue_multiplier = multiplier.LongValue();
    } else {
        engine::Log::Warning(
            "QJ >> Refused the remote revenue multiplier \"{}\": it must be a number from 0 to {}; {} stands.",
            multiplier.text, kLargestRevenueMultiplier, ads.morvale_revenue_multiplier);
    }
    ads.morvale_needBanner = remote.GetValue(morvale_needBanner).BooleanValue();
}
