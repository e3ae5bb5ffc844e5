/*
 * Answers tag queries and passes state enters and exits, with their layer, to each listening
 * tracker. The list holds plain pointers, so a tracker must remove itself before it is destroyed;
 * a dying tag makes its trackers forget it.
 */
#include "kits/third_person/character/vAnimatorTag.h"

#include <algorithm>

#include "kits/third_person/character/vAnimatorStateInfos.h"

vAnimatorTag::~vAnimatorTag() {
    for (vAnimatorStateInfos* listener : listeners_) listener->Forget(*this);
}

bool vAnimatorTag::HasTag(std::string_view tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

void vAnimatorTag::AddListener(vAnimatorStateInfos& listener) {
    // A duplicate entry would make the tracker record each enter twice.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void vAnimatorTag::RemoveListener(vAnimatorStateInfos& listener) { std::erase(listeners_, &listener); }

void vAnimatorTag::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int layerIndex) {
    for (vAnimatorStateInfos* listener : listeners_) listener->OnTaggedStateEnter(*this, layerIndex);
}

void vAnimatorTag::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int layerIndex) {
    for (vAnimatorStateInfos* listener : listeners_) listener->OnTaggedStateExit(*this, layerIndex);
}
