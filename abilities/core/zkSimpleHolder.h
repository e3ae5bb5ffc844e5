#pragma once
// The pack's simple weapon holder: the kit's, which plays its equip (the animated one) when it
// starts unless told not to. The immediate equip and unequip and the holder and weapon switches,
// with their events raised whether or not the objects are set, are the kit's.
#include "kits/third_person/combat/vSimpleHolder.h"

class zkSimpleHolder : public vSimpleHolder {
    ENGINE_COMPONENT(zkSimpleHolder)
public:
    bool equipOnStart = true;

    void Start() override;
};
