#pragma once
// The guard at every callback boundary: a failure inside one callback (a missing reference, a bad
// index) is logged with the component and the callback, and the frame goes on with the next one.
#include <exception>
#include <string_view>

namespace engine {

class Component;

void ReportCallbackFailure(const Component* component, std::string_view callback, std::string_view what);
void ReportCallbackFailure(const Component* component, std::string_view callback, const std::exception_ptr& failure);

template <class F>
void Guarded(const Component* component, std::string_view callback, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        ReportCallbackFailure(component, callback, e.what());
    } catch (...) {
        ReportCallbackFailure(component, callback, "unknown failure");
    }
}

}  // namespace engine
