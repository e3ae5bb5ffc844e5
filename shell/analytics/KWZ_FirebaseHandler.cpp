/*
 * Brings the analytics service up in two steps and turns the game's calls into event names.
 * `Start` asks the service to check its dependencies; the answer arrives in
 * `OnDependenciesChecked`, which switches collection on and sets `firebaseInitialized`. The
 * senders build a name and hand it to `Send`, which tests that flag before it talks to the
 * service. Events sent before the flag is set are dropped, not queued.
 */
#include "shell/analytics/KWZ_FirebaseHandler.h"

#include "engine/log/Log.h"
#include "services/Services.h"
#include "shell/analytics/FirebaseRemoteConfigHandler.h"

engine::Ref<KWZ_FirebaseHandler> KWZ_FirebaseHandler::Instance;

void KWZ_FirebaseHandler::BindMethods(engine::MethodBinder& bind) {
    // `initFBWithDelay` reaches the method through this string, so the two spellings must stay the
    // same.
    bind("initializeFB", &KWZ_FirebaseHandler::initializeFB);
}

void KWZ_FirebaseHandler::OnCreate() { Instance = this; }

void KWZ_FirebaseHandler::Start() { initializeFB(); }

void KWZ_FirebaseHandler::initializeFB() {
    engine::Log::SetEnabled(true);
    services::Services::Current().analytics().CheckAndFixDependencies(
        *this, [this](services::DependencyStatus status) { OnDependenciesChecked(status); });
}

void KWZ_FirebaseHandler::initFBWithDelay() { Invoke("initializeFB", 2); }

void KWZ_FirebaseHandler::OnDependenciesChecked(services::DependencyStatus status) {
    // Stored before the test, so that a failed check leaves its status readable too.
    dependencyStatus = status;
    if (status != services::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all analytics dependencies: {}; no analytics events in this run.",
                           services::DependencyStatusName(status));
        return;
    }
    engine::Log::Info("Enabling analytics data collection.");
    services::Services::Current().analytics().SetAnalyticsCollectionEnabled(true);
    // Reached only after an Available answer; without a remote config handler the step is skipped.
    if (FirebaseRemoteConfigHandler::Instance) FirebaseRemoteConfigHandler::Instance->Init_Helper();
    firebaseInitialized = true;
}

void KWZ_FirebaseHandler::Send(const std::string& name, const std::string& logged) {
    if (!firebaseInitialized) return;
    services::Services::Current().analytics().LogEvent(name);
    // An empty `logged` means no log line, which is how `DesignEvent` and `LogEventPlay` stay out
    // of the log.
    if (!logged.empty()) engine::Log::Info(logged);
}

void KWZ_FirebaseHandler::Analytics_DesignEvent(const std::string& _event) {
    const std::string name = "FB_" + _event;
    Send(name, name);
}

void KWZ_FirebaseHandler::Analytics_ProgressionEvent_Mode(const std::string& world, int mode) {
    // Nothing separates the number from the word: "Select_Character" with mode 2 gives
    // "FB_Select_Character2".
    const std::string name = "FB_" + world + std::to_string(mode);
    Send(name, name);
}

void KWZ_FirebaseHandler::Analytics_ProgressionEvent_GamePlay(const std::string& word, int mode, int level) {
    const std::string number = std::to_string(mode), next = std::to_string(level);
    // The sent and the logged name differ: "Select_Skin", 1, 3 sends
    // "FB_Select_SkinCharacter1Skin3" and logs "FB_Select_Skin_Mode_1_Level_3".
    Send("FB_" + word + "Character" + number + "Skin" + next, "FB_" + word + "_Mode_" + number + "_Level_" + next);
}

void KWZ_FirebaseHandler::Analytics_ProgressionEvent_Level(int mode, int level) {
    // With no word in between, two underscores meet: mode 1, level 2 gives "FB__Mode_1_Level_2".
    const std::string name = "FB__Mode_" + std::to_string(mode) + "_Level_" + std::to_string(level);
    Send(name, name);
}

void KWZ_FirebaseHandler::Analytics_ProgressionEvent_StartWorking(const std::string& word, int mode, int level) {
    const std::string name = "FB_" + word + "_Mode_" + std::to_string(mode) + "_Level_" + std::to_string(level);
    Send(name, name);
}

void KWZ_FirebaseHandler::Analytics_ProgressionEvent_CheckPoint(const std::string& word, int mode, int level,
                                                                int wayPoint, int checkPoint) {
    const std::string name = "FB_" + word + "_M_" + std::to_string(mode) + "_L_" + std::to_string(level) + "_W_" +
                             std::to_string(wayPoint) + "_C_" + std::to_string(checkPoint);
    Send(name, name);
}

void KWZ_FirebaseHandler::DesignEvent(const std::string& world) { Send(world, ""); }

void KWZ_FirebaseHandler::LogEventPlay(const std::string& world) { Send(world, ""); }
