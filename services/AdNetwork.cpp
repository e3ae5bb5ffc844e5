/*
 * Plays an ad network from the settings: SDK calls are written to the event log, and their
 * outcomes are scheduled through Services::Later to come back as callbacks or events. A load is
 * judged when its delay ends, by the reachability and fill settings of that moment. Callers own
 * the banner views and full-screen ads; the network keeps only weak references to the last banner
 * made and to the ad on screen, which is how a player's tap finds its target. Flags on each object
 * decide whether a scheduled step still applies.
 */
#include "services/AdNetwork.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "services/Services.h"

namespace services {

namespace {

bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

const char* LoadCall(AdFormat format) { return format == AdFormat::AppOpen ? "LoadAppOpenAd" : "LoadInterstitial"; }
const char* AdName(AdFormat format) { return format == AdFormat::AppOpen ? "AppOpenAd" : "Interstitial"; }

}  // namespace

const char* PositionName(NetworkPosition position) {
    // The enum's value is the index, so the names must stay in the order of NetworkPosition:
    // Center is 6 and takes the last entry.
    static constexpr const char* kNames[] = {"Top",        "Bottom",      "TopLeft", "TopRight",
                                             "BottomLeft", "BottomRight", "Center"};
    return kNames[static_cast<int>(position)];
}

// Whole-number division, then the limits: a width of 360 gives a height of 60, 200 gives 33 and is
// raised to 50, and 728 gives 121 and is cut to 90.
NetworkAdSize NetworkAdSize::AnchoredAdaptive(int width) {
    // An anchored adaptive banner is about a sixth of its width high, within the banner heights.
    const int height = std::clamp(width / 6, 50, 90);
    return {"anchored-adaptive", width, height};
}

void AdNetwork::Record(std::string_view call, std::string_view unit, const nlohmann::ordered_json& params) {
    services_.events().Record(Service::Network, call, unit, params);
}

const FormatSettings& AdNetwork::FormatOf(AdFormat format) const {
    return services_.settings().network.formats[static_cast<int>(format)];
}

// The format's switch comes first, so a unit set to fill still gets nothing when its format is
// off. After that the first entry with the unit's id decides, and a unit that is not listed fills.
bool AdNetwork::Fills(AdFormat format, const std::string& unit) const {
    if (!FormatOf(format).fill) return false;
    for (const UnitSetting& setting : services_.settings().network.units)
        if (setting.id == unit) return setting.fill;
    return true;
}

AdValue AdNetwork::ValueOf(AdFormat format) const {
    const FormatSettings& f = FormatOf(format);
    // Micros are millionths of the currency's unit: a revenue of 0.0035 becomes 3500. Rounding
    // matters because the floating-point product can land just under the whole number, which a
    // plain cast would lower by one.
    return {f.currency, static_cast<std::int64_t>(std::llround(f.revenue * 1e6))};
}

ResponseInfo AdNetwork::Response() const { return {services_.settings().network.adSource, "HouseAdapter"}; }

void AdNetwork::Initialize(engine::Component& owner, std::function<void(const AdapterStatusMap&)> done) {
    Record("Initialize", "", nlohmann::ordered_json::object());
    engine::Ref<engine::Component> who(owner);
    // The adapters are read when the delay ends, not when the call is made. Two settings with the
    // same class name share one map entry, and the later one wins.
    services_.Later(services_.settings().network.initSeconds, [this, who, done = std::move(done)] {
        if (!who) return;
        AdapterStatusMap statuses;
        for (const AdapterSetting& adapter : services_.settings().network.adapters)
            statuses[adapter.className] = {adapter.ready, adapter.description};
        engine::Guarded(who.get(), "ad network initialised", [&] { done(statuses); });
    });
}

std::shared_ptr<NetworkBannerView> AdNetwork::CreateBanner(const std::string& unit, const NetworkAdSize& size,
                                                           NetworkPosition position) {
    Record("CreateBanner", unit,
           {{"size", size.kind}, {"width", size.width}, {"height", size.height}, {"position", PositionName(position)}});
    auto view = std::make_shared<NetworkBannerView>(*this, unit, size, position);
    // A newer banner takes over as the target of taps, even while an older one is still shown. The
    // reference is weak so that the view ends with its last owner.
    banner_ = view;
    return view;
}

void AdNetwork::LoadFullScreen(AdFormat format, engine::Component& owner, const std::string& unit,
                               FullScreenLoaded done) {
    Record(LoadCall(format), unit, nlohmann::ordered_json::object());
    engine::Ref<engine::Component> who(owner);
    services_.Later(FormatOf(format).loadSeconds, [this, format, unit, who, done = std::move(done)] {
        // With the owner gone no ad is made at all, since nobody would be left to receive it.
        if (!who) return;
        std::shared_ptr<NetworkFullScreenAd> ad;
        NetworkError error;
        if (!Online())
            error.message = "No network connection.";
        else if (!Fills(format, unit))
            error.message = "No fill.";
        else
            ad = std::make_shared<NetworkFullScreenAd>(*this, format, unit);
        // The error lives in this lambda, so its pointer holds only during the call; a callback
        // that needs the message later must copy it.
        engine::Guarded(who.get(), "ad network loaded", [&] { done(ad, ad ? nullptr : &error); });
    });
}

void AdNetwork::PlayerTaps(AdFormat format) {
    if (format == AdFormat::Banner) {
        auto view = banner_.lock();
        // A tap counts only on a banner that the player could see: one both shown and loaded.
        if (!view || view->destroyed_ || !view->shown_ || !view->loaded_) return;
        services_.Later(0, [weak = std::weak_ptr(view)] {
            auto v = weak.lock();
            // The view can be released or destroyed between the tap and its delivery, so both are
            // checked again.
            if (!v || v->destroyed_) return;
            v->Clicked.Raise();
            v->Opened.Raise();
        });
        return;
    }
    auto ad = showing_.lock();
    // The reference is cleared when the ad closes, so a tap after that, or one meant for the other
    // format, does nothing.
    if (!ad || ad->format_ != format) return;
    services_.Later(0, [weak = std::weak_ptr(ad)] {
        if (auto a = weak.lock()) a->Clicked.Raise();
    });
}

// The banner view.

NetworkBannerView::NetworkBannerView(AdNetwork& network, std::string unit, NetworkAdSize size, NetworkPosition position)
    : network_(network), unit_(std::move(unit)), size_(std::move(size)), position_(position) {}

ResponseInfo NetworkBannerView::responseInfo() const { return network_.Response(); }

void NetworkBannerView::Load() {
    network_.Record("LoadBanner", unit_, nlohmann::ordered_json::object());
    // The call is logged even when it is ignored. A second load during a running one is dropped,
    // so the two calls share a single result.
    if (destroyed_ || loading_) return;
    loading_ = true;
    // A weak reference keeps a pending load from prolonging the view's life. It requires the view
    // to be held by a shared_ptr, as CreateBanner arranges.
    network_.services_.Later(network_.FormatOf(AdFormat::Banner).loadSeconds, [weak = weak_from_this()] {
        if (auto view = weak.lock()) view->FinishLoad();
    });
}

void NetworkBannerView::FinishLoad() {
    loading_ = false;
    if (destroyed_) return;
    if (!Online() || !network_.Fills(AdFormat::Banner, unit_)) {
        // A failed reload also gives up the ad loaded before, so taps are ignored until a load
        // succeeds.
        loaded_ = false;
        LoadFailed.Raise(NetworkError{Online() ? "No fill." : "No network connection."});
        return;
    }
    loaded_ = true;
    // A new ad has its own impression to earn, so the mark left by the previous one is cleared
    // before the display check.
    displayed_ = false;
    if (shown_) Display();
    Loaded.Raise();
}

void NetworkBannerView::Show() {
    network_.Record("ShowBanner", unit_, nlohmann::ordered_json::object());
    if (destroyed_) return;
    shown_ = true;
    // Before a load has succeeded the wish to be shown is only remembered, and FinishLoad displays
    // the ad. Hiding and showing the same ad again does not pay twice, because displayed_ stays
    // set until the next load.
    if (loaded_ && !displayed_) Display();
}

void NetworkBannerView::Hide() {
    network_.Record("HideBanner", unit_, nlohmann::ordered_json::object());
    shown_ = false;
}

void NetworkBannerView::SetPosition(NetworkPosition position) {
    network_.Record("SetBannerPosition", unit_, {{"position", PositionName(position)}});
    position_ = position;
}

void NetworkBannerView::Destroy() {
    network_.Record("DestroyBanner", unit_, nlohmann::ordered_json::object());
    // Nothing clears this flag: a pending load or event that finds it set stops without raising
    // anything.
    destroyed_ = true;
    shown_ = false;
}

void NetworkBannerView::Display() {
    displayed_ = true;
    network_.services_.CountShown(AdFormat::Banner);
    // The value is taken now and carried along, so the payment matches the settings at the time of
    // display.
    const AdValue value = network_.ValueOf(AdFormat::Banner);
    network_.services_.Later(0, [weak = weak_from_this(), value] {
        auto view = weak.lock();
        if (!view || view->destroyed_) return;
        view->Impression.Raise();
        view->Paid.Raise(value);
    });
}

// Interstitial and app-open ads.

NetworkFullScreenAd::NetworkFullScreenAd(AdNetwork& network, AdFormat format, std::string unit)
    : network_(network), format_(format), unit_(std::move(unit)) {}

ResponseInfo NetworkFullScreenAd::responseInfo() const { return network_.Response(); }

// Tells only whether this ad is unused. Another ad may be on screen, so Show can still fail after
// a true answer.
bool NetworkFullScreenAd::CanShowAd() const {
    const bool can = !shown_ && !destroyed_;
    network_.Record(std::string("Can") + "Show" + AdName(format_), unit_, {{"ready", can}});
    return can;
}

void NetworkFullScreenAd::Show() {
    network_.Record(std::string("Show") + AdName(format_), unit_, nlohmann::ordered_json::object());
    // The scheduled steps hold this strong reference, so the ad outlives a caller that lets go of
    // it straight after Show.
    auto self = shared_from_this();
    const auto fail = [&](const char* message) {
        network_.services_.Later(0, [self, message] { self->FailedToShow.Raise(NetworkError{message}); });
    };
    if (shown_ || destroyed_) return fail("The ad has been shown or destroyed.");
    const double seconds = network_.FormatOf(format_).showSeconds;
    if (!network_.services_.ShowFullScreen(format_, seconds, [self] {
            // Cleared before the event, so a handler of Closed no longer finds this ad as the one
            // on screen.
            self->network_.showing_.reset();
            self->Closed.Raise();
        }))
        return fail("Another full-screen ad is showing.");
    // Set only once the screen has been granted: an ad refused because another was showing can be
    // tried again.
    shown_ = true;
    network_.showing_ = self;
    const AdValue value = network_.ValueOf(format_);
    network_.services_.Later(0, [self, value] {
        self->Opened.Raise();
        self->Impression.Raise();
        self->Paid.Raise(value);
    });
}

void NetworkFullScreenAd::Destroy() {
    network_.Record(std::string("Destroy") + AdName(format_), unit_, nlohmann::ordered_json::object());
    destroyed_ = true;
}

}  // namespace services
