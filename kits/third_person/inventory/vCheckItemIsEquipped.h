#pragma once
// Stand-in for the third-person controller package: the equipped-item checker, which reads what is
// equipped through an item manager. The gameplay hub points it at the item manager of the body being
// played, so that it follows the hero into the gorilla and back.
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

class vItemManager;

class vCheckItemIsEquipped : public vBehaviour {
    ENGINE_COMPONENT(vCheckItemIsEquipped)
public:
    engine::Ref<vItemManager> itemManager;  // the played body's
};
