/*
 * Gives bounds-checked access to a collision's contacts: a bad index is logged and yields a
 * default contact instead of an out-of-range read.
 */
#include "engine/physics/Collision.h"

#include "engine/log/Log.h"

namespace engine {

ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) {
        Log::Error("Collision contact {} asked for, but the collision has {}.", index, contactCount());
        return {};
    }
    return contacts[static_cast<std::size_t>(index)];
}

}  // namespace engine
