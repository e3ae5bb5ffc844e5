// Walks over the hierarchy (switching off, destroying, tearing a scene down) while callbacks change it,
// and destroyed objects that stay in their parent's children until the end of the frame.
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

// Runs a hook from its disable or destroy callback.
class Hook : public Behaviour {
    ENGINE_COMPONENT(Hook)
public:
    // Each hook receives its own component, so a test can act on that object without capturing it.
    std::function<void(Hook&)> onDisable;
    std::function<void(Hook&)> onDestroy;
    void OnDisable() override {
        // A hook that was not set is empty, and calling an empty std::function throws.
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

enum class Walk { SwitchOff, Destroy, TearDown };

const char* WalkName(Walk walk) {
    switch (walk) {
        case Walk::SwitchOff:
            return "switch the parent off";
        case Walk::Destroy:
            return "destroy the parent";
        case Walk::TearDown:
            return "tear the scene down";
    }
    // Reached only by a value outside the enumerators, as every walk returns from the switch.
    return "";
}

class HierarchyWalks : public engine::testing::EngineTest {
protected:
    // "parent" with the children "a", "b", "c", "d", each with a recorder.
    SceneObject& Family() {
        SceneObject& parent = Create("parent");
        for (const char* name : {"a", "b", "c", "d"}) {
            // The order of creation fixes the child indexes: a is 0, b is 1, c is 2 and d is 3.
            // Tests pick children by these numbers.
            auto& recorder = Create(name, &parent.transform()).AddComponent<Recorder>();
            recorder.journal = &journal;
            // The id becomes the prefix of the journal lines, as in "b.disable".
            recorder.id = name;
        }
        return parent;
    }
    // Looks the object up by name in the whole world, so the name must exist, and only one family
    // should be alive at a time.
    Hook& HookOn(const char* name) { return world().Find(name)->AddComponent<Hook>(); }
    // A Ref tests false once its object is destroyed, so a test can still ask about a child after
    // the walk, when a plain reference could no longer be used for that.
    static Ref<SceneObject> RefTo(Transform& parent, std::size_t child) {
        return Ref<SceneObject>(parent.GetChild(child)->gameObject());
    }
    void Run(Walk walk, SceneObject& parent) {
        switch (walk) {
            case Walk::SwitchOff:
                parent.SetActive(false);
                break;
            case Walk::Destroy:
                Destroy(parent);
                break;
            case Walk::TearDown:
                world().DestroyAllButKept();
                break;
        }
    }
    Journal journal;
};

constexpr Walk kWalks[] = {Walk::SwitchOff, Walk::Destroy, Walk::TearDown};

TEST_F(HierarchyWalks, AChildThatDetachesItselfInACallbackMakesTheWalkSkipNoSibling) {
    for (Walk walk : kWalks) {
        SCOPED_TRACE(WalkName(walk));
        // All three walks share the journal, so without this the counts of one would be added to
        // those of the next.
        journal.lines.clear();
        SceneObject& parent = Family();
        Transform& family = parent.transform();
        // These are the siblings right after the two that detach themselves. When a leaves index
        // 0, b moves into its place, and a walk that simply went on to index 1 would miss b.
        const Ref<SceneObject> b = RefTo(family, 1), d = RefTo(family, 3);
        // One child leaves from its disable callback and another from its destroy callback.
        // Switching off destroys nothing, so there only the hook on a acts during the walk.
        HookOn("a").onDisable = [](Hook& self) { self.transform().SetParent(nullptr); };
        HookOn("c").onDestroy = [](Hook& self) { self.transform().SetParent(nullptr); };
        Run(walk, parent);
        if (walk == Walk::SwitchOff) {
            EXPECT_FALSE(b->activeInHierarchy());
            EXPECT_FALSE(d->activeInHierarchy());
            EXPECT_EQ(journal.Count("b.disable"), 1);
            EXPECT_EQ(journal.Count("d.disable"), 1);
            // The one that left is a root of its own again, switched back on.
            SceneObject* a = world().Find("a");
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->transform().parent(), nullptr);
            EXPECT_EQ(journal.Count("a.enable"), 1);
        } else {
            // The Ref is already empty before the step, since destruction counts at once even
            // though the release comes later.
            EXPECT_FALSE(b);
            EXPECT_FALSE(d);
            EXPECT_EQ(journal.Count("b.destroy"), 1);
            EXPECT_EQ(journal.Count("d.destroy"), 1);
        }
        // Destroyed objects are released at the end of the frame. The step makes that happen, so
        // that the loop below, which reads every position, would run into a stale parent.
        Step();
        // No object is left pointing at a released parent.
        for (const auto& object : world().objects()) (void)object->transform().position();
        // Removes what outlived the walk, such as the detached a, so that HookOn finds the
        // children of the new family in the next round.
        world().DestroyAllButKept();
        Step();
    }
}

TEST_F(HierarchyWalks, ObjectsCreatedByACallbackDuringAWalkInvalidateNothing) {
    for (Walk walk : kWalks) {
        SCOPED_TRACE(WalkName(walk));
        journal.lines.clear();
        SceneObject& parent = Family();
        Transform& family = parent.transform();
        const Ref<SceneObject> b = RefTo(family, 1);
        // Held as Refs because the last two walks destroy some or all of these objects, and the
        // checks need to ask which.
        std::vector<Ref<SceneObject>> children, roots;
        // The hook sits on the first child, so the lists grow while b, c and d are still to be
        // visited. It captures local variables by reference, which holds because it fires inside
        // Run, within the same round.
        HookOn("a").onDisable = [&](Hook&) {
            // Enough of each to move the lists being walked.
            for (int i = 0; i < 20; ++i) children.emplace_back(world().CreateObject("spawn", &family));
            for (int i = 0; i < 300; ++i) roots.emplace_back(world().CreateObject("loose"));
        };
        Run(walk, parent);
        switch (walk) {
            case Walk::SwitchOff:
                EXPECT_FALSE(b->activeInHierarchy());
                // Children made under the parent while it is being switched off must end up
                // inactive too, although they were not there when the walk began. The loose roots
                // don't belong to it and stay active.
                for (auto& child : children) EXPECT_FALSE(child->activeInHierarchy());
                for (auto& root : roots) EXPECT_TRUE(root->activeInHierarchy());
                break;
            case Walk::Destroy:
                EXPECT_FALSE(b);
                for (auto& child : children) EXPECT_FALSE(child);  // under a destroyed parent: gone with it
                // Only the parent is destroyed here, so objects created outside it live on until
                // the clean-up below.
                for (auto& root : roots) EXPECT_TRUE(root);
                break;
            case Walk::TearDown:
                // What a callback creates while the scene goes, goes with the scene.
                EXPECT_FALSE(b);
                for (auto& child : children) EXPECT_FALSE(child);
                for (auto& root : roots) EXPECT_FALSE(root);
                break;
        }
        // The first two walks leave objects behind, among them the 300 loose roots. Clearing them
        // and stepping once must empty the world before the next round.
        world().DestroyAllButKept();
        Step();
        EXPECT_TRUE(world().objects().empty());
    }
}

TEST_F(HierarchyWalks, AnObjectPutUnderAParentDestroyedThisFrameGoesWithIt) {
    SceneObject& parent = Create("parent");
    SceneObject& moved = Create("moved");
    moved.AddComponent<Recorder>().journal = &journal;
    Destroy(parent);
    // The parent is destroyed but not yet released, so its transform can still be named here. The
    // new child is destroyed on creation, and its Ref is empty without waiting for the step.
    const Ref<SceneObject> created(Create("created", &parent.transform()));
    const Ref<SceneObject> movedRef(moved);
    // Moving a live object under the destroyed parent destroys it at once as well, with its
    // destroy callback run exactly once.
    moved.transform().SetParent(&parent.transform());
    EXPECT_FALSE(created);
    EXPECT_FALSE(movedRef);
    EXPECT_EQ(journal.Count("r.destroy"), 1);
    Step();
    EXPECT_TRUE(world().objects().empty());
}

TEST_F(HierarchyWalks, DestroyedChildrenKeepTheirPlacesUntilTheEndOfTheFrame) {
    SceneObject& parent = Family();
    Transform& family = parent.transform();
    // Kept as a pointer to show later that index 2 still leads to the very same transform after
    // the destruction.
    Transform* third = family.GetChild(2);
    std::vector<Ref<SceneObject>> children;
    for (std::size_t i = 0; i < family.childCount(); ++i) children.push_back(RefTo(family, i));
    // Counting upwards is right only because destroyed children keep their places. If they left at
    // once, destroying index 0 would move b there, and index 1 would already be c.
    for (std::size_t i = 0; i < family.childCount(); ++i) Destroy(family.GetChild(i)->gameObject());
    for (const auto& child : children) EXPECT_FALSE(child);
    EXPECT_EQ(family.childCount(), 4u);
    EXPECT_EQ(family.GetChild(2), third);

    // Look-ups pass over them: a replacement of the same name is the one found.
    SceneObject& replacement = Create("c", &parent.transform());
    replacement.AddComponent<Recorder>().id = "new";
    EXPECT_EQ(family.Find("c"), &replacement.transform());
    EXPECT_EQ(parent.GetComponentInChildren<Recorder>()->id, "new");
    std::vector<Recorder*> found;
    parent.GetComponentsInChildren<Recorder>(found, true);
    // Five children are in the list at this point, but the four destroyed recorders are not
    // reported.
    EXPECT_EQ(found.size(), 1u);
    // The destroyed children still hold the indexes 0 to 3, so the replacement is at 4. After the
    // step they are gone and it moves to 0.
    EXPECT_EQ(replacement.transform().GetSiblingIndex(), 4);
    // A copy made now leaves the destroyed children out.
    SceneObject& copy = Instantiate(parent);
    ASSERT_EQ(copy.transform().childCount(), 1u);
    EXPECT_EQ(copy.transform().GetChild(0)->gameObject().GetComponent<Recorder>()->id, "new");

    Step();
    EXPECT_EQ(family.childCount(), 1u);
    EXPECT_EQ(replacement.transform().GetSiblingIndex(), 0);
}

TEST_F(HierarchyWalks, ACopyOfAComponentPassesOverComponentsDestroyedThisFrame) {
    SceneObject& original = Create("original");
    // The recorder is destroyed before the hook is added, so the original has a dead component
    // ahead of the one that is copied.
    Destroy(original.AddComponent<Recorder>());
    Hook& hook = original.AddComponent<Hook>();
    // The result must be the hook on the new object. Pairing components by position would go wrong
    // if the dead recorder were counted on the original but absent from the copy.
    Hook& copy = InstantiateComponent(hook, Vector3::zero, Quaternion::identity);
    EXPECT_NE(&copy, &hook);
    EXPECT_EQ(copy.gameObject().GetComponent<Hook>(), &copy);
}

TEST_F(HierarchyWalks, DestroyedRootsKeepTheRootIndexesUntilTheEndOfTheFrame) {
    Create("first");
    SceneObject& second = Create("second");
    SceneObject& third = Create("third");
    Destroy(second);
    // Among the roots, second still holds index 1, so third stays at 2. Once the frame has ended
    // it moves up to 1.
    EXPECT_EQ(third.transform().GetSiblingIndex(), 2);
    Step();
    EXPECT_EQ(third.transform().GetSiblingIndex(), 1);
}

}  // namespace
