#pragma once
// A lens-flare asset by identity, as lights and lens flares hold it.
#include <string>

#include "engine/core/AssetHandle.h"

namespace engine {

struct FlareData {
    std::string name;
};

class Flare : public AssetHandle<FlareData> {
public:
    Flare() = default;
    static Flare Create(std::string name) { return Flare(FlareData{std::move(name)}); }

private:
    explicit Flare(FlareData data) : AssetHandle(std::move(data)) {}
};

}  // namespace engine
