/*
 * Builds small scenes of balls, boxes and bodies and checks what listeners hear, where bodies end
 * up and what queries return. The fixture's helpers create the nodes, Step ticks the world by
 * whole fixed steps, and Listener turns callbacks into notes such as "enter Orc", kept in the
 * order they came. A test sets its scene, steps, then takes the notes, which also clears them for
 * the next check. Loops that must not carry anything over from one round to the next restart the
 * world or destroy their nodes.
 */
#include "engine/physics/physics.h"

#include <set>

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include "engine/physics/physics_world.h"
#include "foundation/world/layers.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Enters and exits are noted with the other node's name, so tests can compare their order. Stays
// come at every step of a lasting contact and are merely counted, with triggers and solids sharing
// one counter.
struct Listener : Component {
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        // The note is written before the hook runs, since a hook may destroy this very node.
        if (m_OnEnter) m_OnEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++m_Stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("bump", collision.other);
        m_Normal = collision.normal;
    }
    void OnCollisionStay(const Collision&) override { ++m_Stays; }
    void OnCollisionExit(const Collision& collision) override { Note("part", collision.other); }

    void Note(const std::string& what, Collider& other) { m_Heard.push_back(what + " " + other.GetNode().Name()); }
    // Leaves the list empty, so the next check sees just what was heard since this one.
    std::vector<std::string> Take() { return std::exchange(m_Heard, {}); }

    std::vector<std::string> m_Heard;
    Action<Collider&> m_OnEnter;
    Vec2 m_Normal{0, 0};
    int m_Stays = 0;
};

class PhysicsTest : public EngineTest {
protected:
    // The expected numbers rest on a fixed step of 0.02 seconds, so 50 steps make one second and a
    // speed of 4 covers 0.08 a step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) GetWorld().Tick(Time::FixedDelta());
    }

    static Node& At(std::string_view name, Vec2 position, int layer = Layers::Default) {
        Node& node = Node::Create(name);
        node.SetPosition(position);
        node.SetLayer(layer);
        return node;
    }
    // The radius is 0.5, so two unscaled balls touch when their centres are less than 1 apart. The
    // tests' distances, such as 0.9 and 1.1, are chosen around that.
    static Collider& Ball(std::string_view name, Vec2 position, Collider::Kind kind, int layer = Layers::Default) {
        return At(name, position, layer).Add<CircleCollider>(0.5f, kind);
    }
    // Its left face is at x = 2.
    static Collider& Wall() { return At("Wall", {2.5f, 0}).Add<BoxCollider>(Vec2{1, 20}); }
    static Body& Walker(std::string_view name, Vec2 position) {
        return Ball(name, position, Collider::Solid).GetNode().Add<Body>();
    }

    static std::vector<std::string> Names(const Physics::Colliders& colliders) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : colliders) names.push_back(collider->GetNode().Name());
        return names;
    }
};

TEST_F(PhysicsTest, ATriggerMeetsTriggersAndSolidsWhateverTheirBodies) {
    // The empty entry stands for a collider without a body.
    const std::optional<BodyType> types[] = {std::nullopt, BodyType::Static, BodyType::Kinematic, BodyType::Dynamic};
    // The index counts through all combinations: i % 4 picks the zone's body, i / 4 % 4 the
    // thing's, and the upper half makes the thing solid. For i = 23 the zone is dynamic, and the
    // thing is static and solid.
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        Node& zone = Ball("Zone", {0, 0}, Collider::Trigger).GetNode();
        Node& thing = Ball("Thing", {5, 0}, i < 16 ? Collider::Trigger : Collider::Solid).GetNode();
        if (const std::optional<BodyType> type = types[i % 4]) zone.Add<Body>(*type);
        if (const std::optional<BodyType> type = types[i / 4 % 4]) thing.Add<Body>(*type);
        Listener& zoneHears = zone.Add<Listener>();
        Listener& thingHears = thing.Add<Listener>();
        Step();
        thing.SetPosition({0.9f, 0});
        Step(3);
        thing.SetPosition({1.1f, 0});
        Step();
        EXPECT_THAT(zoneHears.Take(), ElementsAre("enter Thing", "exit Thing"));
        EXPECT_THAT(thingHears.Take(), ElementsAre("enter Zone", "exit Zone"));
        // The pair overlaps for three steps. The first gives the enter and the other two a stay
        // each; the step that parts them adds none.
        EXPECT_EQ(zoneHears.m_Stays, 2);
        // Destroyed at once, so that the next round's pair meets nothing left over from this one.
        zone.DestroyNow();
        thing.DestroyNow();
    }
}

TEST_F(PhysicsTest, EveryWayOfLeavingGivesOneExit) {
    // Each way ends the contact by other means than moving apart: the two nodes keep their places,
    // 0.9 from each other.
    const std::pair<const char*, void (*)(Collider&)> ways[] = {
        {"disabled", [](Collider& c) { c.SetEnabled(false); }},
        {"inactive", [](Collider& c) { c.SetActive(false); }},
        {"destroyed", [](Collider& c) { c.GetNode().Destroy(); }},
        {"unsimulated", [](Collider& c) { c.GetBody()->SetSimulated(false); }},
        {"shrunk", [](Collider& c) { c.GetNode().SetLocalScale(0); }},
        {"other layer", [](Collider& c) { c.GetNode().SetLayer(Layers::MapTile); }},
    };
    for (const Collider::Kind kind : {Collider::Trigger, Collider::Solid}) {
        for (const auto& [name, leave] : ways) {
            SCOPED_TRACE(name);
            RestartWorld();
            Listener& hero = Ball("Hero", {0, 0}, kind, Layers::Hero).GetNode().Add<Listener>();
            Collider& orc = Ball("Orc", {0.9f, 0}, Collider::Solid, Layers::Enemy);
            // The "unsimulated" case needs a body to switch off. The solid case needs one too, as
            // Box2D makes no contact between two bodies of which neither is dynamic.
            orc.GetNode().Add<Body>();
            Step(2);
            leave(orc);
            // More steps than the exit needs, so that a second exit, or a new enter, would be
            // noted as well.
            Step(3);
            EXPECT_THAT(hero.Take(), kind == Collider::Trigger ? ElementsAre("enter Orc", "exit Orc")
                                                               : ElementsAre("bump Orc", "part Orc"));
        }
    }
}

TEST_F(PhysicsTest, OffAndOnWithinAFrameEntersEverythingAfresh) {
    Collider& aura = Ball("Aura", {0, 0}, Collider::Trigger);
    Listener& heard = aura.GetNode().Add<Listener>();
    Ball("A", {0.5f, 0}, Collider::Solid);
    Ball("B", {-0.5f, 0}, Collider::Trigger);
    Step(2);
    EXPECT_THAT(heard.Take(), ElementsAre("enter A", "enter B"));
    // Both calls fall between two steps, so the next step finds the aura on and overlapping just
    // as before. The old pairs must still end and new ones begin, with the exits ahead of the
    // enters.
    aura.SetEnabled(false);
    aura.SetEnabled(true);
    Step(2);
    EXPECT_THAT(heard.Take(), ElementsAre("exit A", "exit B", "enter A", "enter B"));
}

TEST_F(PhysicsTest, AShotSpentOnOneEnemyNeverReachesTheNext) {
    for (const bool destroys : {false, true}) {
        RestartWorld();
        // Both enemies overlap the shot from the first step, at 0.6 to either side of it, but not
        // each other, being 1.2 apart.
        Listener& first = Ball("First", {0, 0.6f}, Collider::Solid).GetNode().Add<Listener>();
        Listener& second = Ball("Second", {0, -0.6f}, Collider::Solid).GetNode().Add<Listener>();
        Listener& shot = Ball("Shot", {0, 0}, Collider::Trigger).GetNode().Add<Listener>();
        int hits = 0;
        shot.m_OnEnter = [&](Collider&) {
            ++hits;
            // The shot goes away in the middle of its own enter callback, while its pair with the
            // second enemy is still due in the same step. That pair must be dropped, yet the first
            // enemy must get its exit to match its enter.
            destroys ? shot.GetNode().DestroyNow() : shot.SetActive(false);
        };
        Step(3);
        EXPECT_EQ(hits, 1);
        EXPECT_THAT(first.Take(), ElementsAre("enter Shot", "exit Shot"));
        EXPECT_THAT(second.Take(), IsEmpty());
    }
}

// However they lie, pairs are reported in the order in which their colliders were switched on, also when one goes.
TEST_F(PhysicsTest, PairsAreReportedInTheOrderTheirCollidersCameIn) {
    Node& aura = At("Aura", {0, 0});
    // The body and the listener sit on the parent and the collider on a child, so these notes also
    // pass through the body.
    aura.Add<Body>(BodyType::Kinematic);
    Listener& heard = aura.Add<Listener>();
    Node& ring = aura.AddChild("Ring");
    ring.Add<CircleCollider>(2.0f, Collider::Trigger);
    // From right to left, so that a sweep from the left meets them last to first.
    std::map<std::string, Node*> balls;
    for (const auto& [name, x] : {std::pair("A", 1.5f), {"B", 0.5f}, {"C", -0.5f}, {"D", -1.5f}}) {
        balls[name] = &Ball(name, {x, 0}, Collider::Solid).GetNode();
    }
    Step(2);
    EXPECT_THAT(heard.Take(), ElementsAre("enter A", "enter B", "enter C", "enter D"));
    // D is moved before B, yet B's exit comes first: the order of switching on counts, not that of
    // the moves.
    balls["D"]->SetPosition({0, 9});
    balls["B"]->SetPosition({0, -9});
    Step();
    EXPECT_THAT(heard.Take(), ElementsAre("exit B", "exit D"));
    balls["E"] = &Ball("E", {0, 0}, Collider::Solid).GetNode();
    Step();
    // No step follows before the notes are taken, so destroying a node has to report the exit at
    // once. The ring's own end, further down, is checked in the same way.
    balls["C"]->DestroyNow();
    EXPECT_THAT(heard.Take(), ElementsAre("enter E", "exit C"));
    Step();
    ring.DestroyNow();
    EXPECT_THAT(heard.Take(), ElementsAre("exit A", "exit E"));
}

// More of them than are sifted at once, and shuffled at every step, so that the pairs come out in a new order each
// time.
TEST_F(PhysicsTest, AnAuraInACrowdHearsEachOnceWhateverTheirOrder) {
    Node& aura = At("Aura", {0, 0});
    aura.Add<CircleCollider>(5.0f, Collider::Trigger);
    Listener& heard = aura.Add<Listener>();
    constexpr int kCrowd = 70;
    // Lays the balls out in a spiral. The outermost, at 69 * 0.05 = 3.45, is still well inside the
    // aura's radius of 5, so any shuffle of these places keeps all of them in touch.
    const auto place = [](int i) {
        return FromAngle(static_cast<float>(i) * 137.5f) * (static_cast<float>(i) * 0.05f);
    };
    std::vector<Node*> crowd;
    std::vector<std::string> entered;
    for (int i = 0; i < kCrowd; ++i) {
        crowd.push_back(&Ball(std::to_string(i), place(i), Collider::Solid).GetNode());
        entered.push_back("enter " + std::to_string(i));
    }
    Step(2);
    EXPECT_THAT(heard.Take(), testing::ElementsAreArray(entered));
    // The second of the two steps above has already counted stays.
    heard.m_Stays = 0;
    for (int step = 1; step <= 5; ++step) {
        // 17 and 70 have no common factor, so for a given step the formula hands out each place
        // exactly once. In step 1, ball 0 goes to place 29 and ball 1 to place 46.
        for (int i = 0; i < kCrowd; ++i) crowd[i]->SetPosition(place((i * 17 + step * 29) % kCrowd));
        Step();
    }
    EXPECT_THAT(heard.Take(), IsEmpty());
    // A pair lost and found again during a shuffle would show as an exit and an enter above, and
    // would leave this count short of 350.
    EXPECT_EQ(heard.m_Stays, 5 * kCrowd);
    crowd[40]->SetPosition({0, 50});
    crowd[3]->SetPosition({0, 50});
    Step();
    EXPECT_THAT(heard.Take(), ElementsAre("exit 3", "exit 40"));
}

// A layer that no listener meets has only its own listeners looked at; once one does, it sees the rest as they are now.
TEST_F(PhysicsTest, ALayerThatNobodyLooksOnIsSeenAsItIsOnceSomebodyDoes) {
    Node& beam = Ball("Beam", {9, 0}, Collider::Trigger, Layers::Hazard).GetNode();
    Listener& beamHears = beam.Add<Listener>();
    Node& slash = Ball("Slash", {5, 0}, Collider::Trigger, Layers::Hazard).GetNode();
    Node& hitBox = Ball("HitBox", {8.5f, 0}, Collider::Trigger, Layers::HeroHitBox).GetNode();
    Step(2);
    EXPECT_THAT(beamHears.Take(), ElementsAre("enter HitBox"));
    // The hit box and the slash now overlap, but neither has a listener. The beam's listener hears
    // of the hit box leaving and of nothing else.
    hitBox.SetPosition({0, 0});
    slash.SetPosition({0.5f, 0});
    Step(2);
    EXPECT_THAT(beamHears.Take(), ElementsAre("exit HitBox"));
    // The overlap began before this listener came, but to the listener it is new, so it gets an
    // enter. The beam, which the hit box left earlier, must not turn up as a late exit.
    Listener& heard = hitBox.Add<Listener>();
    Step();
    EXPECT_THAT(heard.Take(), ElementsAre("enter Slash"));
}

// Where nobody listens, nothing is looked at; once somebody does again, it sees things as they are now.
TEST_F(PhysicsTest, AListenerThatComesBackSeesThingsAsTheyAreNow) {
    Node& gem = Ball("Gem", {0.5f, 0}, Collider::Trigger, Layers::ItemDrop).GetNode();
    Node& reach = Ball("Reach", {0, 0}, Collider::Trigger, Layers::Collector).GetNode();
    Listener* heard = &reach.Add<Listener>();
    Step(2);
    EXPECT_THAT(heard->Take(), ElementsAre("enter Gem"));
    heard->RemoveFromNode();
    Step(2);
    // The gem leaves while nobody listens. The new listener must hear neither an exit for the old
    // pair nor an enter for a gem that is no longer there.
    gem.SetPosition({5, 0});
    Step();
    heard = &reach.Add<Listener>();
    Step();
    EXPECT_THAT(heard->Take(), IsEmpty());
    gem.SetPosition({0.5f, 0});
    Step();
    EXPECT_THAT(heard->Take(), ElementsAre("enter Gem"));
}

TEST_F(PhysicsTest, AChildColliderFollowsItsNodeAndReportsToItsBodyToo) {
    Node& knight = Walker("Knight", {0, 0}).GetNode();
    Listener& knightHears = knight.Add<Listener>();
    Node& lance = knight.AddChild("Lance");
    // The box is shifted by half its length, so it reaches from the knight's centre to x = 2. It
    // overlaps the knight's own ball from the start, but colliders of one body do not meet, so the
    // first step is silent.
    lance.Add<BoxCollider>(Vec2{2, 0.2f}, Collider::Trigger, Vec2{1, 0});
    Listener& lanceHears = lance.Add<Listener>();
    Ball("Left", {-2, 0}, Collider::Solid);
    Ball("Above", {0, 4}, Collider::Solid);
    Step();
    EXPECT_THAT(lanceHears.Take(), IsEmpty());

    // Mirroring the parent swings the lance over to x = -2, into the ball on the left, whose near
    // edge is at -1.5.
    knight.SetLocalScale({-1, 1});
    Step();
    // Turned upright and doubled, the lance reaches y = 4, past the lower edge of the upper ball
    // at 3.5, and lets go of the left one.
    lance.SetLocalRotation(90);
    lance.SetLocalScale(2);
    Step();
    EXPECT_THAT(lanceHears.Take(), ElementsAre("enter Left", "exit Left", "enter Above"));
    EXPECT_THAT(knightHears.Take(), ElementsAre("enter Left", "exit Left", "enter Above"));

    // Cut off from the knight, the lance no longer belongs to his body, so he is now something it
    // can enter.
    lance.SetParent(nullptr);
    Step();
    EXPECT_THAT(lanceHears.Take(), ElementsAre("exit Above", "enter Knight"));
}

// A body or a listener added or taken away higher up, or a parent moved under another node, is found at the next step.
TEST_F(PhysicsTest, AColliderFindsItsBodyAndListenersAgainWhenTheNodesAboveItChange) {
    Node& rider = At("Rider", {0, 0});
    // The collider lies two levels below the rider, so its body has to be searched for through a
    // node that has none.
    Collider& seat = rider.AddChild("Saddle").AddChild("Seat").Add<CircleCollider>(0.5f, Collider::Trigger);
    Ball("Post", {0.5f, 0}, Collider::Solid);
    Step();
    EXPECT_FALSE(seat.GetBody());

    Body& horse = rider.Add<Body>(BodyType::Kinematic);
    Listener& heard = rider.Add<Listener>();
    Step();
    EXPECT_EQ(seat.GetBody(), &horse);
    EXPECT_THAT(heard.Take(), ElementsAre("enter Post"));

    horse.RemoveFromNode();
    Step();
    EXPECT_FALSE(seat.GetBody());

    Body& cart = At("Cart", {0, 0}).Add<Body>(BodyType::Kinematic);
    // Neither the seat nor its direct parent is touched here; the change is further up, and the
    // seat must find the cart's body all the same.
    rider.SetParent(&cart.GetNode());
    Step();
    EXPECT_EQ(seat.GetBody(), &cart);
}

TEST_F(PhysicsTest, AWallStopsAWalkerAndOnlyRealChangesAreReported) {
    Wall();
    Body& body = Walker("Walker", {0, 0});
    Listener& heard = body.GetNode().Add<Listener>();
    // At 0.08 a step the walker covers the 1.5 to the wall in about 19 steps and leans on it for
    // the rest. The changes at 40 and 45 fall into that time, and neither may be heard as a part
    // and a second bump.
    for (int i = 0; i < 60; ++i) {
        body.SetVelocity({4, 0});
        // Each of these rebuilds Box2D's copy.
        if (i == 40) body.SetConstraints(Constraints::None);
        if (i == 45) body.GetNode().SetLocalScale(1.01f);
        Step();
    }
    // The wall's face at 2 less the radius of 0.5. The tolerance takes in the radius grown to
    // 0.505 and the small overlap that Box2D lets solids keep.
    EXPECT_NEAR(body.Position().x, 1.5f, 0.03f);
    EXPECT_THAT(heard.Take(), ElementsAre("bump Wall"));
    // The normal points away from the wall, towards the one who hears of the bump.
    EXPECT_EQ(heard.m_Normal, Vec2(-1, 0));
    EXPECT_GT(heard.m_Stays, 30);

    body.SetPosition({-3, 0});
    Step(2);
    EXPECT_THAT(heard.Take(), ElementsAre("part Wall"));
}

// A trigger that nothing changes is left alone from step to step, which must not keep it from turning solid.
TEST_F(PhysicsTest, ATriggerThatHasLainStillTurnsSolidAndBack) {
    Collider& gate = At("Gate", {2.5f, 0}).Add<BoxCollider>(Vec2{1, 20}, Collider::Trigger);
    Body& body = Walker("Walker", {-3, 0});
    Listener& heard = body.GetNode().Add<Listener>();
    const auto walk = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            body.SetVelocity({4, 0});
            Step();
        }
    };
    // Lets the gate lie unchanged for a few steps first, so that the switch to solid has to wake
    // it.
    Step(5);
    gate.SetTrigger(false);
    // 90 steps would carry the walker 7.2, from -3 to well beyond the gate, so ending at 1.5 shows
    // that the gate held.
    walk(90);
    EXPECT_NEAR(body.Position().x, 1.5f, 0.03f);
    EXPECT_THAT(heard.Take(), ElementsAre("bump Gate"));

    gate.SetTrigger(true);
    // From 1.5, 60 steps lead to about 6.3, past the gate's far face at 3. That gives one part, as
    // the solid contact ends, and then an enter and an exit for the trigger.
    walk(60);
    EXPECT_GT(body.Position().x, 4);
    EXPECT_THAT(heard.Take(), ElementsAre("part Gate", "enter Gate", "exit Gate"));
}

// Triggers that lie still are passed over by the step's upkeep until something changes them; the others are not, also
// once many of those before them have left and they have moved up in the index.
TEST_F(PhysicsTest, AmongStillTriggersThatLeaveTheOthersStayUpToDate) {
    std::vector<Collider*> gems;
    gems.reserve(150);
    for (int i = 0; i < 150; ++i) gems.push_back(&Ball(fmt::format("Gem{}", i), {1 + i * 0.02f, 0}, Collider::Trigger));
    Body& body = Walker("Walker", {-3, 0});
    Listener& heard = body.GetNode().Add<Listener>();
    Step(5);
    // Gems 0 to 69 go, which leaves Gem70 as the nearest to the walker, at x = 2.4.
    for (int i = 0; i < 70; ++i) gems[i]->GetNode().DestroyNow();
    Step(5);
    gems[140]->SetTrigger(false);
    body.GetNode().SetLocalScale(2);
    // Gem140 lies at 3.8, so the walker should stop at 2.3. That is 5.3 away, about 67 of the 120
    // steps.
    for (int i = 0; i < 120; ++i) {
        body.SetVelocity({4, 0});
        Step();
    }
    // The grown walker stops a radius of 1 short of the gem that turned solid.
    EXPECT_NEAR(body.Position().x, 1 + 140 * 0.02f - 1.5f, 0.03f);
    const std::vector<std::string> notes = heard.Take();
    EXPECT_THAT(notes, testing::Contains("bump Gem140"));
    EXPECT_THAT(notes, testing::Contains("enter Gem70"));
    EXPECT_THAT(notes, testing::Not(testing::Contains("enter Gem69")));
}

TEST_F(PhysicsTest, IgnoredPairsPassEvenIfSetWhileSwitchedOff) {
    Collider& wall = Wall();
    Body& body = Walker("Ghost", {0, 0});
    Collider& collider = body.GetNode().Require<Collider>();
    collider.SetEnabled(false);
    // Set while the collider is off, the rule must be remembered and applied when it comes back
    // on.
    collider.Ignore(wall);
    collider.SetEnabled(true);
    body.SetVelocity({5, 0});
    Step(50);
    // One second at speed 5, straight through the wall between 2 and 3.
    EXPECT_NEAR(body.Position().x, 5, 0.01f);

    // Lifted from the wall's side although it was set from the ball's, since the rule belongs to
    // the pair. On the way back the ball is held at the wall's right face, 3 plus its radius.
    wall.Ignore(collider, false);
    body.SetVelocity({-5, 0});
    Step(50);
    EXPECT_NEAR(body.Position().x, 3.5f, 0.03f);
}

TEST_F(PhysicsTest, BodiesAnswerToForcesDragGravityAndBounce) {
    // The velocities are those after one second with a mass of 2. The impulse gives 6 / 2 = 3; the
    // force acts for a single step, 100 / 2 * 0.02 = 1; half of gravity gives 4.905; the drag
    // leaves 1 / 1.02 to the power of 50, about 0.372; and the bounce returns half of the 4.
    const std::tuple<const char*, void (*)(Body&), Vec2> cases[] = {
        {"impulse", [](Body& b) { b.AddImpulse({0, 6}); }, {0, 3}},
        {"force for one step", [](Body& b) { b.AddForce({0, 100}); }, {0, 1}},
        {"gravity", [](Body& b) { b.m_GravityScale = 0.5f; }, {0, -4.905f}},
        {"drag", [](Body& b) { b.m_Drag = 1, b.SetVelocity({0, 1}); }, {0, 0.372f}},
        {"bounce", [](Body& b) { b.GetNode().Require<Collider>().m_Bounce = 0.5f, b.SetVelocity({4, 0}); }, {-2, 0}},
        {"kinematic",
         [](Body& b) { b.SetType(BodyType::Kinematic), b.SetVelocity({4, 0}), b.AddForce({9, 9}); },
         {4, 0}},
        {"static", [](Body& b) { b.SetVelocity({4, 0}), b.SetType(BodyType::Static); }, {0, 0}},
        {"frozen", [](Body& b) { b.SetConstraints(Constraints::FreezeAll), b.AddImpulse({4, 0}); }, {0, 0}},
        {"not a number", [](Body& b) { b.SetVelocity({NAN, 0}); }, {0, 0}},
    };
    for (const auto& [name, act, velocity] : cases) {
        RestartWorld();
        Wall();
        Body& body = Walker("Ball", {0, 0});
        // A mass other than 1 shows that impulses and forces are divided by it, while gravity and
        // drag do not depend on it.
        body.m_Mass = 2;
        Step();
        act(body);
        Step(50);
        EXPECT_LT(Distance(body.Velocity(), velocity), 0.01f) << name;
    }

    Body& wheel = Walker("Wheel", {-9, 0});
    wheel.SetConstraints(Constraints::None);
    // With any drag left, the wheel would fall short of the quarter turn it should make in one
    // second.
    wheel.m_AngularDrag = 0;
    wheel.SetAngularVelocity(90);
    Step(50);
    EXPECT_NEAR(wheel.GetNode().Rotation(), 90, 0.01f);
}

TEST_F(PhysicsTest, AContinuousShotHitsWhatLiesBetweenTwoSteps) {
    At("Fence", {2.4f, 0}).Add<BoxCollider>(Vec2{0.1f, 4});
    for (const bool continuous : {false, true}) {
        Node& shot = At("Shot", {0, 0});
        shot.Add<CircleCollider>(0.1f, Collider::Trigger);
        Body& body = shot.Add<Body>(BodyType::Kinematic);
        body.m_Continuous = continuous;
        // This is 1.6 a step. The shot stands at 1.6 and then at 3.2, and with its radius of 0.1
        // it touches the fence, from 2.35 to 2.45, in neither place. Swept along its path, it
        // hears an enter and an exit.
        body.SetVelocity({80, 0});
        Listener& heard = shot.Add<Listener>();
        Step(5);
        EXPECT_EQ(heard.Take().size(), continuous ? 2u : 0u);
    }
}

TEST_F(PhysicsTest, QueriesSeeThisFrameNearestFirst) {
    Ball("Far", {4, 0}, Collider::Solid, Layers::Enemy);
    Collider& moved = Ball("Moved", {50, 0}, Collider::Solid, Layers::Enemy);
    Ball("Off", {1, 0}, Collider::Solid, Layers::Enemy).SetEnabled(false);
    Collider& gem = Ball("Gem", {0, 0}, Collider::Trigger, Layers::ItemDrop);
    Step();
    // This move and the new box below come after the last step, and no further step is run, so the
    // queries themselves must take them in.
    moved.SetPosition({2, 0});
    At("New", {0, 0.9f}, Layers::Enemy).Add<BoxCollider>(Vec2{1, 1}, Collider::Trigger);

    // The near edges lie at 0.4, 1.5 and 3.5, so a radius of 3.6 just takes in the farthest. The
    // disabled ball is left out, though it would be among the nearest.
    EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, 3.6f, Layers::Enemy)), ElementsAre("New", "Moved", "Far"));
    EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, 3.6f, Layers::Enemy, 2)), ElementsAre("New", "Moved"));
    // At 45 degrees the thin box runs from about (-0.4, 0.6) up to (2.4, 3.4) and crosses the new
    // one. Turned the other way it would miss it.
    EXPECT_THAT(Names(Physics::OverlapBox({1, 2}, {4, 0.1f}, 45, Layers::Enemy)), ElementsAre("New"));
    // The gem's own layer is among those asked for, yet the gem does not find itself.
    EXPECT_THAT(Names(Physics::Overlap(gem, {Layers::Enemy, Layers::ItemDrop})), ElementsAre("New"));

    // The direction has a length of 3, but the distance still comes out in world units: 2 less the
    // radius of 0.5.
    const RayHit hit = Physics::Raycast({0, 0}, {3, 0}, Physics::kEndless, Layers::Enemy);
    EXPECT_EQ(hit.collider, &moved);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 1.4f, Layers::Enemy));
    // The ray starts inside the gem, a trigger, and still reports it.
    EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}).collider, &gem);
    EXPECT_NEAR(Physics::Raycast({0, 5}, {0, -1}, 9, Layers::Enemy).point.y, 1.4f, 1e-4f);
    EXPECT_EQ(Physics::RaycastAll({0, 0}, {1, 0}, 9, Layers::Enemy).size(), 2u);
}

TEST_F(PhysicsTest, ABodyIsDrawnMovingEvenlyAndJumpsWhenMovedByHand) {
    Body& body = Walker("Runner", {0, 0});
    body.SetVelocity({6, 0});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Physics::DrawnPosition(body.GetNode()).x;
        RunFrames();
        // Frames and fixed steps need not coincide, so the drawn place must be smoothed between
        // steps for each frame to move the same distance.
        EXPECT_NEAR(Physics::DrawnPosition(body.GetNode()).x - before, 6 * kFrame, 1e-3f);
    }
    // A place set by hand is drawn at once; smoothing it would show the body sliding across the
    // gap.
    body.SetPosition({-20, 0});
    EXPECT_EQ(Physics::DrawnPosition(body.GetNode()), Vec2(-20, 0));
}

TEST_F(PhysicsTest, ACrowdMakesRoomAndDoesSoTheSameEveryTime) {
    const auto run = [&] {
        RestartWorld();
        std::vector<Ref<Body>> crowd;
        // All thirty start within 0.6 of the centre, heavily overlapping, and have to push each
        // other apart.
        for (int i = 1; i <= 30; ++i) crowd.emplace_back(Walker("Orc", FromAngle(i * 137.5f) * (i * 0.02f)));
        Step(100);
        std::vector<Vec2> places;
        places.reserve(crowd.size());
        for (const Ref<Body>& body : crowd) places.push_back(body->Position());
        return places;
    };
    const std::vector<Vec2> places = run();
    for (size_t a = 0; a < places.size(); ++a) {
        // Touching balls are 1 apart; 0.9 allows for a little overlap left in the crowd.
        for (size_t b = 0; b < a; ++b) EXPECT_GT(Distance(places[a], places[b]), 0.9f);
    }
    // The places are compared exactly, so a change in the order in which contacts are solved can
    // be enough to fail this.
    EXPECT_EQ(run(), places);
}

// Box2D's list of contacts is put in order after each step: it must still hold each contact once, however the crowd
// comes and goes.
TEST_F(PhysicsTest, ACrowdThatComesAndGoesKeepsEachContactOnce) {
    std::vector<Ref<Body>> crowd;
    for (int i = 1; i <= 40; ++i) crowd.emplace_back(Walker("Orc", FromAngle(i * 137.5f) * (i * 0.02f)));
    const b2World& solids = PhysicsWorld::Get().Solids();
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        // 7 and 40 have no common factor, so the first 40 steps switch off each body once, and the
        // remaining 20 bring half of them back.
        Node& leaving = crowd[step * 7 % crowd.size()]->GetNode();
        leaving.SetActive(!leaving.IsActiveSelf());
        Step();
        std::set<const b2Contact*> listed;
        int walked = 0;
        // The bound ends the walk one past the expected count, so a list that runs in a circle
        // fails the check below instead of looping for good.
        for (const b2Contact* contact = solids.GetContactList(); contact && walked <= solids.GetContactCount();
             contact = contact->GetNext(), ++walked) {
            listed.insert(contact);
        }
        EXPECT_EQ(walked, solids.GetContactCount());
        // A contact met twice is counted twice in the walk but held once in the set.
        EXPECT_EQ(std::ssize(listed), walked);
    }
}

}  // namespace
