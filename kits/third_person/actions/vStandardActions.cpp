/*
 * Compiles both action templates once, matching the header's extern declarations for the standard
 * input.
 */
#include "kits/third_person/actions/vStandardActions.h"

#include "kits/third_person/actions/vGenericActionImpl.h"
#include "kits/third_person/actions/vLadderActionImpl.h"

template class vGenericAction<vStandardInputBase>;
template class vLadderAction<vStandardInputBase>;
