// Delayed calls by name, messages and scene events.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"

using namespace engine;
using coretest::Journal;

namespace {

// Writes its callbacks and named calls to a journal, so that a test can check both how often a
// call fired and where in the frame it came.
class Caller : public Behaviour {
    ENGINE_COMPONENT(Caller)
public:
    Journal* journal = nullptr;
    float delay = -1;  // scheduled from the first update when not negative
    // The strings bound here are the ones that Invoke, SendMessage and CallBound look up. A method
    // left out cannot be reached by name and leads to a logged error.
    static void BindMethods(MethodBinder& bind) {
        bind("Ping", &Caller::Ping);
        bind("Count", &Caller::Count);
    }
    void Update() override {
        if (delay < 0) return;
        Invoke("Ping", delay);
        journal->Add("after invoke");
        // Back to a negative delay, so that the call is scheduled once and not again in every
        // update.
        delay = -1;
    }
    void LateUpdate() override { journal->Add("late"); }
    void Ping() { journal->Add("ping"); }
    void Count(int n) { journal->Add("count " + std::to_string(n)); }
};

class Calls : public engine::testing::EngineTest {
protected:
    Caller& AddCaller(const std::string& name = "caller") {
        auto& c = Create(name).AddComponent<Caller>();
        c.journal = &journal;
        return c;
    }
    Journal journal;
};

TEST_F(Calls, AZeroSecondCallWaitsForTheDelayedCallPhase) {
    Caller& caller = AddCaller();
    caller.delay = 0;
    Step();
    // The call comes after the update that scheduled it has finished but before the late update of
    // the same frame. A zero delay therefore neither runs the method inside Invoke nor puts it off
    // to the next frame.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"after invoke", "ping", "late"}));
}

TEST_F(Calls, SeveralCallsOfOneNameAllFireAndCancelByNameStopsThem) {
    Caller& caller = AddCaller();
    caller.Invoke("Ping", 0.1f);
    caller.Invoke("Ping", 0.2f);
    EXPECT_TRUE(caller.IsInvoking("Ping"));
    StepSeconds(0.25);
    EXPECT_EQ(journal.Count("ping"), 2);
    caller.Invoke("Ping", 0.1f);
    caller.Invoke("Ping", 0.1f);
    // One cancel removes both pending calls. The 0.2 s that follow would have let them fire, so a
    // count still at 2 shows that neither survived.
    caller.CancelInvoke("Ping");
    caller.CancelInvoke("Nothing");  // harmless
    StepSeconds(0.2);
    EXPECT_EQ(journal.Count("ping"), 2);
    // Without a name, this asks whether any call at all is pending.
    EXPECT_FALSE(caller.IsInvoking());
}

TEST_F(Calls, ACallFiresOnAnInactiveObjectAndStopsWithItsComponent) {
    Caller& caller = AddCaller();
    caller.Invoke("Ping", 0.1f);
    // Switching the object off leaves the pending call alone. Only destroying the component,
    // further down, drops it.
    caller.gameObject().SetActive(false);
    StepSeconds(0.2);
    EXPECT_EQ(journal.Count("ping"), 1);
    caller.Invoke("Ping", 0.1f);
    Destroy(caller);
    StepSeconds(0.2);
    EXPECT_EQ(journal.Count("ping"), 1);
}

TEST_F(Calls, RepeatingCallsKeepTheirRhythm) {
    Caller& caller = AddCaller();
    caller.InvokeRepeating("Ping", 0.5f, 0.25f);
    StepSeconds(1.0);
    EXPECT_EQ(journal.Count("ping"), 3);  // 0.5, 0.75, 1.0
}

TEST_F(Calls, AnUnboundNameLogsAnErrorAndChangesNothing) {
    Caller& caller = AddCaller();
    caller.Invoke("Missing", 0);
    caller.gameObject().SendMessage("AlsoMissing");
    Step();
    EXPECT_FALSE(caller.IsInvoking());
    // One error comes from Invoke and one from SendMessage. An unknown name throws nothing and
    // schedules nothing.
    EXPECT_EQ(Count(LogLevel::Error), 2);
}

TEST_F(Calls, SendMessageReachesEveryBehaviourThatBindsTheName) {
    Caller& first = AddCaller("o");
    auto& second = first.gameObject().AddComponent<Caller>();
    // Each component needs its own journal pointer, because the message reaches both and Count
    // writes through it.
    second.journal = &journal;
    first.gameObject().SendMessage("Count", 3);
    EXPECT_EQ(journal.Count("count 3"), 2);
}

// Reports each value it receives, then may take itself off the event or destroy its object while
// the event is still being raised.
class Listener : public Behaviour {
    ENGINE_COMPONENT(Listener)
public:
    Event<int>* event = nullptr;
    Journal* journal = nullptr;
    std::string id;
    bool removeSelf = false;
    bool destroySelf = false;
    void OnValue(int v) {
        journal->Add(id + " " + std::to_string(v));
        // The object and the method together identify the registration, so they must be the same
        // pair that was given to AddListener.
        if (removeSelf) event->RemoveListener(this, &Listener::OnValue);
        if (destroySelf) Destroy(gameObject());
    }
};

TEST_F(Calls, ListenersMayRemoveThemselvesOrDestroyTheirObjectDuringARaise) {
    Event<int> event;
    auto make = [&](const std::string& id) -> Listener& {
        auto& l = Create(id).AddComponent<Listener>();
        l.event = &event;
        l.journal = &journal;
        l.id = id;
        event.AddListener(&l, &Listener::OnValue);
        return l;
    };
    make("a").removeSelf = true;
    make("b").destroySelf = true;
    make("c");
    event.AddListener([&](int v) {
        journal.Add("lambda " + std::to_string(v));
        // Every raise adds one more listener from within the raise itself. It must wait for the
        // next raise, so the first journal has no line from it.
        event.AddListener([&](int) { journal.Add("added during raise"); });
    });
    event.Invoke(1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a 1", "b 1", "c 1", "lambda 1"}));
    journal.lines.clear();
    event.Invoke(2);
    // The listeners a and b are gone by now. The one added in the first raise runs once, and the
    // one being added in this raise stays silent.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"c 2", "lambda 2", "added during raise"}));
}

// Binds a method of its own beside those of its base, and calls a base method that it overrides.
class LoudCaller : public Caller {
    ENGINE_COMPONENT(LoudCaller)
public:
    static void BindMethods(MethodBinder& bind) {
        // A static method hides the one of its base, so the base bindings have to be called for.
        // Without this line "Ping" and "Count" would be unknown to a LoudCaller.
        Caller::BindMethods(bind);
        bind("Shout", &LoudCaller::Shout);
    }
    void Shout() { journal->Add("shout"); }
};

// Declares no bindings of its own, so it inherits those of Caller: "Count" is known to it and
// "Shout" is not.
class QuietCaller : public Caller {
    ENGINE_COMPONENT(QuietCaller)
};

TEST_F(Calls, ASubclassKeepsItsBaseBindingsAndACopyCallsItsOwnMethods) {
    auto& loud = Create("loud").AddComponent<LoudCaller>();
    auto& quiet = Create("quiet").AddComponent<QuietCaller>();
    loud.journal = quiet.journal = &journal;
    EXPECT_TRUE(loud.CallBound("Ping"));
    EXPECT_TRUE(loud.CallBound("Shout"));
    EXPECT_TRUE(quiet.CallBound("Count", 2));
    EXPECT_FALSE(quiet.Binds("Shout"));
    Journal copied;
    auto& copy = InstantiateComponent(loud, Vector3::zero, Quaternion::identity);
    // The copy gets a separate journal, which shows whose method runs. A binding that still
    // pointed at the original would write its "shout" to the shared journal and raise the sum
    // below to 4.
    copy.journal = &copied;
    copy.Invoke("Shout", 0);
    Step();
    EXPECT_EQ(journal.Count("ping") + journal.Count("shout") + journal.Count("count 2"), 3);
    EXPECT_EQ(copied.Count("shout"), 1);
}

TEST_F(Calls, ABuilderBindsAFixedArgumentOrNoneOfTheEventsOwn) {
    Event<> click;
    Caller& caller = AddCaller();
    // The event carries no value, so the 4 is stored with the listener and passed on each raise.
    click.AddListener(&caller, &Caller::Count, 4);
    click.Invoke();
    EXPECT_EQ(journal.Count("count 4"), 1);

    Event<SceneObject*> died;
    // Ping takes no argument, so the object that the event carries is dropped. Removal works with
    // the same pair, and the second raise leaves the count at 1.
    died.AddListener(&caller, &Caller::Ping);
    died.Invoke(&caller.gameObject());
    died.RemoveListener(&caller, &Caller::Ping);
    died.Invoke(nullptr);
    EXPECT_EQ(journal.Count("ping"), 1);
}

}  // namespace
