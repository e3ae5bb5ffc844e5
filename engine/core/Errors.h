#pragma once
// The engine's failure types. Game code never throws; the engine's own guard does, when an empty
// reference is dereferenced, and catches it again at every callback boundary.
#include <stdexcept>
#include <string>

namespace engine {

class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
