#pragma once
// The pack's shooter weapon: the kit's, with the switches of its arm IK in the crawling and flying
// poses (idle, free movement, strafe movement). No code reads them yet; the flying and swimming
// poses decide how to use them.
#include "kits/third_person/combat/vShooterWeapon.h"

class zkShooterWeapon : public vShooterWeapon {
    ENGINE_COMPONENT(zkShooterWeapon)
public:
    bool useIkOnCrawlingIdle = true;
    bool useIkOnCrawlingFree = true;
    bool useIkOnCrawlingStrafe = true;
    bool useIkOnFlyingIdle = true;
    bool useIkOnFlyingFree = true;
    bool useIkOnFlyingStrafe = true;
};
