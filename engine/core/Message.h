#pragma once
// Methods that may be called by name: delayed calls, messages and animation events find them here.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Behaviour;
class SceneObject;

// The one argument a call by name may carry.
using MessageArg = std::variant<std::monostate, int, float, bool, std::string, SceneObject*>;

// A class's methods by name, in the order they were bound, found through a hash of the name.
class BindingTable {
public:
    using Call = std::function<void(Behaviour&, const MessageArg&)>;

    void Add(std::string name, Call call);
    const Call* Find(std::string_view name) const;
    int IndexOf(std::string_view name) const;
    const Call& At(int index) const { return entries_[static_cast<std::size_t>(index)].call; }
    const std::string& NameAt(int index) const { return entries_[static_cast<std::size_t>(index)].name; }

private:
    struct Entry {
        std::string name;
        std::uint32_t hash;
        Call call;
    };
    // The place of that name in the table, or the free place where the probe for it ends.
    std::size_t Slot(std::string_view name, std::uint32_t hash) const;

    std::vector<Entry> entries_;
    std::vector<int> table_;  // an entry's index + 1 at its name's place; 0 for a free place
};

namespace detail {
template <class A>
bool ConvertArg(const MessageArg& arg, std::decay_t<A>& out);
void ReportBadArgument(Behaviour& target, std::string_view method);
}  // namespace detail

// Fills a class's table of methods callable by name (see `Component::BindMethods`).
class MethodBinder {
public:
    explicit MethodBinder(BindingTable& table) : table_(table) {}

    template <class T>
    void operator()(std::string name, void (T::*method)()) {
        table_.Add(std::move(name),
                   [method](Behaviour& self, const MessageArg&) { (static_cast<T&>(self).*method)(); });
    }
    template <class T, class A>
    void operator()(std::string name, void (T::*method)(A)) {
        std::string label = name;
        table_.Add(std::move(name), [method, label](Behaviour& self, const MessageArg& arg) {
            std::decay_t<A> value{};
            if (!detail::ConvertArg<A>(arg, value)) return detail::ReportBadArgument(self, label);
            (static_cast<T&>(self).*method)(value);
        });
    }

private:
    BindingTable& table_;
};

namespace detail {

// Converts a call's argument to the parameter type of the bound method; false when it cannot.
template <class A>
bool ConvertArg(const MessageArg& arg, std::decay_t<A>& out) {
    using P = std::decay_t<A>;
    if (auto* exact = std::get_if<P>(&arg)) {
        out = *exact;
        return true;
    }
    if constexpr (std::is_arithmetic_v<P>) {
        if (auto* i = std::get_if<int>(&arg)) {
            out = static_cast<P>(*i);
            return true;
        }
        if (auto* f = std::get_if<float>(&arg)) {
            out = static_cast<P>(*f);
            return true;
        }
        if (auto* b = std::get_if<bool>(&arg)) {
            out = static_cast<P>(*b);
            return true;
        }
        if (std::holds_alternative<std::monostate>(arg)) {
            out = P{};
            return true;
        }
    }
    if constexpr (std::is_same_v<P, std::string>) {
        if (std::holds_alternative<std::monostate>(arg)) {
            out.clear();
            return true;
        }
    }
    if constexpr (std::is_pointer_v<P>) {
        if (std::holds_alternative<std::monostate>(arg)) {
            out = nullptr;
            return true;
        }
    }
    return false;
}

}  // namespace detail
}  // namespace engine
