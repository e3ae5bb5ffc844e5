#pragma once
// Layer masks: one bit per object layer (0..31). Layer names come from a table that scenes fill;
// the engine names layers 0, 1, 2, 4 and 5.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name or out of range.
    static std::string LayerToName(int layer);
    // Names a layer for this run; a layer out of range is refused with a warning.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
