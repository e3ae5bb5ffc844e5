/*
 * Keeps a class's callable methods in binding order and finds them by name through an
 * open-addressing hash table. Entries are only appended or replaced in place, so an index from
 * IndexOf stays valid for At and NameAt.
 */
#include "engine/core/Message.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// FNV-1a.
std::uint32_t HashOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return hash;
}

}  // namespace

void BindingTable::Add(std::string name, Call call) {
    const std::uint32_t hash = HashOf(name);
    if (const int index = IndexOf(name); index >= 0) {
        entries_[static_cast<std::size_t>(index)].call = std::move(call);  // binding a name again replaces it
        return;
    }
    entries_.push_back({std::move(name), hash, std::move(call)});
    // At most half full, so that a probe ends soon.
    if (table_.size() < 2 * entries_.size()) {
        // The size stays a power of two because Slot masks with size - 1. The fifth entry finds 8
        // < 10, so the table grows to 16, and each name is placed anew since its place depends on
        // the mask.
        table_.assign(std::max<std::size_t>(8, table_.size() * 2), 0);
        for (std::size_t i = 0; i < entries_.size(); ++i)
            table_[Slot(entries_[i].name, entries_[i].hash)] = static_cast<int>(i) + 1;
        return;
    }
    table_[Slot(entries_.back().name, hash)] = static_cast<int>(entries_.size());
}

const BindingTable::Call* BindingTable::Find(std::string_view name) const {
    int index = IndexOf(name);
    return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)].call;
}

int BindingTable::IndexOf(std::string_view name) const {
    if (table_.empty()) return -1;
    // A free place holds 0, so a name that is not bound comes out as -1.
    return table_[Slot(name, HashOf(name))] - 1;
}

// Linear probing; it ends because the table keeps free places, and it must not run on an empty
// table.
std::size_t BindingTable::Slot(std::string_view name, std::uint32_t hash) const {
    const std::size_t mask = table_.size() - 1;
    std::size_t place = hash & mask;
    while (table_[place] != 0) {
        const Entry& entry = entries_[static_cast<std::size_t>(table_[place] - 1)];
        if (entry.hash == hash && entry.name == name) break;
        place = (place + 1) & mask;
    }
    return place;
}

namespace detail {
void ReportBadArgument(Behaviour& target, std::string_view method) {
    Log::Error(fmt::format("{}.{} on \"{}\" cannot take the argument it was called with.", target.TypeName(), method,
                           target.gameObject().name()));
}
}  // namespace detail

}  // namespace engine
