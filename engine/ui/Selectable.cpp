/*
 * Decides whether a control may be used, by its own switch and its canvas groups together, and
 * finds its graphic at creation.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

void Selectable::OnCreate() {
    RectTransform::Of(gameObject());
    // Keeps a graphic set earlier.
    if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
}

}  // namespace engine
