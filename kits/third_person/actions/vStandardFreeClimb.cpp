/*
 * Compiles the free climb once for the standard input chain.
 */
#include "kits/third_person/actions/vStandardFreeClimb.h"

#include "kits/third_person/actions/vFreeClimbImpl.h"

template class vFreeClimb<vStandardInputBase>;
