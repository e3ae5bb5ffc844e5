/*
 * Checks which object receives the pointer and what that object is then told. A raycast picks the
 * topmost element by canvas sorting order and then by hierarchy, skipping whatever is hidden or
 * silenced; the event then goes to a handler on that element or above it. Buttons made by the
 * fixture add their names to clicks, and Pad writes the events it gets to a journal, so the tests
 * compare whole sequences. ClickByName is the other way in: it finds its target by name and
 * ignores what covers it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UITestScene.h"
#include "engine/core/Behaviour.h"
#include "engine/log/LogLevel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

class PointerRouting : public uitest::UITest {};

// Lies inside the (100, 100, 100, 100) rectangle that the tests give to their buttons.
const Vector2 kPoint{150.0f, 150.0f};

TEST_F(PointerRouting, TheHigherSortingOrderTakesThePointerWhateverTheCreationOrder) {
    Canvas& high = MakeCanvas("high", 5);
    // Created after the canvas with order 5, so a rule that the newest canvas wins would fail the
    // first tap.
    Canvas& low = MakeCanvas("low", 0);
    MakeButton("on high", high.transform(), {100, 100, 100, 100});
    MakeButton("on low", low.transform(), {100, 100, 100, 100});

    TapAt(kPoint);
    EXPECT_EQ(clicks, (std::vector<std::string>{"on high"}));

    // Raising the order of an existing canvas has to count from the next tap on.
    low.SetSortingOrder(10);
    TapAt(kPoint);
    EXPECT_EQ(clicks, (std::vector<std::string>{"on high", "on low"}));
    // Outside both buttons nothing is hit.
    EXPECT_EQ(events().Raycast({500, 500}), nullptr);
}

TEST_F(PointerRouting, WithinACanvasLaterSiblingsAndChildrenLieOnTop) {
    Canvas& canvas = MakeCanvas("canvas", 0);
    SceneObject& parent = MakeElement("parent", canvas.transform(), {0, 0, 400, 400});
    SceneObject& child = MakeElement("child", parent.transform(), {100, 100, 100, 100});
    SceneObject& later = MakeElement("later sibling", canvas.transform(), {120, 120, 20, 20});

    EXPECT_EQ(events().Raycast({110, 110}), &child);
    // This point lies in all three elements. The later sibling wins over the child although the
    // child is deeper, because the sibling is drawn after the whole subtree of "parent".
    EXPECT_EQ(events().Raycast({130, 130}), &later);
    EXPECT_EQ(events().Raycast({300, 300}), &parent);
}

// What lies on top lets the pointer through to the button below.
TEST_F(PointerRouting, HiddenOrSilencedTargetsLetThePointerThrough) {
    struct Case {
        const char* what;
        // Takes the canvas as well as the cover, because one of the cases silences the canvas
        // itself.
        std::function<void(SceneObject& cover, Canvas& coverCanvas)> silence;
    };
    const Case cases[] = {
        {"inactive object", [](SceneObject& cover, Canvas&) { cover.SetActive(false); }},
        {"disabled image", [](SceneObject& cover, Canvas&) { cover.GetComponent<Image>()->SetEnabled(false); }},
        {"not a raycast target",
         [](SceneObject& cover, Canvas&) { cover.GetComponent<Image>()->SetRaycastTarget(false); }},
        {"group not blocking",
         [](SceneObject& cover, Canvas&) { cover.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"disabled canvas", [](SceneObject&, Canvas& canvas) { canvas.SetEnabled(false); }},
        {"scaled to nothing",
         [](SceneObject& cover, Canvas&) {
             // No width is left, so the cover contains no point, and the hit test must cope with a
             // scale that cannot be inverted.
             cover.transform().SetLocalScale({0, 1, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        Canvas& below = MakeCanvas("below", 0);
        Canvas& above = MakeCanvas("above", 1);
        MakeButton("bottom", below.transform(), {100, 100, 100, 100});
        SceneObject& cover = MakeElement("cover", above.transform(), {0, 0, 300, 300});
        // Shows that the cover does take the pointer at first; without this, a cover that never
        // blocked would pass too.
        EXPECT_EQ(events().Raycast(kPoint), &cover);

        c.silence(cover, above);
        TapAt(kPoint);
        EXPECT_EQ(clicks, (std::vector<std::string>{"bottom"}));
        // Both canvases have to go before the next case, or their leftovers would compete with its
        // new ones for the same point.
        Destroy(below.gameObject());
        Destroy(above.gameObject());
        Step();
    }
}

TEST_F(PointerRouting, AGroupThatIgnoresItsParentsBlocksRaysAgain) {
    Canvas& canvas = MakeCanvas("canvas", 0);
    SceneObject& panel = MakeElement("panel", canvas.transform(), {0, 0, 400, 400});
    panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    SceneObject& inner = MakeElement("inner", panel.transform(), {100, 100, 100, 100});
    // The panel's group also silences the elements below it, so neither the panel nor "inner" is
    // hit.
    EXPECT_EQ(events().Raycast(kPoint), nullptr);
    auto& own = inner.AddComponent<CanvasGroup>();
    // The parent's setting no longer reaches "inner"; its own group, which blocks by default,
    // decides.
    own.SetIgnoreParentGroups(true);
    EXPECT_EQ(events().Raycast(kPoint), &inner);
}

TEST_F(PointerRouting, AButtonThatIsNotInteractableIgnoresTapsAndClicksByName) {
    struct Case {
        const char* what;
        std::function<void(Button&)> disable;
    };
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.SetInteractable(false); }},
        {"component disabled", [](Button& b) { b.SetEnabled(false); }},
        {"group not interactable",
         [](Button& b) { b.gameObject().AddComponent<CanvasGroup>().SetInteractable(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        Canvas& canvas = MakeCanvas("canvas", 0);
        Button& button = MakeButton("FlyButton", canvas.transform(), {100, 100, 100, 100});
        c.disable(button);

        // The same disabled button is tried both ways, by pointer and by name, and neither may
        // record a click.
        TapAt(kPoint);
        EXPECT_FALSE(events().ClickByName("FlyButton"));
        EXPECT_TRUE(clicks.empty());
        EXPECT_TRUE(Logged(LogLevel::Error, "Click: 'FlyButton' is not interactable."));
        Destroy(canvas.gameObject());
        Step();
    }
}

TEST_F(PointerRouting, ClickByNameClicksTheFirstActiveObjectOfThatNameEvenWhenCovered) {
    Canvas& canvas = MakeCanvas("canvas", 0);
    SceneObject& hidden = MakeButton("Shoot", canvas.transform(), {0, 0, 10, 10}).gameObject();
    // The inactive button comes first under the same name, so the search has to pass over it and
    // go on.
    hidden.SetActive(false);
    MakeButton("Shoot", canvas.transform(), {100, 100, 100, 100});
    // On order 9 this cover would take a real tap at the second button; the click by name does not
    // look at what lies on top.
    MakeElement("cover", MakeCanvas("over", 9).transform(), {0, 0, 500, 500});

    EXPECT_TRUE(events().ClickByName("Shoot"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Shoot"}));

    EXPECT_FALSE(events().ClickByName("Missing"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Click: there is no active object named 'Missing'."));
    // "cover" is found and active but has no click handler, which gives a different error from a
    // name that is not found.
    EXPECT_FALSE(events().ClickByName("cover"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Click: 'cover' has nothing to click."));
}

// Records what the pointer delivers to its object.
class Pad : public Behaviour,
            public IPointerDownHandler,
            public IPointerUpHandler,
            public IPointerClickHandler,
            public IBeginDragHandler,
            public IDragHandler,
            public IEndDragHandler {
    ENGINE_COMPONENT(Pad)
public:
    // Not owned. It must be set before the first event, since the handlers use it without a check,
    // and it must outlive the events.
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(PointerEventData&) override { journal->push_back("down"); }
    void OnPointerUp(PointerEventData&) override { journal->push_back("up"); }
    void OnPointerClick(PointerEventData&) override { journal->push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { journal->push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        // Records the movement since the previous pointer event, cut to a whole number so that it
        // compares as text.
        journal->push_back("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { journal->push_back("end"); }
};

TEST_F(PointerRouting, DownDragAndUpGoToTheHandlerAboveTheTarget) {
    Canvas& canvas = MakeCanvas("canvas", 0);
    SceneObject& knob = MakeElement("knob", canvas.transform(), {100, 100, 100, 100});
    // Lies on top of the knob but has no handlers, so what hits it must travel up to the knob's
    // Pad.
    SceneObject& face = MakeElement("face", knob.transform(), {120, 120, 20, 20});
    std::vector<std::string> journal;
    knob.AddComponent<Pad>().journal = &journal;

    events().PointerDown({130, 130});
    events().PointerDrag({140, 130});
    events().PointerDrag({400, 130});  // off the knob: the drag stays with it
    events().PointerUp({400, 130});
    // The first move starts the drag and also counts as one: 140 - 130 = 10, then 400 - 140 = 260.
    // "up" comes before "end", and there is no click because the release is off the knob.
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "begin", "drag 10", "drag 260", "up", "end"}));

    // Released over the object that took the press: a click.
    journal.clear();
    events().PointerDown({130, 130});
    // The press hits the face and the release hits the bare knob. Both lead to the same handler,
    // and that is enough for a click.
    events().PointerUp({105, 105});
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "up", "click"}));
    // The face is still the topmost hit, so the journal above was filled by the walk up to the
    // parent.
    EXPECT_EQ(events().Raycast({130, 130}), &face);
}

// A scroll view that can refuse drags, as a game subclass would.
class SwitchableScroll : public ScrollView {
    ENGINE_COMPONENT(SwitchableScroll)
public:
    bool useDrag = true;
    void OnBeginDrag(PointerEventData& e) override {
        // Without the base call the view never starts the drag, so the moves that follow do not
        // scroll it.
        if (useDrag) ScrollView::OnBeginDrag(e);
    }
};

TEST_F(PointerRouting, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
    Canvas& canvas = MakeCanvas("canvas", 0);
    SceneObject& view = MakeElement("view", canvas.transform(), {0, 0, 400, 400});
    // The content is 1000 tall in a 400 view, which leaves 600 to scroll. Its top edge is at -600
    // + 1000 = 400, level with the top of the view, which is position 1.
    SceneObject& content = MakeElement("content", view.transform(), {0, -600, 400, 1000});
    auto& scroll = view.AddComponent<SwitchableScroll>();
    scroll.SetContent(content.GetComponent<RectTransform>());
    scroll.SetVerticalNormalizedPosition(1.0f);
    MakeButton("entry", content.transform(), {100, 100, 100, 100});
    const float top = content.GetComponent<RectTransform>()->GetWorldCorners()[1].y;
    EXPECT_FLOAT_EQ(top, 400.0f);

    events().PointerDown(kPoint);
    events().PointerDrag(kPoint + Vector2{0, 300});
    events().PointerUp(kPoint + Vector2{0, 300});
    // The button moves up with the content and is still under the pointer at the release, so it is
    // the drag that cancels the click.
    EXPECT_TRUE(clicks.empty());
    // Scrolling 300 of the 600 takes the position from 1 to 0.5 and the top edge from 400 to 700.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->GetWorldCorners()[1].y, 700.0f);

    scroll.useDrag = false;
    // The button has moved up by 300, so this press lands on the content; the refused drag leaves
    // the position at 0.5.
    events().PointerDown(kPoint);
    events().PointerDrag(kPoint + Vector2{0, 300});
    events().PointerUp(kPoint + Vector2{0, 300});
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);
}

}  // namespace
