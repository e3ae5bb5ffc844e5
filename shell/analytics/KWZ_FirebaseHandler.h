#pragma once
// The analytics wrapper: starts the analytics service and sends the game's named events, with the
// "FB_" prefix for design and progression events, once the service is ready.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/Analytics.h"

class KWZ_FirebaseHandler : public engine::Behaviour {
    ENGINE_COMPONENT(KWZ_FirebaseHandler)
public:
    static engine::Ref<KWZ_FirebaseHandler> Instance;

    services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;  // every sender does nothing while false

    static void BindMethods(engine::MethodBinder& bind);
    void OnCreate() override;
    void Start() override;

    void initializeFB();
    void initFBWithDelay();

    // Each sends one event without parameters and logs its name (GamePlay logs a name of its own).
    void Analytics_DesignEvent(const std::string& _event);
    void Analytics_ProgressionEvent_Mode(const std::string& world, int mode);
    void Analytics_ProgressionEvent_GamePlay(const std::string& word, int mode, int level);
    void Analytics_ProgressionEvent_Level(int mode, int level);
    void Analytics_ProgressionEvent_StartWorking(const std::string& word, int mode, int level);
    void Analytics_ProgressionEvent_CheckPoint(const std::string& word, int mode, int level, int wayPoint,
                                               int checkPoint);
    // The event name as given, no log line: the ad manager's events.
    void DesignEvent(const std::string& world);
    void LogEventPlay(const std::string& world);

private:
    void OnDependenciesChecked(services::DependencyStatus status);
    void Send(const std::string& name, const std::string& logged);
};
