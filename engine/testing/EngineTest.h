#pragma once
// The GoogleTest fixture: a fresh engine per test.
#include <gtest/gtest.h>

#include "engine/testing/TestEngine.h"

namespace engine::testing {

class EngineTest : public ::testing::Test, public TestEngine {
protected:
    explicit EngineTest(const TestEngineOptions& options = {}) : TestEngine(options) {}
};

}  // namespace engine::testing
