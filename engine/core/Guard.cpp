/*
 * Turns a failure caught around a callback into one error line naming the component, its object
 * and the callback; the exception_ptr overload only extracts a text and passes it on.
 */
#include "engine/core/Guard.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

void ReportCallbackFailure(const Component* component, std::string_view callback, std::string_view what) {
    if (!component) {
        Log::Error(fmt::format("{} failed: {}", callback, what));
        return;
    }
    const SceneObject* owner = &component->gameObject();
    Log::Error(fmt::format("{} on \"{}\", {}: {}", component->TypeName(), owner ? owner->name() : std::string(),
                           callback, what));
}

void ReportCallbackFailure(const Component* component, std::string_view callback, const std::exception_ptr& failure) {
    try {
        // A stored exception can only be inspected by throwing it again; the pointer must not be
        // null here.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        ReportCallbackFailure(component, callback, e.what());
    } catch (...) {
        ReportCallbackFailure(component, callback, "unknown failure");
    }
}

}  // namespace engine
