#pragma once
// The components a module walks each frame (sounds that play, particle systems, trails), with adding
// and removing in constant time. The component holds its place in a `RegistrySlot registrySlot_`
// member and befriends `ComponentRegistry<T>`; a copied component starts outside every list.
#include <cstddef>
#include <vector>

namespace engine {

class RegistrySlot {
public:
    RegistrySlot() = default;
    RegistrySlot(const RegistrySlot&) {}
    RegistrySlot& operator=(const RegistrySlot&) { return *this; }

private:
    template <class>
    friend class ComponentRegistry;
    int index_ = -1;
};

template <class T>
class ComponentRegistry {
public:
    bool Contains(const T& item) const { return item.registrySlot_.index_ >= 0; }
    void Add(T& item) {
        if (Contains(item)) return;
        item.registrySlot_.index_ = static_cast<int>(items_.size());
        items_.push_back(&item);
    }
    // Moves the last item into the freed place: walk backwards to remove while walking.
    void Remove(T& item) {
        if (!Contains(item)) return;
        const auto index = static_cast<std::size_t>(item.registrySlot_.index_);
        items_[index] = items_.back();
        items_[index]->registrySlot_.index_ = static_cast<int>(index);
        items_.pop_back();
        item.registrySlot_.index_ = -1;
    }
    std::size_t size() const { return items_.size(); }
    T& operator[](std::size_t index) const { return *items_[index]; }

private:
    std::vector<T*> items_;
};

}  // namespace engine
