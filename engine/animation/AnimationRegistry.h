#pragma once
// The components the animation system advances, in the order they were enabled. Removal leaves a
// hole that is closed after the pass, so that a component switched off by a callback during the
// pass is skipped safely and the rest keep their order. The component keeps its own slot number.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class AnimationRegistry {
public:
    void Add(T& item) {
        if (item.registrySlot_ >= 0) return;
        item.registrySlot_ = static_cast<int>(items_.size());
        items_.push_back(&item);
    }
    void Remove(T& item) {
        if (item.registrySlot_ < 0) return;
        items_[static_cast<std::size_t>(item.registrySlot_)] = nullptr;
        item.registrySlot_ = -1;
        holes_ = true;
    }
    // Items added during the pass wait for the next one.
    template <class F>
    void ForEach(F&& call) {
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* item = items_[i]) call(*item);
    }
    void Compact() {
        if (!holes_) return;
        std::size_t kept = 0;
        for (T* item : items_) {
            if (!item) continue;
            item->registrySlot_ = static_cast<int>(kept);
            items_[kept++] = item;
        }
        items_.resize(kept);
        holes_ = false;
    }

private:
    std::vector<T*> items_;
    bool holes_ = false;
};

}  // namespace engine
