/*
 * Blends, repairs and looks up camera states. BlendTowards moves a state toward a target,
 * overwriting its own starting point on each call; ClampToValid corrects a state's numbers in
 * place; Find hands out a pointer into the list's own storage.
 */
#include "kits/third_person/camera/vThirdPersonCameraState.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

using engine::Mathf;

void vThirdPersonCameraState::BlendTowards(const vThirdPersonCameraState& to, float t) {
    // The start is the current value, so repeated calls with the same t approach the target in
    // shrinking steps: 2.5 toward 4.5 at 0.5 gives 3.5, then 4.0.
    auto blend = [t](float& value, float target) { value = Mathf::Lerp(value, target, t); };
    Name = to.Name;
    blend(forward, to.forward);
    blend(right, to.right);
    blend(defaultDistance, to.defaultDistance);
    blend(maxDistance, to.maxDistance);
    blend(minDistance, to.minDistance);
    blend(height, to.height);
    blend(smooth, to.smooth);
    blend(xMouseSensitivity, to.xMouseSensitivity);
    blend(yMouseSensitivity, to.yMouseSensitivity);
    blend(yMinLimit, to.yMinLimit);
    blend(yMaxLimit, to.yMaxLimit);
    blend(xMinLimit, to.xMinLimit);
    blend(xMaxLimit, to.xMaxLimit);
    rotationOffSet = engine::Vector3::Lerp(rotationOffSet, to.rotationOffSet, t);
    useZoom = to.useZoom;
}

void vThirdPersonCameraState::ClampToValid(std::string_view owner) {
    auto nonNegative = [&](float& value, std::string_view field) {
        // NaN fails this test too and becomes 0.
        if (value >= 0) return;
        engine::Log::Warning("{}: camera state \"{}\" {} {} is negative, using 0", owner, Name, field, value);
        value = 0;
    };
    nonNegative(defaultDistance, "defaultDistance");
    nonNegative(minDistance, "minDistance");
    nonNegative(smooth, "smooth");
    // Must follow the minDistance correction: with min -1 and max -0.5, min becomes 0 first and
    // max is then raised to 0.
    if (maxDistance < minDistance) {
        engine::Log::Warning("{}: camera state \"{}\" maxDistance {} is below minDistance {}, using {}", owner, Name,
                             maxDistance, minDistance, minDistance);
        maxDistance = minDistance;
    }
    if (yMaxLimit < yMinLimit) {
        engine::Log::Warning("{}: camera state \"{}\" yMaxLimit {} is below yMinLimit {}, using {}", owner, Name,
                             yMaxLimit, yMinLimit, yMinLimit);
        yMaxLimit = yMinLimit;
    }
    if (xMaxLimit < xMinLimit) {
        engine::Log::Warning("{}: camera state \"{}\" xMaxLimit {} is below xMinLimit {}, using {}", owner, Name,
                             xMaxLimit, xMinLimit, xMinLimit);
        xMaxLimit = xMinLimit;
    }
}

// Among duplicate names the first wins. The pointer refers into tpCameraStates and dangles once
// that vector reallocates.
const vThirdPersonCameraState* vThirdPersonCameraListData::Find(std::string_view name) const {
    for (const auto& state : tpCameraStates)
        if (state.Name == name) return &state;
    return nullptr;
}
