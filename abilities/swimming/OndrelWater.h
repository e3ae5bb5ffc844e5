#pragma once
// What the hero offers an outside water-surface package: the settings of its interaction with the
// water, floating still (idle) and swimming, and the marker of an object the water carries. Nothing
// in the game reads them.
#include "abilities/core/zkBaseClasses.h"
#include "kits/third_person/vBehaviour.h"

class zkOndrelInteractionData : public zkDataAsset {
public:
    float idleRadius = 0.3f;
    float swimRadius = 0.25f;
    float idleWeight = 1;
    float swimWeight = 1.5f;
    float idleVerticalWeight = 1.2f;
    float swimVerticalWeight = 0.5f;
    float idleShapeMultiplier = 1;
    float swimShapeMultiplier = 1.5f;
    float idleShapeOffset = 0.1f;
    float swimShapeOffset = 0.2f;
    float idleVelocityOffset = 0.01f;
    float swimVelocityOffset = 0.04f;
    bool idleBoostLargeWaves = false;
    bool swimBoostLargeWaves = false;
};

// On an object that the water-surface package floats: the hero that swims.
class zkOndrelObjectBuoyancy : public vBehaviour {
    ENGINE_COMPONENT(zkOndrelObjectBuoyancy)
};
