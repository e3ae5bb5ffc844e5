#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The application's state: quit request, opened addresses, device and network facts, focus, frame rate
// and data directory. The engine owns one and makes it current; `Application` works on the current one.
class ApplicationState {
public:
    // Reads the machine's memory once.
    ApplicationState();
    ~ApplicationState();
    ApplicationState(const ApplicationState&) = delete;
    ApplicationState& operator=(const ApplicationState&) = delete;

    static ApplicationState* Current();
    void MakeCurrent();

    void Quit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

    // Never opened: recorded so that a player or a test can see what the game asked for, and told to
    // the observer.
    void OpenURL(std::string_view url);
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    // Hears of each address as it is opened (the services write it in their event log); one at a
    // time, and an empty one hears nothing.
    void SetURLObserver(std::function<void(std::string_view)> observer) { urlObserver_ = std::move(observer); }

    // In MB, from the machine unless set (tests and settings).
    int systemMemorySize() const { return systemMemoryMB_; }
    void SetSystemMemorySize(int megabytes) { systemMemoryMB_ = megabytes; }

    // A setting; the local network by default.
    NetworkReachability internetReachability() const { return reachability_; }
    void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }

    // Focus changes take effect at once for `isFocused` and are queued for the frame loop, which delivers
    // them to behaviours in order. Setting the focus it already has is no change.
    bool isFocused() const { return focused_; }
    void SetFocus(bool focused);
    // The oldest focus change not yet delivered; false when there is none.
    bool TakeFocusChange(bool& focused);

    static constexpr int kNoTargetFrameRate = -1;

    // Recorded; none by default. The headless loop keeps its fixed frame either way.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // The data directory (preferences, service settings, event log).
    const std::string& dataPath() const { return dataPath_; }
    void SetDataPath(std::string_view path) { dataPath_ = path; }

private:
    std::vector<std::string> openedURLs_;
    std::function<void(std::string_view)> urlObserver_;
    std::vector<bool> focusChanges_;
    std::string dataPath_;
    int systemMemoryMB_;
    int targetFrameRate_ = kNoTargetFrameRate;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested_ = false;
    bool focused_ = true;
};

// The machine's memory in MB: /proc/meminfo, else the page count; 0 when neither is known.
int ReadSystemMemoryMB();

// What game code calls: `Application::Quit()`, `Application::systemMemorySize()`. Works on the current
// `ApplicationState`; with none, requests are dropped and reads give the defaults.
class Application {
public:
    static void Quit();
    static bool isQuitRequested();
    static void OpenURL(std::string_view url);
    static int systemMemorySize();
    static NetworkReachability internetReachability();
    static bool isFocused();
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static std::string dataPath();
};

}  // namespace engine
