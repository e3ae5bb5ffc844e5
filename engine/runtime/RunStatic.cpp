#include "engine/runtime/RunStatic.h"

#include "engine/runtime/Engine.h"
#include "engine/core/EngineModule.h"

namespace engine {

namespace {

// Made on the first static read or write of an engine's run; numbers the runs.
class RunNumber : public EngineModule {
public:
    RunNumber() : number(++lastNumber) {}
    const std::uint64_t number;

private:
    static inline std::uint64_t lastNumber = 0;
};

}  // namespace

std::uint64_t CurrentRun() { return Engine::HasCurrent() ? Engine::Current().Module<RunNumber>().number : 0; }

}  // namespace engine
