#pragma once
// Remembers which (kind, id) pairs have been reported, so that a warning about a missing name is
// written once per owner and not every frame.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class OnceSet {
public:
    // True the first time a pair is seen.
    bool First(char kind, int id) {
        const std::uint64_t key =
            (static_cast<std::uint64_t>(static_cast<unsigned char>(kind)) << 32) | static_cast<std::uint32_t>(id);
        if (std::find(seen_.begin(), seen_.end(), key) != seen_.end()) return false;
        seen_.push_back(key);
        return true;
    }

private:
    std::vector<std::uint64_t> seen_;
};

}  // namespace engine
