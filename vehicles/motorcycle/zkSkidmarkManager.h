#pragma once
// One wheel's skid marks: a skid-mark mesh per ground kind, and the rule that a change of ground
// breaks the mark.
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class zkGroundData;
class zkSkidmark;

class zkSkidmarkManager : public zkBehaviour {
    ENGINE_COMPONENT(zkSkidmarkManager)
public:
    std::vector<engine::Ref<zkSkidmark>> skidmarks;  // one per ground entry
    std::vector<int> skidmarksIndexes;               // the last index laid on each ground
    int lastGroundIndex = 0;

    // A copy of each ground entry's skid-mark template, under this manager.
    void Initialize(const zkGroundData* groundData);
    // The point on that ground's mesh; -1 (a broken mark) on the first point after a change of ground.
    int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float intensity, int lastIndex,
                    int groundIndex, float width);
};
