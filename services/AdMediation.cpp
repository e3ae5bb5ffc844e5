/*
 * Simulates an ad mediation SDK: calls are recorded as service events, and loads, refreshes and
 * results arrive through timers set with services_.Later. Banners and MRecs are views that reload
 * themselves on a timer, while interstitial, rewarded and app-open ads are loaded and shown on
 * request, one load per showing. Loads asked for before InitializeSdk has finished wait in
 * waitingForInit_. Whether a load succeeds depends on the network and on the fill settings of the
 * format and the unit, and the outcome is raised on the format's MediationEvents.
 */
#include "services/AdMediation.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "services/Services.h"

namespace services {

namespace {

// Any kind of connection counts; it is asked again at each use, so a load is judged by the network
// at its end, not at its start.
bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

}  // namespace

const char* PositionName(MediationPosition position) {
    // Indexed by the enum's value, so the names must stay in the order of MediationPosition.
    static constexpr const char* kNames[] = {"TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                             "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    return kNames[static_cast<int>(position)];
}

const char* ErrorCodeName(AdErrorCode code) {
    // In the order of AdErrorCode, like the table above.
    static constexpr const char* kNames[] = {"NoFill", "NoNetwork", "AdNotReady", "FullscreenAdAlreadyShowing"};
    return kNames[static_cast<int>(code)];
}

void AdMediation::Record(std::string_view call, std::string_view unit, const nlohmann::ordered_json& params) {
    services_.events().Record(Service::Mediation, call, unit, params);
}

void AdMediation::SetHasUserConsent(bool consent) {
    consent_ = consent;
    Record("SetHasUserConsent", "", {{"consent", consent}});
}

void AdMediation::SetSdkKey(const std::string& key) { Record("SetSdkKey", key, nlohmann::ordered_json::object()); }

void AdMediation::InitializeSdk() {
    Record("InitializeSdk", "", nlohmann::ordered_json::object());
    // A repeated call is recorded but starts no second timer, so SdkInitialized is raised once.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    services_.Later(services_.settings().mediation.initSeconds, [this] {
        // The flags change before the event, so a load asked for by a handler of SdkInitialized
        // starts at once, ahead of those that were waiting.
        initialized_ = true;
        initializing_ = false;
        SdkInitialized.Raise();
        // The list is moved out before it is run, so the loop does not depend on the member while
        // the callbacks are at work.
        auto starts = std::move(waitingForInit_);
        waitingForInit_.clear();
        for (auto& start : starts) start();
    });
}

// Runs `start` at once when the SDK is ready; otherwise keeps it, in order of arrival, until the
// timer in InitializeSdk fires.
void AdMediation::WhenInitialized(std::function<void()> start) {
    if (initialized_)
        start();
    else
        waitingForInit_.push_back(std::move(start));
}

MediationEvents& AdMediation::EventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return Banner;
        case AdFormat::MRec:
            return MRec;
        case AdFormat::Interstitial:
            return Interstitial;
        case AdFormat::Rewarded:
            return Rewarded;
        case AdFormat::AppOpen:
            break;
    }
    return AppOpen;
}

const FormatSettings& AdMediation::FormatOf(AdFormat format) const {
    return services_.settings().mediation.formats[static_cast<int>(format)];
}

AdInfo AdMediation::InfoFor(AdFormat format, const std::string& unit) const {
    return {unit, FormatName(format), services_.settings().mediation.network, FormatOf(format).revenue};
}

// The format's switch comes first: with it off, no unit of that format fills. Otherwise the first
// setting with the unit's id decides, and a unit without a setting fills.
bool AdMediation::Fills(AdFormat format, const std::string& unit) const {
    if (!FormatOf(format).fill) return false;
    for (const UnitSetting& setting : services_.settings().mediation.units)
        if (setting.id == unit) return setting.fill;
    return true;
}

// Views.

void AdMediation::CreateBanner(const std::string& unit, MediationPosition position) {
    Record("CreateBanner", unit, {{"position", PositionName(position)}});
    CreateView(AdFormat::Banner, unit, position);
}

void AdMediation::CreateMRec(const std::string& unit, MediationPosition position) {
    Record("CreateMRec", unit, {{"position", PositionName(position)}});
    CreateView(AdFormat::MRec, unit, position);
}

void AdMediation::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    Record("SetBannerExtraParameter", unit, {{key, value}});
    if (auto found = views_.find(unit); found != views_.end()) found->second.extras[key] = value;
}

void AdMediation::SetBannerWidth(const std::string& unit, float width) {
    Record("SetBannerWidth", unit, {{"width", width}});
    if (auto found = views_.find(unit); found != views_.end()) found->second.width = width;
}

void AdMediation::ShowBanner(const std::string& unit) {
    Record("ShowBanner", unit, nlohmann::ordered_json::object());
    SetShown(AdFormat::Banner, unit, true);
}

void AdMediation::HideBanner(const std::string& unit) {
    Record("HideBanner", unit, nlohmann::ordered_json::object());
    SetShown(AdFormat::Banner, unit, false);
}

void AdMediation::UpdateBannerPosition(const std::string& unit, MediationPosition position) {
    Record("UpdateBannerPosition", unit, {{"position", PositionName(position)}});
    SetPosition(AdFormat::Banner, unit, position);
}

void AdMediation::ShowMRec(const std::string& unit) {
    Record("ShowMRec", unit, nlohmann::ordered_json::object());
    SetShown(AdFormat::MRec, unit, true);
}

void AdMediation::HideMRec(const std::string& unit) {
    Record("HideMRec", unit, nlohmann::ordered_json::object());
    SetShown(AdFormat::MRec, unit, false);
}

void AdMediation::UpdateMRecPosition(const std::string& unit, MediationPosition position) {
    Record("UpdateMRecPosition", unit, {{"position", PositionName(position)}});
    SetPosition(AdFormat::MRec, unit, position);
}

bool AdMediation::IsViewShown(const std::string& unit) const {
    const auto found = views_.find(unit);
    return found != views_.end() && found->second.shown;
}

void AdMediation::CreateView(AdFormat format, const std::string& unit, MediationPosition position) {
    // Creating a unit again replaces its view, so extras and width set on the old one are gone.
    View& view = views_[unit] = View{};
    view.format = format;
    view.position = position;
    // The serial tells this view from an earlier one of the same unit. If serial 5 is replaced by
    // 6, a timer still holding 5 finds nothing in FindView and ends there, so the old view's load
    // and refresh cycle does not run beside the new one.
    view.serial = nextSerial_++;
    const std::uint64_t serial = view.serial;
    WhenInitialized([this, unit, serial] { LoadView(unit, serial); });
}

AdMediation::View* AdMediation::FindView(const std::string& unit, std::uint64_t serial) {
    const auto found = views_.find(unit);
    return found != views_.end() && found->second.serial == serial ? &found->second : nullptr;
}

void AdMediation::SetShown(AdFormat format, const std::string& unit, bool shown) {
    const auto found = views_.find(unit);
    // A unit of another format is left alone: ShowBanner on an MRec's unit is recorded and changes
    // nothing.
    if (found == views_.end() || found->second.format != format) return;
    found->second.shown = shown;
    // An ad that is already loaded is displayed now; otherwise FinishViewLoad does it when the
    // load ends. `displayed` keeps hiding and showing the same ad from counting it twice.
    if (shown && found->second.loaded && !found->second.displayed) Display(unit, found->second);
}

void AdMediation::SetPosition(AdFormat format, const std::string& unit, MediationPosition position) {
    const auto found = views_.find(unit);
    if (found != views_.end() && found->second.format == format) found->second.position = position;
}

void AdMediation::LoadView(const std::string& unit, std::uint64_t serial) {
    View* view = FindView(unit, serial);
    // One load at a time for each view.
    if (!view || view->loading) return;
    view->loading = true;
    services_.Later(FormatOf(view->format).loadSeconds, [this, unit, serial] { FinishViewLoad(unit, serial); });
}

void AdMediation::FinishViewLoad(const std::string& unit, std::uint64_t serial) {
    View* view = FindView(unit, serial);
    if (!view) return;
    const AdFormat format = view->format;
    view->loading = false;
    // Set before the outcome is known, so a failed load is tried again after refreshSeconds too.
    services_.Later(FormatOf(format).refreshSeconds, [this, unit, serial] { RefreshView(unit, serial); });
    if (!Online() || !Fills(format, unit)) {
        view->loaded = false;
        // NoFill is reported only with a connection; offline, the error is NoNetwork whatever the
        // fill settings say.
        EventsOf(format).LoadFailed.Raise(unit, AdError{Online() ? AdErrorCode::NoFill : AdErrorCode::NoNetwork});
        return;
    }
    view->loaded = true;
    // This is a new ad, so it is counted and paid for again even if the view was on screen all
    // along.
    view->displayed = false;
    if (view->shown) Display(unit, *view);
    // Raised last, because a handler may create the unit's view anew, and nothing after it uses
    // `view`.
    EventsOf(format).Loaded.Raise(unit, InfoFor(format, unit));
}

void AdMediation::RefreshView(const std::string& unit, std::uint64_t serial) {
    View* view = FindView(unit, serial);
    if (!view) return;
    // A hidden view keeps the ad it has and looks again after another refresh period, so no ads
    // are loaded for a view nobody sees. A view whose last load failed tries again even while
    // hidden.
    if (view->shown || !view->loaded)
        LoadView(unit, serial);
    else
        services_.Later(FormatOf(view->format).refreshSeconds, [this, unit, serial] { RefreshView(unit, serial); });
}

void AdMediation::Display(const std::string& unit, View& view) {
    view.displayed = true;
    services_.CountShown(view.format);
    const AdFormat format = view.format;
    // The format and unit are copied into the callback, which therefore does not depend on the
    // view still being there.
    services_.Later(0, [this, unit, format] { EventsOf(format).RevenuePaid.Raise(unit, InfoFor(format, unit)); });
}

// Full-screen ads.

void AdMediation::Load(AdFormat format, const std::string& unit) {
    // Indexed by AdFormat; the first two are empty because banners and MRecs go through CreateView
    // instead.
    static constexpr const char* kCalls[] = {"", "", "LoadInterstitial", "LoadRewardedAd", "LoadAppOpenAd"};
    Record(kCalls[static_cast<int>(format)], unit, nlohmann::ordered_json::object());
    FullScreenAd& ad = ads_[unit];
    // A second call during a load is recorded but adds no timer, so both calls are answered by one
    // event.
    if (ad.loading) return;
    ad.loading = true;
    WhenInitialized([this, format, unit] {
        // Before initialization the load time has not begun: it runs from the moment the SDK is
        // ready.
        services_.Later(FormatOf(format).loadSeconds, [this, format, unit] { FinishLoad(format, unit); });
    });
}

void AdMediation::FinishLoad(AdFormat format, const std::string& unit) {
    FullScreenAd& ad = ads_[unit];
    ad.loading = false;
    // An ad that is still ready from an earlier load is kept, so loading again while offline
    // raises Loaded, not LoadFailed.
    if (!ad.ready && (!Online() || !Fills(format, unit))) {
        EventsOf(format).LoadFailed.Raise(unit, AdError{Online() ? AdErrorCode::NoFill : AdErrorCode::NoNetwork});
        return;
    }
    ad.ready = true;
    EventsOf(format).Loaded.Raise(unit, InfoFor(format, unit));
}

bool AdMediation::IsReady(AdFormat format, const std::string& unit) {
    static constexpr const char* kCalls[] = {"", "", "IsInterstitialReady", "IsRewardedAdReady", "IsAppOpenAdReady"};
    // Looks the unit up with find, so asking about an unknown unit answers false without adding an
    // entry.
    const auto found = ads_.find(unit);
    const bool ready = found != ads_.end() && found->second.ready;
    Record(kCalls[static_cast<int>(format)], unit, {{"ready", ready}});
    return ready;
}

void AdMediation::Show(AdFormat format, const std::string& unit) {
    static constexpr const char* kCalls[] = {"", "", "ShowInterstitial", "ShowRewardedAd", "ShowAppOpenAd"};
    Record(kCalls[static_cast<int>(format)], unit, nlohmann::ordered_json::object());
    FullScreenAd& ad = ads_[unit];
    // Failures go through Later, as the revenue event does, not straight from Show.
    const auto fail = [this, format, unit](AdErrorCode code) {
        services_.Later(0, [this, format, unit, code] {
            EventsOf(format).DisplayFailed.Raise(unit, AdError{code}, InfoFor(format, unit));
        });
    };
    if (!ad.ready) return fail(AdErrorCode::AdNotReady);
    // When the services refuse because a full-screen ad is already up, this one stays ready and
    // can be shown afterwards without a new load.
    if (!services_.ShowFullScreen(format, FormatOf(format).showSeconds, [this, format, unit] { Close(format, unit); }))
        return fail(AdErrorCode::FullscreenAdAlreadyShowing);
    // A showing uses the ad up; the next one needs another Load.
    ad.ready = false;
    showingUnit_ = unit;
    showingFormat_ = format;
    services_.Later(0, [this, format, unit] { EventsOf(format).RevenuePaid.Raise(unit, InfoFor(format, unit)); });
}

void AdMediation::Close(AdFormat format, const std::string& unit) {
    // Cleared before the events, so that a handler of Hidden may show the next ad without its unit
    // being wiped here. `unit` is the closing callback's own copy and is not affected.
    showingUnit_.clear();
    // The reward comes before Hidden, so a handler of Hidden can already tell whether it was
    // earned.
    if (format == AdFormat::Rewarded) Rewarded.ReceivedReward.Raise(unit, Reward{"reward", 1}, InfoFor(format, unit));
    EventsOf(format).Hidden.Raise(unit, InfoFor(format, unit));
}

void AdMediation::PlayerTaps(AdFormat format) {
    std::string unit;
    // A full-screen ad of this format takes the tap; otherwise it goes to the first view of the
    // format that is shown and loaded. With neither, `unit` stays empty and no click is raised.
    if (!showingUnit_.empty() && showingFormat_ == format) {
        unit = showingUnit_;
    } else {
        for (const auto& [id, view] : views_) {
            if (view.format == format && view.shown && view.loaded) {
                unit = id;
                break;
            }
        }
    }
    if (unit.empty()) return;
    services_.Later(0, [this, format, unit] { EventsOf(format).Clicked.Raise(unit, InfoFor(format, unit)); });
}

}  // namespace services
