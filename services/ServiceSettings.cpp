/*
 * Turns JSON text into a ServiceSettings and back. Parsing starts from a full set of defaults with
 * randomly made ids, then a Reader walks the parsed tree and overwrites one field at a time, so a
 * value that fails its check is logged and leaves the default standing. When the file is absent,
 * the defaults are both written out and kept in memory, so a later load reads the same ids. Key
 * names and the conditions for optional keys stand in the reading and in the writing functions and
 * must change together.
 */
#include "services/ServiceSettings.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace services {

namespace {

using nlohmann::json;
using Reachability = engine::NetworkReachability;

constexpr std::uintmax_t kLargestFile = 1 << 20;  // a settings file has no need of more
constexpr double kLongestWait = 3600;             // seconds: latencies and durations
constexpr double kLargestRevenue = 1000;          // per impression

// Indexed by the numeric value of AdFormat, so the order must follow the enum: Interstitial is 2
// and gives "interstitial". These are also section names in the file; renaming one makes existing
// files fall back to that section's defaults without a warning, since an absent key is not
// reported.
const std::array<const char*, kAdFormatCount> kFormatNames = {"banner", "mrec", "interstitial", "rewarded", "appOpen"};
// These names serve twice: as keys under "units" in the file and as what callers pass to
// ServiceSettings::Unit, which compares them exactly.
const char* const kMediationUnits[] = {"LovinBanner",       "LovinBanner2",  "LovinMRec",
                                       "LovinInterstitial", "LovinRewarded", "LovinAppOpen"};
const char* const kNetworkUnits[] = {"ADMOB_APP_ID", "ADMOB_BANNER_AD_ID", "ADMOB_INTERTITIAL_AD_ID",
                                     "ADMOB_AppOpen_AD_ID"};
// The name under which Unit() returns the SDK key. In the file the same value stands under
// "sdkKey" in the mediation section.
constexpr const char* kSdkKeyName = "MaxSdkKey";

// The text is used both to write the file and, through Choice, to recognise what it holds, so a
// changed name makes files with the old one warn and take the default. The last case breaks out to
// the final return so that every path returns a text.
const char* ReachabilityName(Reachability reachability) {
    switch (reachability) {
        case Reachability::NotReachable:
            return "none";
        case Reachability::ReachableViaCarrierDataNetwork:
            return "carrier-data";
        case Reachability::ReachableViaLocalAreaNetwork:
            break;
    }
    return "local-network";
}

const char* FetchName(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Throttled:
            return "throttled";
        case FetchOutcome::Error:
            return "error";
        case FetchOutcome::Success:
            break;
    }
    return "success";
}

// Ad units and keys are made anew, at random, for a file that does not exist yet.
std::string RandomText(std::size_t length, std::string_view alphabet) {
    // Seeded once per process, at the first call; later calls go on in the same sequence, so units
    // made one after another do not start from the same state.
    static std::mt19937_64 generator{std::random_device{}()};
    // Both bounds are included, hence the minus one: the 16 characters of kHex give 0 to 15. The
    // alphabet must not be empty, or the subtraction would wrap to a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length, ' ');
    for (char& c : text) c = alphabet[pick(generator)];
    return text;
}
constexpr std::string_view kHex = "0123456789abcdef";
constexpr std::string_view kAlphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Lower case only, as kHex lists no capitals: an id with "A" to "F" is refused. The length and
// alphabet match what DefaultServiceSettings generates, so the defaults pass when they are read
// back.
bool IsMediationUnit(const std::string& id) {
    return id.size() == 16 && id.find_first_not_of(kHex) == std::string::npos;
}
bool IsSdkKey(const std::string& key) {
    return key.size() == 86 && key.find_first_not_of(kAlphanumeric) == std::string::npos;
}
bool IsNetworkUnit(const std::string& id) {
    if (id.empty() || id.size() > 200) return false;
    // Accepts '!' to '~'. A byte outside ASCII is refused whether char is signed or not: as a
    // negative number it falls below the space, as a positive one it lies above '~'.
    for (char c : id)
        if (c <= ' ' || c > '~') return false;
    return true;
}

// A string is taken without its JSON quotes, while dump() gives the literal of anything else: 2
// becomes "2" and true becomes "true", the form in which remote values are held.
std::string ValueText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// Reads the file's keys into settings that hold the defaults; each key that cannot be used is warned
// about, by its path in the file, and keeps its default.
class Reader {
public:
    explicit Reader(std::string_view fileName) : file_(fileName) {}

    // The object at `key` of `parent`, or null (with a warning when it is there but not an object).
    const json* Object(const json& parent, const std::string& path, const char* key) {
        // A null pointer stands for "absent" and for "wrong type" alike, so a caller needs one
        // test to leave a whole section at its defaults; only the wrong type has been warned
        // about.
        const json* value = Find(parent, key);
        if (value && !value->is_object()) {
            Warn(Join(path, key), "must be an object", "its defaults");
            return nullptr;
        }
        return value;
    }

    void Bool(const json& parent, const std::string& path, const char* key, bool& out) {
        const json* value = Find(parent, key);
        if (!value) return;
        if (value->is_boolean()) {
            out = value->get<bool>();
        } else {
            // `out` still holds the default here, so the warning names the value that stays in
            // force.
            Warn(Join(path, key), "must be true or false", out ? "true" : "false");
        }
    }

    void Number(const json& parent, const std::string& path, const char* key, double& out, double low, double high) {
        const json* value = Find(parent, key);
        if (!value) return;
        // Anything that is not a number becomes NaN, which fails the check below, so a wrong type
        // and a value out of range share one warning. Both limits are allowed values.
        const double read = value->is_number() ? value->get<double>() : std::nan("");
        if (std::isfinite(read) && read >= low && read <= high) {
            out = read;
        } else {
            Warn(Join(path, key), fmt::format("must be a number from {} to {}", low, high), fmt::format("{}", out));
        }
    }

    void Integer(const json& parent, const std::string& path, const char* key, int& out, int low, int high) {
        const json* value = Find(parent, key);
        if (!value) return;
        // A number written with a fraction or exponent, such as 4096.0, is not an integer to the
        // JSON library and is refused. Comparing as a double keeps a huge value from overflowing:
        // 5000000000 is found to be above `high` before anything is cast to int. NaN fails both
        // comparisons, so no separate test is needed.
        const double read = value->is_number_integer() ? value->get<double>() : std::nan("");
        if (read >= low && read <= high) {
            out = static_cast<int>(read);
        } else {
            Warn(Join(path, key), fmt::format("must be a whole number from {} to {}", low, high),
                 fmt::format("{}", out));
        }
    }

    void Text(const json& parent, const std::string& path, const char* key, std::string& out) {
        const json* value = Find(parent, key);
        if (!value) return;
        if (value->is_string() && value->get<std::string>().size() <= 200) {
            out = value->get<std::string>();
        } else {
            Warn(Join(path, key), "must be a text of at most 200 characters", "\"" + out + "\"");
        }
    }

    // A secret: the warning never repeats what the file holds.
    void Secret(const json& parent, const std::string& path, const char* key, std::string& out,
                bool (*valid)(const std::string&), const char* shape) {
        const json* value = Find(parent, key);
        if (!value) return;
        if (value->is_string() && valid(value->get<std::string>())) {
            out = value->get<std::string>();
        } else {
            // The replacement is described and not printed, as `out` holds a secret too: the one
            // DefaultServiceSettings has just made. The file is not corrected, so each load makes
            // another until the entry is valid.
            Warn(Join(path, key), std::string("must be ") + shape, "a new one for this run");
        }
    }

    template <class Enum, std::size_t N>
    void Choice(const json& parent, const std::string& path, const char* key, Enum& out,
                const std::array<Enum, N>& choices, const char* (*name)(Enum)) {
        const json* value = Find(parent, key);
        if (!value) return;
        // Collects the names passed over so far; the list is complete only when no choice matched,
        // which is when the warning needs it. The comparison is exact, so "Success" does not match
        // "success".
        std::string allowed;
        for (Enum choice : choices) {
            if (value->is_string() && value->get<std::string>() == name(choice)) {
                out = choice;
                return;
            }
            allowed += allowed.empty() ? "" : ", ";
            allowed += fmt::format("\"{}\"", name(choice));
        }
        Warn(Join(path, key), "must be one of " + allowed, fmt::format("\"{}\"", name(out)));
    }

    // `key` is the full path and `instead` is what stays in force. With "memoryMB": 0 in the file
    // the message ends: "memoryMB" must be a whole number from 1 to 16777216; using 4096.
    void Warn(const std::string& key, const std::string& problem, const std::string& instead) {
        engine::Log::Warning("Services: {}: \"{}\" {}; using {}.", file_, key, problem, instead);
    }

    // A top-level key has an empty path and gets no leading dot; deeper ones read like
    // "ads-network.units.ADMOB_APP_ID.id".
    static std::string Join(const std::string& path, const char* key) {
        return path.empty() ? std::string(key) : path + "." + key;
    }

private:
    // The pointer leads into the parsed tree, so it is valid only while the root lives and is
    // unchanged. A key that is present with the value null is found, and so gets a warning, where
    // an absent key is passed over in silence.
    static const json* Find(const json& parent, const char* key) {
        const auto found = parent.find(key);
        return found == parent.end() ? nullptr : &*found;
    }

    std::string file_;
};

// `network` chooses between the two sections that share FormatSettings: the network one has a
// currency but no refresh time. Keys that do not apply to a format are not looked at, so they
// raise no warning. FormatJson follows the same conditions.
void ReadFormat(Reader& reader, const json& parent, const std::string& path, AdFormat format, FormatSettings& out,
                bool network) {
    const char* key = FormatName(format);
    const json* section = reader.Object(parent, path, key);
    if (!section) return;
    const std::string at = Reader::Join(path, key);
    const bool fullScreen = format != AdFormat::Banner && format != AdFormat::MRec;
    reader.Bool(*section, at, "fill", out.fill);
    reader.Number(*section, at, "loadSeconds", out.loadSeconds, 0, kLongestWait);
    if (fullScreen) reader.Number(*section, at, "showSeconds", out.showSeconds, 0, kLongestWait);
    // The one duration here that may not be 0: a refresh takes at least 1 second, whereas loading
    // and showing may take no time.
    if (!fullScreen && !network) reader.Number(*section, at, "refreshSeconds", out.refreshSeconds, 1, kLongestWait);
    reader.Number(*section, at, "revenue", out.revenue, 0, kLargestRevenue);
    if (network) reader.Text(*section, at, "currency", out.currency);
}

// Goes over the units the defaults set up, not over the file's entries, so the file can change a
// unit but not add or remove one; an unknown name is ignored without a warning. `id` and `fill`
// are checked apart: a bad id still lets `fill` be read.
void ReadUnits(Reader& reader, const json& parent, const std::string& path, std::vector<UnitSetting>& units,
               bool (*valid)(const std::string&), const char* shape) {
    const json* section = reader.Object(parent, path, "units");
    if (!section) return;
    const std::string at = Reader::Join(path, "units");
    for (UnitSetting& unit : units) {
        const json* entry = reader.Object(*section, at, unit.name.c_str());
        if (!entry) continue;
        const std::string here = Reader::Join(at, unit.name.c_str());
        reader.Secret(*entry, here, "id", unit.id, valid, shape);
        reader.Bool(*entry, here, "fill", unit.fill);
    }
}

// All or nothing, unlike the other sections: the file's list replaces the default one, and a
// single malformed entry keeps the whole default list. An empty object is valid and leaves no
// adapters.
void ReadAdapters(Reader& reader, const json& parent, const std::string& path, std::vector<AdapterSetting>& out) {
    const json* section = reader.Object(parent, path, "adapters");
    if (!section) return;
    // Gathered apart from `out`, so that returning halfway through leaves the defaults untouched.
    std::vector<AdapterSetting> adapters;
    for (const auto& [className, entry] : section->items()) {
        const std::string at = Reader::Join(Reader::Join(path, "adapters"), className.c_str());
        // The order of these tests matters: `entry` is const, and indexing a const JSON object by
        // a key it lacks is undefined, so contains() has to come first.
        if (!entry.is_object() || !entry.contains("ready") || !entry["ready"].is_boolean()) {
            reader.Warn(at, "must be an object with \"ready\" true or false", "the default adapters");
            return;
        }
        AdapterSetting adapter{className, entry["ready"].get<bool>(), ""};
        // Optional: when it is absent or unusable the description stays empty and the adapter is
        // still accepted.
        reader.Text(entry, at, "description", adapter.description);
        adapters.push_back(std::move(adapter));
    }
    out = std::move(adapters);
}

void ReadMediation(Reader& reader, const json& root, MediationSettings& out) {
    const std::string path = "ads-mediation";
    const json* section = reader.Object(root, "", path.c_str());
    if (!section) return;
    reader.Secret(*section, path, "sdkKey", out.sdkKey, IsSdkKey, "86 letters and digits");
    reader.Number(*section, path, "initSeconds", out.initSeconds, 0, kLongestWait);
    reader.Text(*section, path, "network", out.network);
    ReadUnits(reader, *section, path, out.units, IsMediationUnit, "16 hexadecimal digits");
    // Formats are visited by number, 0 to 4, which relies on AdFormat having consecutive values
    // from 0 and on kAdFormatCount matching it.
    for (int f = 0; f < kAdFormatCount; ++f)
        ReadFormat(reader, *section, path, static_cast<AdFormat>(f), out.formats[f], false);
}

void ReadNetwork(Reader& reader, const json& root, NetworkSettings& out) {
    const std::string path = "ads-network";
    const json* section = reader.Object(root, "", path.c_str());
    if (!section) return;
    reader.Number(*section, path, "initSeconds", out.initSeconds, 0, kLongestWait);
    reader.Text(*section, path, "adSource", out.adSource);
    ReadAdapters(reader, *section, path, out.adapters);
    ReadUnits(reader, *section, path, out.units, IsNetworkUnit, "a text of printable characters without spaces");
    // The other two formats are neither read here nor written by SerializeServiceSettings, so in
    // the network section they keep the initial values of FormatSettings.
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::AppOpen})
        ReadFormat(reader, *section, path, format, out.formats[static_cast<int>(format)], true);
}

// Merges into the defaults: a key in the file replaces or adds a value, and a default the file
// does not mention stays. Arrays, objects and null are refused, as they have no plain text form.
void ReadRemoteValues(Reader& reader, const json& parent, const std::string& path,
                      std::map<std::string, std::string>& values) {
    const json* section = reader.Object(parent, path, "values");
    if (!section) return;
    for (const auto& [key, value] : section->items()) {
        if (value.is_primitive() && !value.is_null()) {
            values[key] = ValueText(value);
        } else {
            reader.Warn(Reader::Join(Reader::Join(path, "values"), key.c_str()),
                        "must be a number, true, false or a text", values.count(key) ? "its default" : "no value");
        }
    }
}

// An address that is not a web page's keeps its default: the game opens nothing else.
void ReadLink(Reader& reader, const json& links, const char* key, std::string& out) {
    std::string read = out;
    reader.Text(links, "links", key, read);
    if (read.starts_with("https://") || read.starts_with("http://")) {
        out = read;
    } else {
        reader.Warn(Reader::Join("links", key), "must be an http or https address", "\"" + out + "\"");
    }
}

// Each section is read on its own, so one that is missing or malformed does not keep the others
// from being read.
void ReadServices(Reader& reader, const json& root, ServiceSettings& out) {
    // Choice accepts only what is listed here, so a new enum value needs an entry here as well as
    // a name in ReachabilityName.
    static constexpr std::array kReachabilities = {Reachability::NotReachable,
                                                   Reachability::ReachableViaCarrierDataNetwork,
                                                   Reachability::ReachableViaLocalAreaNetwork};
    reader.Choice(root, "", "internet", out.internet, kReachabilities, ReachabilityName);
    reader.Integer(root, "", "memoryMB", out.memoryMB, 1, 1 << 24);
    reader.Bool(root, "", "consent", out.consent);
    ReadMediation(reader, root, out.mediation);
    ReadNetwork(reader, root, out.network);
    if (const json* analytics = reader.Object(root, "", "analytics")) {
        reader.Bool(*analytics, "analytics", "available", out.analytics.available);
        reader.Number(*analytics, "analytics", "checkSeconds", out.analytics.checkSeconds, 0, kLongestWait);
    }
    if (const json* remote = reader.Object(root, "", "remote-config")) {
        static constexpr std::array kFetches = {FetchOutcome::Success, FetchOutcome::Throttled, FetchOutcome::Error};
        RemoteConfigSettings& r = out.remoteConfig;
        const std::string path = "remote-config";
        reader.Bool(*remote, path, "available", r.available);
        reader.Number(*remote, path, "checkSeconds", r.checkSeconds, 0, kLongestWait);
        reader.Choice(*remote, path, "fetch", r.fetch, kFetches, FetchName);
        reader.Number(*remote, path, "fetchSeconds", r.fetchSeconds, 0, kLongestWait);
        // The upper limit is 7 * 24 * 3600 = 604800 seconds, one week, as a throttled wait may be
        // far longer than the hour allowed for the other durations.
        reader.Number(*remote, path, "throttleSeconds", r.throttleSeconds, 0, 7 * 24 * kLongestWait);
        ReadRemoteValues(reader, *remote, path, r.values);
    }
    if (const json* links = reader.Object(root, "", "links")) {
        ReadLink(reader, *links, "privacyPolicy", out.links.privacyPolicy);
        ReadLink(reader, *links, "moreGames", out.links.moreGames);
        ReadLink(reader, *links, "rateUs", out.links.rateUs);
    }
}

// Writes just the keys ReadFormat would read for this format and section. A mediation banner gets
// refreshSeconds but no showSeconds; a network interstitial gets showSeconds and currency.
json FormatJson(AdFormat format, const FormatSettings& s, bool network) {
    const bool fullScreen = format != AdFormat::Banner && format != AdFormat::MRec;
    json out = {{"fill", s.fill}, {"loadSeconds", s.loadSeconds}};
    if (fullScreen) out["showSeconds"] = s.showSeconds;
    if (!fullScreen && !network) out["refreshSeconds"] = s.refreshSeconds;
    out["revenue"] = s.revenue;
    if (network) out["currency"] = s.currency;
    return out;
}

json UnitsJson(const std::vector<UnitSetting>& units) {
    // Made an object at once: a default json is null, so an empty list would be written as null,
    // which Object() refuses with a warning when the file is read.
    json out = json::object();
    for (const UnitSetting& unit : units) out[unit.name] = {{"id", unit.id}, {"fill", unit.fill}};
    return out;
}

// Undoes ValueText so that the file shows natural types: "2" is written as the number 2 and "true"
// as a boolean. A text that is not JSON, such as hello, or that parses to an array or object, is
// written as a string.
json RemoteValueJson(const std::string& text) {
    json value = json::parse(text, nullptr, false);
    return value.is_discarded() || !value.is_primitive() ? json(text) : value;
}

// Missing is kept apart from the two failures because it alone makes LoadServiceSettings create
// the file; mixing them up could overwrite a file that exists but cannot be read.
enum class ReadResult { Missing, Read, Unreadable, TooLarge };

ReadResult ReadSmallFile(const std::filesystem::path& file, std::string& text) {
    std::error_code ec;
    // The error code form does not throw; a status that cannot be obtained gives a type that is
    // neither not_found nor regular, and so ends as Unreadable. Directories and devices end there
    // too, before any attempt to open them.
    const auto type = std::filesystem::status(file, ec).type();
    if (type == std::filesystem::file_type::not_found) return ReadResult::Missing;
    if (type != std::filesystem::file_type::regular) return ReadResult::Unreadable;
    // Checked before reading, so an oversized file is never loaded into memory. A file of exactly
    // 1048576 bytes is still accepted.
    if (std::filesystem::file_size(file, ec) > kLargestFile) return ReadResult::TooLarge;
    std::ifstream in(file, std::ios::binary);
    if (!in) return ReadResult::Unreadable;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() ? ReadResult::Unreadable : ReadResult::Read;
}

}  // namespace

// The value indexes the table unchecked, so it must be one of the five formats.
const char* FormatName(AdFormat format) { return kFormatNames[static_cast<int>(format)]; }

const std::string& ServiceSettings::Unit(std::string_view name) const {
    // Gives the function something lasting to return by reference when no name matches. The other
    // results refer into this object, so they are valid only as long as it lives and its units are
    // not changed.
    static const std::string none;
    if (name == kSdkKeyName) return mediation.sdkKey;
    // Mediation units are searched first, so they would win if a name stood in both lists.
    for (const auto* units : {&mediation.units, &network.units})
        for (const UnitSetting& unit : *units)
            if (unit.name == name) return unit.id;
    return none;
}

// Every call makes new ids, so two calls give different settings. To keep the ids, the result has
// to be written out, as LoadServiceSettings does for an absent file.
ServiceSettings DefaultServiceSettings() {
    ServiceSettings s;
    MediationSettings& m = s.mediation;
    m.sdkKey = RandomText(86, kAlphanumeric);
    m.network = "house";
    for (const char* name : kMediationUnits) m.units.push_back({name, RandomText(16, kHex), true});
    // Fills what differs by format; fill, refreshSeconds and currency keep their initial values.
    // The indices below are AdFormat values: 0 banner, 1 mrec, 2 interstitial, 3 rewarded, 4 app
    // open. The first two are not full-screen, so their show time is 0 and is not used in the
    // file.
    auto set = [](FormatSettings& f, double load, double show, double revenue) {
        f.loadSeconds = load;
        f.showSeconds = show;
        f.revenue = revenue;
    };
    set(m.formats[0], 1, 0, 0.0004);
    set(m.formats[1], 1, 0, 0.0008);
    set(m.formats[2], 2, 5, 0.008);
    set(m.formats[3], 3, 15, 0.015);
    set(m.formats[4], 2, 5, 0.004);

    NetworkSettings& n = s.network;
    n.adSource = "house";
    n.adapters = {{"MobileAds", true, "Ready."}};
    // The prefix and 20 characters make 24, all printable and without spaces, so the id passes
    // IsNetworkUnit when it is read back.
    for (const char* name : kNetworkUnits) n.units.push_back({name, "net-" + RandomText(20, kAlphanumeric), true});
    set(n.formats[0], 1, 0, 0.0003);
    set(n.formats[2], 2, 5, 0.006);
    set(n.formats[4], 2, 5, 0.003);

    s.links = {"https://herocity.example/privacy", "https://herocity.example/games", "https://herocity.example/rate"};
    // Held as text, like values from the file; RemoteValueJson turns these into numbers and
    // booleans when they are written.
    s.remoteConfig.values = {{"morvaleOccurance", "2"},
                             {"morvaleNeedAppOpen", "true"},
                             {"morvale_revenue_multiplier", "1"},
                             {"morvale_needBanner", "true"}};
    return s;
}

// The result contains the SDK key and unit ids in clear, so it is meant for the file and not for a
// log.
std::string SerializeServiceSettings(const ServiceSettings& s) {
    json root;
    root["internet"] = ReachabilityName(s.internet);
    root["memoryMB"] = s.memoryMB;
    root["consent"] = s.consent;
    json mediation = {{"sdkKey", s.mediation.sdkKey},
                      {"initSeconds", s.mediation.initSeconds},
                      {"network", s.mediation.network},
                      {"units", UnitsJson(s.mediation.units)}};
    for (int f = 0; f < kAdFormatCount; ++f)
        mediation[kFormatNames[f]] = FormatJson(static_cast<AdFormat>(f), s.mediation.formats[f], false);
    root["ads-mediation"] = mediation;

    json adapters = json::object();
    for (const AdapterSetting& a : s.network.adapters)
        adapters[a.className] = {{"ready", a.ready}, {"description", a.description}};
    json network = {{"initSeconds", s.network.initSeconds},
                    {"adSource", s.network.adSource},
                    {"adapters", adapters},
                    {"units", UnitsJson(s.network.units)}};
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::AppOpen})
        network[FormatName(format)] = FormatJson(format, s.network.formats[static_cast<int>(format)], true);
    root["ads-network"] = network;

    root["analytics"] = {{"available", s.analytics.available}, {"checkSeconds", s.analytics.checkSeconds}};
    const RemoteConfigSettings& r = s.remoteConfig;
    json values = json::object();
    for (const auto& [key, text] : r.values) values[key] = RemoteValueJson(text);
    root["remote-config"] = {
        {"available", r.available},       {"checkSeconds", r.checkSeconds},       {"fetch", FetchName(r.fetch)},
        {"fetchSeconds", r.fetchSeconds}, {"throttleSeconds", r.throttleSeconds}, {"values", values}};
    root["links"] = {
        {"privacyPolicy", s.links.privacyPolicy}, {"moreGames", s.links.moreGames}, {"rateUs", s.links.rateUs}};
    // The JSON library keeps object keys sorted, so the file's order is alphabetical and not the
    // order of the assignments above. dump() throws on strings that are not valid UTF-8, so the
    // settings' texts must be.
    return root.dump(2) + "\n";
}

ServiceSettings ParseServiceSettings(std::string_view text, std::string_view fileName) {
    // Made before the text is looked at, so both early returns hand back complete settings, and
    // each key absent from the file already has its value.
    ServiceSettings settings = DefaultServiceSettings();
    // The parser would take a NUL byte for the end of the text and drop the rest unseen.
    if (text.find('\0') != std::string_view::npos) {
        engine::Log::Warning("Services: {} holds a NUL byte, so it is not read; using the default settings.",
                             fileName);
        return settings;
    }
    Reader reader(fileName);
    // The last argument turns exceptions off: a syntax error gives a discarded value, tested next.
    // Reader works with pointers into `root`, which therefore has to outlive ReadServices.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Warning("Services: {} is not a JSON object; using the default settings.", fileName);
        return settings;
    }
    ReadServices(reader, root, settings);
    return settings;
}

bool LoadServiceSettings(const std::filesystem::path& file, ServiceSettings& settings, std::string& error) {
    // Done on every load, before the file is looked at, so leftovers go even when the settings
    // file itself exists.
    engine::RemoveStaleTemporaries(file);
    std::string text;
    switch (ReadSmallFile(file, text)) {
        case ReadResult::Missing: {
            // `settings` is filled before the write, so it holds usable defaults even when the
            // write fails and the function returns false. The file gets these same ids, not a
            // second set.
            settings = DefaultServiceSettings();
            return engine::WriteFileAtomically(file, SerializeServiceSettings(settings), error);
        }
        // An existing file that cannot be used counts as success: the game runs on defaults whose
        // ids last for this load only, and the file is left as it is. The same holds for one that
        // is too large.
        case ReadResult::Unreadable:
            engine::Log::Warning("Services: {} cannot be read; using the default settings.", file.string());
            settings = DefaultServiceSettings();
            return true;
        case ReadResult::TooLarge:
            engine::Log::Warning("Services: {} is larger than {} bytes; using the default settings.", file.string(),
                                 kLargestFile);
            settings = DefaultServiceSettings();
            return true;
        case ReadResult::Read:
            break;
    }
    settings = ParseServiceSettings(text, file.string());
    return true;
}

}  // namespace services
