/*
 * Turns layer names into layer numbers and bit masks, and back. The 32 names sit in a module of
 * the current engine, so SetLayerName changes what later lookups return, while masks already built
 * keep their bits.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// The names of this run's layers.
class LayerNames : public EngineModule {
public:
    LayerNames() {
        names[0] = "Default";
        names[1] = "TransparentFX";
        // Slot 2 must agree with Physics::IgnoreRaycastLayer, which is 1 << 2.
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
    std::array<std::string, 32> names;
};

std::array<std::string, 32>& Names() { return Engine::Current().Module<LayerNames>().names; }

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // "Water" and "UI" give 16 | 32 = 48 under the initial names.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Slots without a name hold an empty string, so an empty name would otherwise match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // The lowest layer wins when two share a name.
    for (int layer = 0; layer < 32; ++layer)
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Warning("Layer {} is outside 0..31; it cannot be named \"{}\".", layer, name);
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
