#pragma once
// Stand-in for the third-person controller package: the behaviour base its components derive from.
#include "engine/core/Behaviour.h"

class vBehaviour : public engine::Behaviour {};
