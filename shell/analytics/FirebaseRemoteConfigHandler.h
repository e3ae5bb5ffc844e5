#pragma once
// Fetches the four remote ad settings and copies them into the ad manager.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/runtime/RunStatic.h"
#include "services/Analytics.h"
#include "services/RemoteConfig.h"

class FirebaseRemoteConfigHandler : public engine::Behaviour {
    ENGINE_COMPONENT(FirebaseRemoteConfigHandler)
public:
    static engine::Ref<FirebaseRemoteConfigHandler> Instance;
    static engine::RunStatic<bool> FetchDataComplete;  // a fetch has completed in this run

    services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;
    bool isFirebaseRemoteConfigInit = false;
    // The keys of the remote values.
    std::string morvaleOccurance = "morvaleOccurance";
    std::string morvaleNeedAppOpen = "morvaleNeedAppOpen";
    std::string morvale_revenue_multiplier = "morvale_revenue_multiplier";
    std::string morvale_needBanner = "morvale_needBanner";

    // A remote multiplier above this is taken for a mistake: it would multiply every reported revenue.
    static constexpr double kLargestRevenueMultiplier = 100;

    static void BindMethods(engine::MethodBinder& bind);
    void OnCreate() override;
    void Start() override;

    void InitFirebaseRemoteConfig();
    void Init_Helper();
    void FetchDataAsync();
    void FetchFireBase();
    void FetchComplete(services::FetchTaskStatus task);
    void StoreRemoteValues();

private:
    engine::Routine FetchAgain();
};
