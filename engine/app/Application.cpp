/*
 * Keeps the application's state in an object and gives game code static access to it. MakeCurrent
 * publishes one ApplicationState through a file-wide pointer, and the static Application calls
 * look that pointer up each time and forward to it. Without a current state, writes do nothing and
 * reads return a fallback. The memory size comes from the system, once when a state is built or on
 * each call when there is none.
 */
#include "engine/app/Application.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace {

// Not owned: the state must outlive its time as the current one, and its destructor clears the
// pointer.
ApplicationState* currentState = nullptr;

constexpr long long kKilobytesPerMegabyte = 1024;
constexpr long long kBytesPerMegabyte = 1024 * 1024;

// Caps the value at the largest int, so that the narrowing cast cannot wrap to a negative size.
int MegabytesFrom(long long megabytes) {
    return static_cast<int>(std::min<long long>(megabytes, std::numeric_limits<int>::max()));
}

std::string_view TrimLeft(std::string_view text) {
    // Text of blanks alone gives npos, which substr would answer with an exception, hence the
    // separate case.
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The total memory in /proc/meminfo's format ("MemTotal: 16318176 kB"), in MB; 0 when absent.
int ParseMemTotalMB(std::string_view meminfo) {
    constexpr std::string_view kLabel = "MemTotal:";
    while (!meminfo.empty()) {
        const auto end = meminfo.find('\n');
        const std::string_view line = meminfo.substr(0, end);
        // The last line may lack a newline. Without the npos case, end + 1 would wrap to 0 and the
        // loop would read the same text for ever.
        meminfo = end == std::string_view::npos ? std::string_view{} : meminfo.substr(end + 1);
        if (!line.starts_with(kLabel)) continue;
        const std::string_view number = TrimLeft(line.substr(kLabel.size()));
        long long kilobytes = 0;
        // from_chars accepts no leading blanks, so they are trimmed first; it stops by itself at
        // the space before "kB".
        const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), kilobytes);
        if (error != std::errc{} || kilobytes < 0) return 0;
        // Rounds down: 16318176 kB / 1024 gives 15935 MB.
        return MegabytesFrom(kilobytes / kKilobytesPerMegabyte);
    }
    return 0;
}

}  // namespace

ApplicationState::ApplicationState() : systemMemoryMB_(ReadSystemMemoryMB()) {}

ApplicationState::~ApplicationState() {
    // Another state may have been made current since, and that one must stay.
    if (currentState == this) currentState = nullptr;
}

ApplicationState* ApplicationState::Current() { return currentState; }

void ApplicationState::MakeCurrent() { currentState = this; }

void ApplicationState::OpenURL(std::string_view url) {
    openedURLs_.emplace_back(url);
    // The address is recorded first, so the observer already finds it in openedURLs. Calling an
    // empty std::function would throw, hence the test.
    if (urlObserver_) urlObserver_(url);
}

void ApplicationState::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // Each real change is queued, so losing and regaining focus between two deliveries leaves two
    // entries, false then true, and neither is lost.
    focusChanges_.push_back(focused);
}

bool ApplicationState::TakeFocusChange(bool& focused) {
    if (focusChanges_.empty()) return false;
    // Taken from the front to keep the order of the changes; when the queue is empty, the caller's
    // variable is left untouched.
    focused = focusChanges_.front();
    focusChanges_.erase(focusChanges_.begin());
    return true;
}

int ReadSystemMemoryMB() {
    std::ifstream in("/proc/meminfo");
    std::ostringstream text;
    text << in.rdbuf();
    // A file that cannot be opened leaves the text empty, which parses to 0 and leads on to the
    // page count.
    if (const int megabytes = ParseMemTotalMB(text.view()); megabytes > 0) return megabytes;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, so the byte count does not overflow a 32-bit long: 4000000 pages
    // of 4096 bytes give 15625 MB.
    return MegabytesFrom(static_cast<long long>(pages) * pageSize / kBytesPerMegabyte);
}

void Application::Quit() {
    if (ApplicationState* state = ApplicationState::Current()) state->Quit();
}

bool Application::isQuitRequested() {
    const ApplicationState* state = ApplicationState::Current();
    return state != nullptr && state->isQuitRequested();
}

void Application::OpenURL(std::string_view url) {
    if (ApplicationState* state = ApplicationState::Current()) state->OpenURL(url);
}

int Application::systemMemorySize() {
    const ApplicationState* state = ApplicationState::Current();
    // With no state there is nowhere to keep the figure, so the system is asked again on every
    // call.
    return state != nullptr ? state->systemMemorySize() : ReadSystemMemoryMB();
}

NetworkReachability Application::internetReachability() {
    const ApplicationState* state = ApplicationState::Current();
    return state != nullptr ? state->internetReachability() : NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool Application::isFocused() {
    const ApplicationState* state = ApplicationState::Current();
    return state == nullptr || state->isFocused();
}

int Application::targetFrameRate() {
    const ApplicationState* state = ApplicationState::Current();
    return state != nullptr ? state->targetFrameRate() : ApplicationState::kNoTargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    if (ApplicationState* state = ApplicationState::Current()) state->SetTargetFrameRate(framesPerSecond);
}

std::string Application::dataPath() {
    const ApplicationState* state = ApplicationState::Current();
    return state != nullptr ? state->dataPath() : std::string{};
}

}  // namespace engine
