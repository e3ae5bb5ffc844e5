#include "engine/core/Message.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

void BindingTable::Add(std::string name, Call call) {
    for (auto& entry : entries_) {
        if (entry.name == name) {
            entry.call = std::move(call);  // binding a name again replaces it
            return;
        }
    }
    entries_.push_back({std::move(name), std::move(call)});
}

const BindingTable::Call* BindingTable::Find(std::string_view name) const {
    int index = IndexOf(name);
    return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)].call;
}

int BindingTable::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace detail {
void ReportBadArgument(Behaviour& target, std::string_view method) {
    Log::Error(fmt::format("{}.{} on \"{}\" cannot take the argument it was called with.", target.TypeName(), method,
                           target.gameObject().name()));
}
}  // namespace detail

}  // namespace engine
