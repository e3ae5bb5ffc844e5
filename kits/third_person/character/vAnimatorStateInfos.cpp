/*
 * Keeps a list of the tagged states now playing, fed by callbacks from the vAnimatorTag
 * behaviours. RegisterListener links both sides, enters and exits update active_, and HasTag
 * searches it. Both sides hold raw pointers, so whichever is destroyed first must cut the link.
 */
#include "kits/third_person/character/vAnimatorStateInfos.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "kits/third_person/character/vAnimatorTag.h"

vAnimatorStateInfos::vAnimatorStateInfos(engine::Animator* tracked) : animator(tracked) {}

vAnimatorStateInfos::~vAnimatorStateInfos() { RemoveListener(); }

void vAnimatorStateInfos::RegisterListener() {
    engine::Animator* tracked = animator.get();
    if (!tracked) return;
    // A state entered before registration stays unknown until it is entered again.
    for (vAnimatorTag* tag : tracked->GetBehaviours<vAnimatorTag>()) {
        if (std::find(sources_.begin(), sources_.end(), tag) != sources_.end()) continue;
        tag->AddListener(*this);
        sources_.push_back(tag);
    }
}

void vAnimatorStateInfos::RemoveListener() {
    for (vAnimatorTag* tag : sources_) tag->RemoveListener(*this);
    sources_.clear();
    active_.clear();
}

bool vAnimatorStateInfos::HasTag(std::string_view tag) const {
    return std::any_of(active_.begin(), active_.end(), [&](const Active& a) { return a.tag->HasTag(tag); });
}

void vAnimatorStateInfos::OnTaggedStateEnter(const vAnimatorTag& tag, int layer) { active_.push_back({&tag, layer}); }

void vAnimatorStateInfos::OnTaggedStateExit(const vAnimatorTag& tag, int layer) {
    // Erases one entry per exit: after two enters of the same tag and layer, one exit leaves the
    // tag active.
    auto found = std::find_if(active_.begin(), active_.end(),
                              [&](const Active& a) { return a.tag == &tag && a.layer == layer; });
    if (found != active_.end()) active_.erase(found);
}

// Runs while the dying tag walks its listener list, so it must not call the tag's RemoveListener,
// which erases from that list.
void vAnimatorStateInfos::Forget(const vAnimatorTag& tag) {
    std::erase(sources_, &tag);
    std::erase_if(active_, [&](const Active& a) { return a.tag == &tag; });
}
