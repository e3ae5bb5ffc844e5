/*
 * Builds small scenes, steps the physics and checks which contact callbacks come, to whom and with
 * what data. A recorder component turns each callback into a line of text in a journal that the
 * recorders of a test share, and the tests count equal lines. The step that finds a pair sends an
 * enter, later steps send a stay. Moving apart sends an exit, while a pair cut off by disabling or
 * destroying one side sends none. Other tests read the contact points themselves or the heights
 * where bodies settle.
 */
#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

// Count compares whole lines, so the direction matters: "hand trigger enter zone" is what the hand
// heard, "zone trigger enter hand" what the zone heard. A misspelt name simply counts 0.
struct Journal {
    std::vector<std::string> lines;
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

// Writes "<own object> <callback> <other collider's object>" for every contact callback.
class ContactRecorder : public Behaviour {
    ENGINE_COMPONENT(ContactRecorder)
public:
    void OnTriggerEnter(Collider& other) override { Note("trigger enter", other); }
    void OnTriggerStay(Collider& other) override { Note("trigger stay", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger exit", other); }
    // Besides the line, an enter keeps the collision and copies its points into a vector of the
    // recorder's own, to be read after the callback has returned. A later enter overwrites both.
    void OnCollisionEnter(const Collision& c) override {
        Note("collision enter", *c.collider);
        last = c;
        lastContacts.assign(c.contacts.begin(), c.contacts.end());
    }
    void OnCollisionStay(const Collision& c) override { Note("collision stay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("collision exit", *c.collider); }

    // Not owned. Note uses it without a check, so it has to be set right after AddComponent,
    // before the next physics step can call back.
    Journal* journal = nullptr;
    Collision last;
    std::vector<ContactPoint> lastContacts;

private:
    // Objects are told apart by name alone, so the objects a test records or touches need distinct
    // names.
    void Note(const char* what, Collider& other) {
        journal->lines.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

class Contacts : public PhysicsTest {
protected:
    ContactRecorder& Record(SceneObject& object) {
        auto& recorder = object.AddComponent<ContactRecorder>();
        recorder.journal = &journal;
        return recorder;
    }
    // A body root with a collider on a child; the root has no collider of its own.
    SceneObject& Hero(const Vector3& position) {
        SceneObject& hero = At("hero", position);
        Body(hero);
        SceneObject& hand = Create("hand", &hero.transform());
        hand.AddComponent<SphereCollider>().SetRadius(0.25f);
        // With recorders on both, one contact of the hand gives two lines, one from the root and
        // one from the hand.
        Record(hero);
        Record(hand);
        return hero;
    }
    Journal journal;
};

TEST_F(Contacts, TriggerCallbacksReachTheChildColliderTheBodyRootAndTheTrigger) {
    Record(Box("zone", {0, 0, 0}, {2, 2, 2}).gameObject()).SetEnabled(false);  // disabled: still told
    world().Find("zone")->GetComponent<BoxCollider>()->SetIsTrigger(true);
    SceneObject& hero = Hero({0, 0, -3});
    // At 5 m/s and 0.02 s a step the hero moves 0.1 m a step. The hand's front starts at -2.75 and
    // meets the zone's face at -1 after 1.75 m, so the pair starts around the 18th step and the
    // remaining ones give stays.
    hero.GetComponent<RigidBody>()->SetVelocity({0, 0, 5});
    StepPhysics(24);  // 2.4 m: the hand ends at -0.6, inside the zone (from -1 to 1)
    hero.GetComponent<RigidBody>()->SetVelocity(Vector3::zero);
    StepPhysics(3);
    EXPECT_EQ(journal.Count("zone trigger enter hand"), 1);
    EXPECT_EQ(journal.Count("hand trigger enter zone"), 1);
    EXPECT_EQ(journal.Count("hero trigger enter zone"), 1);
    const int stays = journal.Count("zone trigger stay hand");
    EXPECT_GE(stays, 3);  // every step while inside
    // There is one pair, so the body's root hears exactly as many stays as the zone does.
    EXPECT_EQ(journal.Count("hero trigger stay zone"), stays);
    // A jump out of the zone ends the pair by separation, with both colliders still there, so the
    // next step sends exits.
    hero.GetComponent<RigidBody>()->SetPosition({0, 0, -10});
    StepPhysics(1);
    EXPECT_EQ(journal.Count("zone trigger exit hand"), 1);
    EXPECT_EQ(journal.Count("hero trigger exit zone"), 1);
    EXPECT_EQ(journal.Count("hand trigger exit zone"), 1);
    StepPhysics(2);
    EXPECT_EQ(journal.Count("zone trigger stay hand"), stays);
}

TEST_F(Contacts, PairsAreCountedPerCollider) {
    Box("zone", {0, 0, 0}, {4, 4, 4}).SetIsTrigger(true);
    Record(*world().Find("zone"));
    SceneObject& hero = Hero({0, 0, 0});
    SceneObject& foot = Create("foot", &hero.transform());
    foot.AddComponent<SphereCollider>().SetRadius(0.25f);
    // The foot at y -1 and the hand at 0 both lie well inside the zone, which spans -2 to 2, so
    // one step starts both pairs.
    foot.transform().SetLocalPosition({0, -1, 0});
    StepPhysics(1);
    EXPECT_EQ(journal.Count("zone trigger enter hand"), 1);
    EXPECT_EQ(journal.Count("zone trigger enter foot"), 1);
    EXPECT_EQ(journal.Count("hero trigger enter zone"), 2);  // once per collider of the body
    foot.SetActive(false);                                   // its pair ends at once and silently
    StepPhysics(1);
    EXPECT_EQ(journal.Count("zone trigger exit foot"), 0);
    // The root hears callbacks for each of its colliders, so an exit for the foot's pair would
    // show up here as well.
    EXPECT_EQ(journal.Count("hero trigger exit zone"), 0);
    EXPECT_EQ(journal.Count("zone trigger exit hand"), 0);
    // The first step gave the enter alone and the second this stay: a step does not send both for
    // one pair.
    EXPECT_EQ(journal.Count("zone trigger stay hand"), 1);
    foot.SetActive(true);  // back inside: a new pair
    StepPhysics(1);
    EXPECT_EQ(journal.Count("zone trigger enter foot"), 2);
    EXPECT_EQ(journal.Count("hero trigger enter zone"), 3);
}

TEST_F(Contacts, InactiveObjectsGetNoCallbacks) {
    Box("zone", {0, 0, 0}, {4, 4, 4}).SetIsTrigger(true);
    SceneObject& hero = Hero({0, 0, 0});
    // A child of the hero that has no collider of its own: not a receiver at all.
    Record(Create("bystander", &hero.transform()));
    StepPhysics(1);
    EXPECT_EQ(journal.Count("hand trigger enter zone"), 1);
    EXPECT_EQ(journal.Count("bystander trigger enter zone"), 0);
    // Switching off the root takes the hand under it along, so the pair ends and neither of them
    // hears an exit.
    world().Find("hero")->SetActive(false);
    StepPhysics(2);
    EXPECT_EQ(journal.Count("hero trigger exit zone"), 0);
    EXPECT_EQ(journal.Count("hand trigger exit zone"), 0);
}

TEST_F(Contacts, ATriggerOnABodyChildMovesWithTheBody) {
    Record(Box("crate", {0, 0, 5}, {1, 1, 1}).gameObject());
    SceneObject& hero = Hero({0, 0, 0});
    SceneObject& reach = Create("reach", &hero.transform());
    reach.transform().SetLocalPosition({0, 0, 1});
    auto& zone = reach.AddComponent<SphereCollider>();
    zone.SetRadius(1.0f);
    zone.SetIsTrigger(true);
    Record(reach);
    // At 0.2 m a step the hero ends at z 4. The front of the reach, 2 m ahead, passes the crate's
    // face at 4.5 on the way, while the solid hand ends with its front at 4.25, short of the
    // crate, hence no collision below.
    hero.GetComponent<RigidBody>()->SetVelocity({0, 0, 10});
    StepPhysics(20);  // 2 m: the reach (1 m ahead, 1 m round) meets the crate's face at 4.5
    EXPECT_EQ(journal.Count("crate trigger enter reach"), 1);
    EXPECT_EQ(journal.Count("reach trigger enter crate"), 1);
    EXPECT_EQ(journal.Count("hero trigger enter crate"), 1);
    EXPECT_EQ(journal.Count("hand collision enter crate"), 0);
    EXPECT_EQ(reach.GetComponent<SphereCollider>()->attachedRigidbody(), hero.GetComponent<RigidBody>());
    RaycastHit hit;
    // The ray comes down over the middle of the reach, at z 5, where the crate stands too. The top
    // of the reach is at y 1 and that of the crate at 0.5, so the reach is the nearer hit.
    ASSERT_TRUE(Physics::Raycast({0, 5, hero.transform().position().z + 1}, Vector3::down, hit));
    EXPECT_EQ(hit.collider.get(), &zone);  // queries see it where the body took it
    EXPECT_EQ(hit.rigidbody.get(), hero.GetComponent<RigidBody>());
    for (const RaycastHit& passed : Physics::RaycastAll({0, 5, hero.transform().position().z + 1}, Vector3::down,
                                                        Physics::Infinity, Physics::AllLayers,
                                                        QueryTriggerInteraction::Ignore))
        EXPECT_NE(passed.collider.get(), &zone);  // a query that leaves triggers out passes through it
}

// A trigger that follows a body meets kinematic bodies and the triggers of other bodies.
TEST_F(Contacts, ABodysTriggerMeetsKinematicBodiesAndOtherBodiesTriggers) {
    // Hangs a recorded trigger of radius 1 on the owner; having no body of its own, it goes with
    // the owner's body.
    const auto triggerOn = [&](SceneObject& owner, const char* name) -> SceneObject& {
        SceneObject& child = Create(name, &owner.transform());
        auto& zone = child.AddComponent<SphereCollider>();
        zone.SetRadius(1.0f);
        zone.SetIsTrigger(true);
        Record(child);
        return child;
    };
    triggerOn(Hero({0, 0, 0}), "aura");
    // The triggers' centres are 1.5 m apart with radii adding up to 2, so they overlap. The solid
    // spheres stay out of the other body's trigger: this one begins at x 1.3, past the aura's edge
    // at 1, so the lines below come from trigger against trigger.
    SceneObject& other = At("other", {1.5f, 0, 0});
    other.AddComponent<SphereCollider>().SetRadius(0.2f);
    Body(other);
    triggerOn(other, "halo");
    // The lift spans x from -1.3 to -0.9 and so reaches 0.1 m into the aura, whose edge is at -1.
    // The halo ends at 0.5, far from it.
    SceneObject& lift = At("lift", {-1.1f, 0, 0});
    lift.AddComponent<BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    Body(lift).SetIsKinematic(true);
    Record(lift);
    StepPhysics(1);
    EXPECT_EQ(journal.Count("aura trigger enter halo"), 1);
    EXPECT_EQ(journal.Count("halo trigger enter aura"), 1);
    EXPECT_EQ(journal.Count("lift trigger enter aura"), 1);
}

// A pair that ends because a collider or its object goes ends silently, whichever side goes; a
// collider that comes back inside starts a new pair.
TEST_F(Contacts, APairEndedByAColliderThatGoesEndsWithoutAnExit) {
    enum class Ending { DisableZone, DisableHand, SwitchZoneOff, SwitchHeroOff, DestroyZone, DestroyHero, TearDown };
    const struct {
        const char* name;
        Ending ending;
        bool comesBack;
    } cases[] = {
        {"zone disabled", Ending::DisableZone, true},       {"hand disabled", Ending::DisableHand, true},
        {"zone switched off", Ending::SwitchZoneOff, true}, {"hero switched off", Ending::SwitchHeroOff, true},
        {"zone destroyed", Ending::DestroyZone, false},     {"hero destroyed", Ending::DestroyHero, false},
        {"scene torn down", Ending::TearDown, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and thus one journal; lines left from the last case would
        // spoil the counts.
        journal.lines.clear();
        auto& zone = Box("zone", {0, 0, 0}, {4, 4, 4});
        zone.SetIsTrigger(true);
        Record(zone.gameObject());
        SceneObject& hero = Hero({0, 0, 0});
        auto& hand = *world().Find("hand")->GetComponent<SphereCollider>();
        StepPhysics(1);
        // Without a pair to end, the search for exits further down would pass having tested
        // nothing.
        ASSERT_EQ(journal.Count("hero trigger enter zone"), 1);
        // The argument matters to the four endings that switch something off and on. The
        // destroying ones ignore it and leave the references above dangling, so their cases must
        // have comesBack false.
        auto go = [&](bool back) {
            switch (c.ending) {
                case Ending::DisableZone:
                    return zone.SetEnabled(back);
                case Ending::DisableHand:
                    return hand.SetEnabled(back);
                case Ending::SwitchZoneOff:
                    return zone.gameObject().SetActive(back);
                case Ending::SwitchHeroOff:
                    return hero.SetActive(back);
                case Ending::DestroyZone:
                    return Destroy(zone.gameObject());
                case Ending::DestroyHero:
                    return Destroy(hero);
                case Ending::TearDown:
                    return world().DestroyAllButKept();
            }
        };
        go(false);
        StepPhysics(2);
        // Looks for the word in every line, so an exit heard by any recorder fails, be it the
        // zone, the hand or the root.
        for (const std::string& line : journal.lines) EXPECT_EQ(line.find("exit"), std::string::npos) << line;
        if (c.comesBack) {
            go(true);
            StepPhysics(1);
            // The journal still holds the enter from before the ending, so the new pair makes it
            // two.
            EXPECT_EQ(journal.Count("hero trigger enter zone"), 2);
            EXPECT_EQ(journal.Count("zone trigger enter hand"), 2);
        }
        // The next case builds objects of the same names and looks the hand up by name, so this
        // case's objects have to go first.
        world().DestroyAllButKept();
        Step();
    }
}

TEST_F(Contacts, ReceiversFollowTheComponentsAddedAndDestroyedAtRunTime) {
    struct Adder : Behaviour {
        ENGINE_COMPONENT(Adder)
    public:
        Journal* journal = nullptr;
        void OnTriggerEnter(Collider&) override {  // the one it adds hears this same contact
            gameObject().AddComponent<ContactRecorder>().journal = journal;
        }
    };
    Box("zone", {0, 0, 0}, {4, 4, 4}).SetIsTrigger(true);
    SceneObject& hero = Hero({0, 0, -10});
    // The hand already has a recorder from Hero, so after the contact it carries two.
    world().Find("hand")->AddComponent<Adder>().journal = &journal;
    StepPhysics(1);
    ContactRecorder& late = Record(*world().Find("zone"));  // added after the scene was built
    // The first step ran with the hero 10 m away, so this jump into the zone gives the first
    // contact, with the late recorder already in place.
    hero.GetComponent<RigidBody>()->SetPosition({0, 0, 0});
    StepPhysics(1);
    EXPECT_EQ(journal.Count("zone trigger enter hand"), 1);
    EXPECT_EQ(journal.Count("hand trigger enter zone"), 2);  // the recorder built with it and the one added
    // Destroys the recorder alone. The zone keeps its trigger collider, so the pair lives on and
    // the hand goes on hearing stays.
    Destroy(late);
    StepPhysics(2);
    EXPECT_EQ(journal.Count("zone trigger stay hand"), 0);
    // Two recorders on the hand, each hearing a stay in both steps, make four lines.
    EXPECT_EQ(journal.Count("hand trigger stay zone"), 4);
}

TEST_F(Contacts, ACallbackMayDestroyWhatItTouches) {
    struct Eater : Behaviour {
        ENGINE_COMPONENT(Eater)
    public:
        // Destroys the other object while the contacts of the step are still being told.
        void OnTriggerEnter(Collider& other) override { Destroy(other.gameObject()); }
    };
    Box("mouth", {0, 0, 0}, {4, 4, 4}).SetIsTrigger(true);
    world().Find("mouth")->AddComponent<Eater>();
    Sphere("crumb A", {0, 0, 0}, 0.2f);
    Body(*world().Find("crumb A"));
    // Both crumbs start inside the mouth and 1 m apart, too far to touch each other, so the same
    // step finds both pairs and the second must still be told after the first crumb was destroyed.
    Sphere("crumb B", {0, 1, 0}, 0.2f);
    Body(*world().Find("crumb B"));
    StepPhysics(3);
    EXPECT_EQ(world().Find("crumb A"), nullptr);
    EXPECT_EQ(world().Find("crumb B"), nullptr);
}

TEST_F(Contacts, CollisionsCarryTheOtherSideTheContactsAndTheRelativeVelocity) {
    Record(Box("ground", {0, -0.5f, 0}, {20, 1, 20}).gameObject());
    SceneObject& crate = At("crate", {0, 2, 0});
    crate.AddComponent<BoxCollider>();
    RigidBody& body = Body(crate, 2.0f, true);
    ContactRecorder& crateEar = Record(crate);
    // The fall of 1.5 m takes about 0.55 s, which leaves over 40 steps of 0.02 s on the ground for
    // the stays counted below.
    StepSeconds(1.5);
    ASSERT_EQ(journal.Count("crate collision enter ground"), 1);
    ASSERT_EQ(journal.Count("ground collision enter crate"), 1);
    EXPECT_GT(journal.Count("crate collision stay ground"), 10);
    // What the crate heard: the ground, no body, contacts with normals up, the ground rushing up.
    EXPECT_EQ(crateEar.last.gameObject->name(), "ground");
    EXPECT_FALSE(crateEar.last.rigidbody);
    ASSERT_FALSE(crateEar.lastContacts.empty());
    for (const ContactPoint& contact : crateEar.lastContacts) {
        // The normal points toward the side that hears the collision, so the crate standing on the
        // ground sees it point up.
        EXPECT_TRUE(contact.normal == Vector3::up);
        EXPECT_NEAR(contact.point.y, 0.0f, 0.05f);
        EXPECT_EQ(contact.thisCollider, crate.GetComponent<Collider>());
    }
    // The velocity is the other side's as seen from the hearing side: the ground is still and the
    // crate falls, so y comes out positive.
    EXPECT_GT(crateEar.last.relativeVelocity.y, 4.0f);  // fell 1.5 m: about 5.4 m/s
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    // Lifting the crate off by a jump is a separation, so both sides are told of an exit.
    body.SetPosition({0, 5, 0});
    StepPhysics(1);
    EXPECT_EQ(journal.Count("crate collision exit ground"), 1);
    EXPECT_EQ(journal.Count("ground collision exit crate"), 1);
}

// A body of two colliders on the ground makes two pairs: each side of each pair hears the points of
// that pair only, seen from that side, whichever side asks first.
TEST_F(Contacts, EachColliderOfABodyHearsItsOwnPoints) {
    struct Points : Behaviour {
        ENGINE_COMPONENT(Points)
    public:
        // Each call replaces the points, so after a step this holds those of the last pair told to
        // the object.
        void OnCollisionStay(const Collision& c) override { seen.assign(c.contacts.begin(), c.contacts.end()); }
        std::vector<ContactPoint> seen;
    };
    Collider& ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& cart = At("cart", {0, 0.6f, 0});
    Collider* sides[2];
    Points* ears[2];
    for (int i = 0; i < 2; ++i) {
        SceneObject& side = Create(i == 0 ? "left" : "right", &cart.transform());
        // The boxes span x from -1.5 to -0.5 and from 0.5 to 1.5, so the sign of a point's x tells
        // which box it belongs to.
        side.transform().SetLocalPosition({i == 0 ? -1.0f : 1.0f, 0, 0});
        sides[i] = &side.AddComponent<BoxCollider>();
        ears[i] = &side.AddComponent<Points>();
    }
    Body(cart, 2.0f, true);
    Points& groundEar = ground.gameObject().AddComponent<Points>();
    StepSeconds(1.0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(ears[i]->seen.empty());
        for (const ContactPoint& contact : ears[i]->seen) {
            EXPECT_EQ(contact.thisCollider, sides[i]);
            EXPECT_EQ(contact.otherCollider, &ground);
            EXPECT_TRUE(contact.normal == Vector3::up);
            EXPECT_EQ(contact.point.x < 0, i == 0);
        }
    }
    // The ground heard the last pair of the step; its points are those of that side, seen from below.
    ASSERT_FALSE(groundEar.seen.empty());
    // Which of the two pairs comes last is not assumed: the first point names the side and the
    // others must agree with it.
    const Collider* side = groundEar.seen.front().otherCollider;
    for (const ContactPoint& contact : groundEar.seen) {
        EXPECT_EQ(contact.thisCollider, &ground);
        EXPECT_EQ(contact.otherCollider, side);
        EXPECT_TRUE(contact.normal == Vector3::down);
        EXPECT_EQ(contact.point.x < 0, side == sides[0]);
    }
}

TEST_F(Contacts, IgnoredPairsAndLayersPassThrough) {
    auto& ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& ball = Sphere("ball", {0, 1, 0}, 0.5f);
    Body(ball.gameObject(), 1, true);
    auto& stone = Sphere("stone", {3, 1, 0}, 0.5f, 9);
    Body(stone.gameObject(), 1, true);
    Physics::IgnoreCollision(ball, ground);
    Physics::IgnoreLayerCollision(9, 0);
    // Both questions name the two sides in the opposite order from the calls above, since an
    // ignored pair has no direction.
    EXPECT_TRUE(Physics::GetIgnoreCollision(ground, ball));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 9));
    StepSeconds(1);
    EXPECT_LT(ball.transform().position().y, -1.0f);
    EXPECT_LT(stone.transform().position().y, -1.0f);
    // Switched back on while the ball is buried: the solver pushes it out again.
    Physics::IgnoreCollision(ball, ground, false);
    // With a radius of 0.5 and the ground's top at 0, this centre leaves the ball sunk by 0.05 m.
    ball.GetComponent<RigidBody>()->SetPosition({0, 0.45f, 0});
    StepSeconds(1);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

TEST_F(Contacts, KinematicBodiesMeetTriggersButNotStaticSolids) {
    auto& zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone.SetIsTrigger(true);
    Record(zone.gameObject());
    Record(Box("wall", {5, 0, 0}, {2, 2, 2}).gameObject());
    SceneObject& lift = At("lift", {0, 0, 0});
    lift.AddComponent<BoxCollider>();
    Body(lift).SetIsKinematic(true);
    StepPhysics(1);
    EXPECT_EQ(journal.Count("zone trigger enter lift"), 1);
    // At x 4.5 the lift reaches from 4 to 5 and overlaps the wall, which begins at 4, by a full
    // metre. It is still neither pushed back nor reported, and it has left the zone, which ends at
    // 1.
    lift.GetComponent<RigidBody>()->MovePosition({4.5f, 0, 0});
    StepPhysics(2);
    EXPECT_TRUE(lift.transform().position() == Vector3(4.5f, 0, 0));
    EXPECT_EQ(journal.Count("wall collision enter lift"), 0);
    EXPECT_EQ(journal.Count("zone trigger exit lift"), 1);
}

// A contact shift (a test-only setting) moves where resting bodies settle by the shift: a sphere on a
// box (Bullet's contacts), a sphere on a mesh (our closed form) and a capsule on a box.
TEST_F(Contacts, AContactShiftMovesWhereBodiesComeToRestByTheShift) {
    float x = 0;  // each case on its own ground, 20 m from the last
    // Builds new ground and a new body under the given shift and returns the height of the body's
    // centre after two seconds. The shift is set on the physics world, so it is given anew on each
    // call, 0 included.
    const auto restingHeight = [&](float shift, int shape) {
        x += 20;
        PhysicsWorld::Get().SetContactShift(shift);
        if (shape == 1)
            Floor("ground", {x, 0, 0}, 5);
        else
            Box("ground", {x, -0.5f, 0}, {10, 1, 10});
        SceneObject& body = shape == 2 ? Capsule("body", {x, 1.2f, 0}, 0.3f, 1.8f).gameObject()
                                       : Sphere("body", {x, 0.6f, 0}, 0.5f).gameObject();
        Body(body, 1, true);
        StepSeconds(2);
        return body.transform().position().y;
    };
    for (const int shape : {0, 1, 2}) {
        SCOPED_TRACE(shape);
        // Comparing against the same shape without a shift cancels the shape's size and the depth
        // it sinks to on its own.
        const float unshifted = restingHeight(0, shape);
        for (const float shift : {0.01f, -0.01f}) {
            // The sign turns round: a shift of 0.01 lets the body settle 0.01 m lower, one of
            // -0.01 holds it as much higher.
            EXPECT_NEAR(restingHeight(shift, shape) - unshifted, -shift, 0.002f);
        }
    }
}

}  // namespace
