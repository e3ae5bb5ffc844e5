// What a transform's writes tell: its version, its children's, its watcher.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class MoveLog final : public TransformWatcher {
public:
    int moves = 0;
    void TransformMoved(Transform&) override { ++moves; }
};

class Transforms : public engine::testing::EngineTest {};

// A write of the value a transform holds, to the bit, moves nothing: its version and its child's stay
// and its watcher hears nothing. A write that differs in any bit, a zero's sign too, is a move.
TEST_F(Transforms, AWriteOfTheValueHeldMovesNothing) {
    Transform& parent = Create("parent").transform();
    Transform& child = Create("child").transform();
    child.SetParent(&parent);
    parent.SetLocalPosition({1, 0, 3});
    parent.SetLocalRotation({0.5f, 0.5f, 0.5f, 0.5f});  // of unit length to the bit: normalised, it stays
    parent.SetLocalScale({2, 2, 2});
    MoveLog log;
    parent.SetWatcher(&log);
    struct Case {
        const char* what;
        std::function<void()> write;
        bool moves;
    };
    const Case cases[] = {
        {"the local position held", [&] { parent.SetLocalPosition({1, 0, 3}); }, false},
        {"the world position held", [&] { parent.SetPosition(parent.position()); }, false},
        {"the rotation held", [&] { parent.SetRotation({0.5f, 0.5f, 0.5f, 0.5f}); }, false},
        {"the scale held", [&] { parent.SetLocalScale({2, 2, 2}); }, false},
        {"a zero of the other sign", [&] { parent.SetLocalPosition({1, -0.0f, 3}); }, true},
        {"a new position", [&] { parent.SetLocalPosition({1, 5, 3}); }, true},
        {"a new rotation", [&] { parent.SetLocalRotation({0, 0, 0, 1}); }, true},
        {"a new scale", [&] { parent.SetLocalScale({1, 2, 2}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)child.position();  // both poses read, so that a move is told
        const std::uint64_t version = parent.version(), childVersion = child.version();
        log.moves = 0;
        parent.hasChanged = false;
        c.write();
        EXPECT_EQ(parent.version() != version, c.moves);
        EXPECT_EQ(child.version() != childVersion, c.moves);
        EXPECT_EQ(log.moves, c.moves ? 1 : 0);
        EXPECT_TRUE(parent.hasChanged);
    }
    parent.SetWatcher(nullptr);
}

// A child's world pose follows its own writes and its parent's moves, whichever comes first, and a
// change of parent that keeps its place.
TEST_F(Transforms, AChildFollowsItsOwnWritesAndItsParentsMoves) {
    Transform& parent = Create("parent").transform();
    Transform& child = Create("child").transform();
    parent.SetLocalScale({2, 2, 2});
    child.SetParent(&parent, false);
    child.SetLocalPosition({1, 0, 0});
    struct Case {
        const char* what;
        std::function<void()> write;
        Vector3 expected;
    };
    const Case cases[] = {
        {"the parent moves", [&] { parent.SetPosition({10, 0, 0}); }, {12, 0, 0}},
        {"the child moves", [&] { child.SetLocalPosition({0, 1, 0}); }, {10, 2, 0}},
        {"the parent moves again", [&] { parent.SetPosition({20, 0, 0}); }, {20, 2, 0}},
        {"both move", [&] { child.SetLocalPosition({0, 0, 1}), parent.SetPosition({0, 0, 0}); }, {0, 0, 2}},
        {"the parent grows", [&] { parent.SetLocalScale({3, 3, 3}); }, {0, 0, 3}},
        {"the parent turns", [&] { parent.SetRotation(Quaternion::Euler(0, 90, 0)); }, {3, 0, 0}},
        {"the child leaves, keeping its place", [&] { child.SetParent(nullptr); }, {3, 0, 0}},
        {"and the parent moves without it", [&] { parent.SetPosition({50, 0, 0}); }, {3, 0, 0}},
        {"the child comes back, keeping its place", [&] { child.SetParent(&parent); }, {3, 0, 0}},
        {"and the parent moves with it", [&] { parent.SetPosition({60, 0, 0}); }, {13, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        EXPECT_LT(Vector3::Distance(child.position(), c.expected), 1e-4f) << child.position().ToString();
    }
}

}  // namespace
