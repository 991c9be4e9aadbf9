/*
 * Checks how nodes and components live, from the order of their hooks to pools, scene loads and
 * messages. Most tests make copies of one registered prefab, whose Witness writes its hooks to a
 * Journal held by Services; a test takes the lines out and compares them. Work inside a frame is
 * given to a Witness through m_EachFrame, which lets a test destroy, spawn or wake objects while
 * the engine is going through its components. The transform tests use bare nodes and compare world
 * positions worked out by hand.
 */
#include <map>
#include <set>

#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
    std::vector<std::string> lines;
};

// Empties the journal as it reads it, so each check sees only what was added since the last one.
std::vector<std::string> TakeJournal() {
    return std::exchange(Services::Get<Journal>().lines, {});
}

class Witness : public Component {
public:
    int m_Value = 0;
    // Called from Update, which writes nothing to the journal itself, so running frames adds no
    // lines of its own.
    Action<> m_EachFrame;

protected:
    void OnCreate() override { Note(fmt::format("create {}", m_Value)); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { CallIfSet(m_EachFrame); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    static void Note(std::string line) { Services::Get<Journal>().lines.push_back(std::move(line)); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // Must be registered before the Load below, which finds this entry although its name is
        // written in other case.
        Templates::Register("Prefabs/Witness", [](Node& root) { root.Add<Witness>().m_Value = 5; });
        Templates::Register("Scenes/Empty", [](Node&) {});
        m_Prefab = Prefab<Witness>::Load("prefabs/WITNESS");
    }

    Prefab<Witness> m_Prefab;
};

TEST_F(SceneTest, HooksRunInOrderAndHandlesDieWithTheFrame) {
    EXPECT_EQ(m_Prefab->m_Value, 5);
    const Ref<Witness> witness = m_Prefab.Instantiate();
    // The template ran no hooks of its own, or its lines would come first. The 5 shows that a copy
    // has its fields before OnCreate runs.
    EXPECT_THAT(TakeJournal(), ElementsAre("create 5", "enable"));

    // Destroy waits for the frame: the Ref holds until then, and the start still due runs before
    // disable and destroy.
    witness->GetNode().Destroy();
    EXPECT_TRUE(witness);
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("start", "disable", "destroy"));
    EXPECT_FALSE(witness);

    m_Prefab.Instantiate();  // Takes the dead one's slot.
    // The old Ref must tell the two apart, or this would write into the new object.
    EXPECT_THROW(witness->m_Value = 1, std::logic_error);
}

TEST_F(SceneTest, TheAppPausesResumesAndQuitsOnceEachForWhatIsSwitchedOn) {
    m_Prefab.Instantiate();
    // This copy hears none of the calls below; otherwise the journal would hold each line twice.
    m_Prefab.Instantiate().GetNode().SetActive(false);
    TakeJournal();

    GetWorld().SetPaused(true);
    // A repeated call changes nothing, so it adds no second "pause"; the same goes for the second
    // quit.
    GetWorld().SetPaused(true);
    GetWorld().SetPaused(false);
    GetWorld().NotifyQuit();
    GetWorld().NotifyQuit();
    EXPECT_THAT(TakeJournal(), ElementsAre("pause", "resume", "quit"));
}

TEST_F(SceneTest, AFailingHookIsLoggedOnceAndSparesTheOthers) {
    int frames = 0;
    // Following an empty Ref throws in each of the three frames, yet only one line is logged, with
    // the hook and the path of the node.
    m_Prefab.Instantiate({.parent = &Node::Create("Parent")}).m_EachFrame = [] { Ref<Node>()->Destroy(); };
    m_Prefab.Instantiate().m_EachFrame = [&] { ++frames; };
    RunFrames(3);
    EXPECT_EQ(frames, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Update of Parent/Witness")));

    // A FatalError is not kept in the log like the failure above but passes out through RunFrames.
    m_Prefab.Instantiate().m_EachFrame = [] { throw FatalError("disk on fire"); };
    EXPECT_THROW(RunFrames(), FatalError);
}

TEST_F(SceneTest, HooksMayCreatePoolAndDestroyObjects) {
    Witness& first = m_Prefab.Instantiate();
    Witness& victim = m_Prefab.Instantiate();
    victim.m_EachFrame = [] { ADD_FAILURE() << "a destroyed component ran"; };
    first.m_EachFrame = [&] {
        // The victim comes later in this same frame, so its turn must be skipped although the walk
        // has already begun.
        victim.GetNode().DestroyNow();
        // Each copy goes back before the next is asked for, so 100 rounds need only one. With
        // first and victim gone, it is the one found at the end, idle in its pool.
        for (int i = 0; i < 100; ++i) Pool::Despawn(m_Prefab.Spawn({0, 0})->GetNode());
        first.GetNode().DestroyNow();
    };
    RunFrames(2);
    EXPECT_EQ(FindAllOfType<Witness>(Inactive::Include).size(), 1u);
}

// Whoever wakes a resting component, it is called in its own turn: this frame if that is still to come.
TEST_F(SceneTest, AResterKeepsItsTurnAmongTheOthers) {
    std::string turns;
    std::vector<Witness*> witnesses;
    for (const char name : std::string_view("abcd")) {
        Witness& witness = m_Prefab.Instantiate();
        witness.m_EachFrame = [&turns, name] { turns += name; };
        witnesses.push_back(&witness);
    }
    Witness& a = *witnesses[0];
    Witness& b = *witnesses[1];
    Witness& c = *witnesses[2];
    const auto frame = [&] {
        turns.clear();
        RunFrames();
        return turns;
    };
    EXPECT_EQ(frame(), "abcd");

    b.SetHookResting(Hook::Update, true);
    EXPECT_EQ(frame(), "acd");
    // a comes before b, so b's turn is still ahead and it runs in this frame.
    a.m_EachFrame = [&] {
        turns += 'a';
        b.SetHookResting(Hook::Update, false);
    };
    EXPECT_EQ(frame(), "abcd");

    // A gap before it moves its place; a wake from later in the frame counts from the next one.
    a.GetNode().DestroyNow();
    b.SetHookResting(Hook::Update, true);
    // c comes after b, whose turn has passed: "cd" now and "bcd" in the next frame.
    c.m_EachFrame = [&] {
        turns += 'c';
        b.SetHookResting(Hook::Update, false);
    };
    EXPECT_EQ(frame(), "cd");
    EXPECT_EQ(frame(), "bcd");

    b.SetHookResting(Hook::Update, true);
    // c must stop waking b, so that only the switching off and on can account for b's return.
    c.m_EachFrame = [&] { turns += 'c'; };
    b.GetNode().SetActive(false);
    b.GetNode().SetActive(true);
    EXPECT_EQ(frame(), "cdb") << "switching on again wakes it, last in turn";
}

// The lists close their gaps only now and then: those that leave, join, rest and wake over many frames keep their
// turns all the same.
TEST_F(SceneTest, TurnsHoldWhileManyLeaveJoinAndRest) {
    std::string turns;
    std::map<char, Witness*> alive;
    std::string order;  // As they joined. Only those that have started, and so hold their turns, are told to rest.
    size_t started = 0;
    const auto join = [&](char name) {
        Witness& witness = m_Prefab.Instantiate();
        witness.m_EachFrame = [&turns, name] { turns += name; };
        alive[name] = &witness;
        order += name;
    };
    for (char name = 'a'; name <= 'p'; ++name) join(name);
    RunFrames();
    started = order.size();
    std::set<char> resting;
    char next = 'q';
    for (size_t frame = 0; frame < 12; ++frame) {
        // The index stays below started, and newcomers are added at the end, so one that has
        // started is picked. In frame 0 this is 'a'; in frame 1, index 5 of "bcdefg..." gives 'g'.
        const char leaving = order[frame * 5 % started];
        alive.at(leaving)->GetNode().DestroyNow();
        alive.erase(leaving);
        resting.erase(leaving);
        std::erase(order, leaving);
        // Has to follow the erase and come before the next pick, as the modulo would otherwise
        // reach past those that have started.
        --started;
        const char rester = order[frame * 3 % started];
        // Picking one that already rests wakes it, so both directions get tried.
        const bool rest = !resting.contains(rester);
        alive.at(rester)->SetHookResting(Hook::Update, rest);
        if (rest) {
            resting.insert(rester);
        } else {
            resting.erase(rester);
        }
        // Joins in frames 0, 3, 6 and 9. A newcomer is expected in this very frame, after the
        // others.
        if (frame % 3 == 0) join(next++);

        std::string expected;
        for (const char name : order) {
            if (!resting.contains(name)) expected += name;
        }
        turns.clear();
        RunFrames();
        // The frame has started the newcomer too, so it may be picked from now on.
        started = order.size();
        EXPECT_EQ(turns, expected) << "frame " << frame;
    }
}

TEST_F(SceneTest, TransformsComposeAndSurviveReparenting) {
    Node& parent = Node::Create("Parent");
    Node& child = parent.AddChild("Child", {1, 0});
    parent.SetLocalPosition({10, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    // Scale, then rotation, then position: (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    EXPECT_NEAR(Distance(child.Position(), {10, 2}), 0, 1e-5);

    parent.SetLocalRotation(30);
    parent.SetMirrored(true);
    const Vec2 mirrored = child.Position();
    // The mirror flips x after the rotation: 30 degrees become 180 - 30 = 150. Flipped before it,
    // the child would lie at 210.
    EXPECT_NEAR(Distance(mirrored, Vec2{10, 0} + 2.0f * FromAngle(150)), 0, 1e-5);

    // Changing parents keeps the place in the world unless Keep::Local is given.
    child.SetParent(nullptr);
    EXPECT_EQ(child.Position(), mirrored);
    // Under a scale of 0 no local position could keep the child where it was, so it falls onto its
    // parent.
    parent.SetLocalScale(0);
    child.SetParent(&parent);
    EXPECT_EQ(child.Position(), parent.Position());
    // The child already hangs below this parent; a loop in the tree is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

// Moving a node marks its tree stale only where it is not already: the parts read in between must still follow, be
// they few or more than a node keeps track of one by one.
TEST_F(SceneTest, EveryPartOfAMovedTreeFollowsItWhateverWasReadBetweenMoves) {
    Node& body = Node::Create("Body");
    Node& arm = body.AddChild("Arm", {1, 0});
    Node& leg = body.AddChild("Leg", {0, 1});
    Node& foot = leg.AddChild("Foot", {0, 1});
    std::vector<Node*> hand;
    hand.reserve(6);
    for (int i = 0; i < 6; ++i) hand.push_back(&arm.AddChild("Finger", {0, static_cast<float>(i)}));
    // The checks that end a round read all the parts, so each round starts with them up to date.
    // The six of hand are the case of many reads.
    const std::vector<std::vector<Node*>> readsBetweenMoves = {
        {&arm}, {&foot}, {}, {&leg}, {&foot, &arm}, {&arm}, hand, {hand[0], hand[5]}, hand, {&arm}};
    float x = 0;
    for (const std::vector<Node*>& reads : readsBetweenMoves) {
        body.SetPosition({++x, 0});
        // Called for its side effect: reading brings the node up to date, so the second move must
        // mark it stale again.
        for (Node* node : reads) node->Position();
        body.SetPosition({++x, 0});
        // In the first round x goes to 1 and then 2, so the arm, 1 to the right of the body, is at
        // 3.
        EXPECT_EQ(arm.Position(), Vec2(x + 1, 0));
        EXPECT_EQ(leg.Position(), Vec2(x, 1));
        EXPECT_EQ(foot.Position(), Vec2(x, 2));
        for (int i = 0; i < 6; ++i) EXPECT_EQ(hand[i]->Position(), Vec2(x + 1, i));
    }
}

// A part that was read and then left the tree, for another parent or for good, follows only where it is now, and the
// parts that stayed still follow the tree.
TEST_F(SceneTest, APartThatLeftATreeNoLongerFollowsIt) {
    // The hairs are extra parts that have been read, so the tree is tried with few reads and with
    // many.
    for (const int hairs : {0, 5}) {
        SCOPED_TRACE(hairs);
        Node& body = Node::Create("Body");
        Node& other = Node::Create("Other");
        Node& arm = body.AddChild("Arm", {1, 0});
        Node& leg = body.AddChild("Leg", {0, 1});
        Node& tail = body.AddChild("Tail", {0, -1});
        for (int i = 0; i < hairs; ++i) body.AddChild("Hair").Position();
        // Reads all three before the tree changes: (1, 0) + (0, 1) + (0, -1).
        EXPECT_EQ(arm.Position() + leg.Position() + tail.Position(), Vec2(1, 0));
        arm.SetParent(&other, Node::Keep::Local);
        leg.DestroyNow();
        RunFrames();  // The leg is gone from memory.
        body.SetPosition({5, 0});
        other.SetPosition({0, 3});
        EXPECT_EQ(arm.Position(), Vec2(1, 3));
        EXPECT_EQ(tail.Position(), Vec2(5, -1));
        // The arm now follows the body again, through other: (5, 0) + (0, 3) + (1, 0).
        other.SetParent(&body, Node::Keep::Local);
        EXPECT_EQ(arm.Position(), Vec2(6, 3));
        // Takes other along, as its child, so the next round starts without these nodes.
        body.DestroyNow();
    }
}

TEST_F(SceneTest, PoolsKeepFieldsAndHonourTheirLimit) {
    m_Prefab.CreatePool({.prefill = 1, .hardLimit = 1});
    // A prefilled copy is created but not enabled until it is spawned.
    EXPECT_THAT(TakeJournal(), ElementsAre("create 5"));
    const Ref<Witness> only = m_Prefab.Spawn({1, 2});
    only->m_Value = 9;
    EXPECT_FALSE(m_Prefab.Spawn({0, 0}));

    Pool::Despawn(only->GetNode(), 1);
    Pool::Despawn(only->GetNode());
    // Returning twice must not store the copy twice, or the second Spawn below would hand it out
    // again and break the limit of 1.
    Pool::Despawn(only->GetNode());
    // Still 9, not the template's 5: a spawn does not reset the fields.
    EXPECT_EQ(m_Prefab.Spawn({0, 0})->m_Value, 9);
    EXPECT_FALSE(m_Prefab.Spawn({0, 0}));

    RunSeconds(2);
    EXPECT_TRUE(only->IsActive()) << "the delayed return belonged to the earlier use";
    Pool::Despawn(only->GetNode(), 1);
    RunSeconds(1);
    EXPECT_FALSE(only->IsActive());
}

TEST_F(SceneTest, EmptyingThePoolsOfAComponentDropsTheirIdleCopiesAtOnceAndTheOutOnesOnReturn) {
    Templates::Register("Prefabs/Plain", [](Node&) {});
    const Prefab<> plain = Prefab<>::Load("Prefabs/Plain");
    // Three copies for three cases: one idle when the pool is emptied, one with its return
    // pending, one out with no return planned.
    const Ref<Witness> idle = m_Prefab.Spawn({0, 0}), soon = m_Prefab.Spawn({0, 0}), later = m_Prefab.Spawn({0, 0});
    Pool::Despawn(idle->GetNode());
    Pool::Despawn(soon->GetNode(), 1);
    const Ref<Node> other = plain.Spawn({0, 0});
    Pool::Despawn(*other);

    Pool::Empty<Witness>();
    RunFrames();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(soon && later);
    RunSeconds(1.5f);
    EXPECT_FALSE(soon) << "a delayed return that falls after the emptying";
    Pool::Despawn(later->GetNode());
    RunFrames();
    EXPECT_FALSE(later);
    EXPECT_EQ(Pool::SpawnedCount(*m_Prefab.Source()), 0);
    // Emptying drops the copies, not the ability to spawn.
    EXPECT_TRUE(m_Prefab.Spawn({0, 0})) << "the pool makes a new copy";
    EXPECT_EQ(plain.Spawn({0, 0}), other) << "a pool of another kind keeps its copies";
}

TEST_F(SceneTest, ALoadClearsAllButWhatIsKept) {
    const Ref<Node> kept = Node::Create("Kept");
    kept->KeepAcrossScenes();
    const Ref<Witness> pooled = m_Prefab.Spawn({0, 0});

    const Shared<SceneLoad> load = Scenes::LoadAsync("Empty");
    // Holds the finished load back: after a whole second the old scene is still there, and one
    // frame after the release it is gone.
    load->allowActivation = false;
    RunSeconds(1);
    EXPECT_TRUE(pooled);
    load->allowActivation = true;
    RunFrames();
    EXPECT_EQ(Scenes::Current(), "Empty");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(pooled);
    EXPECT_FALSE(Pool::Exists(*m_Prefab.Source()));

    // An unknown name is reported in the log and does not throw.
    Scenes::Load("Nowhere");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(SceneTest, TheBusToleratesChangesDuringAPost) {
    Node &a = Node::Create("a"), &b = Node::Create("b"), &c = Node::Create("c");
    std::string heard;
    MessageBus::AddReceiver(&a, "Ping", [&](const Message& message) {
        heard += message.Get<std::string>("text");
        // Receivers may change the list while it is being walked. b is gone before its turn and
        // stays silent; c, added during the post, hears only the next one.
        MessageBus::RemoveReceiver(&a, "Ping");
        b.DestroyNow();
        MessageBus::AddReceiver(&c, "Ping", [&] { heard += "c"; });
    });
    MessageBus::AddReceiver(&b, "Ping", [&] { heard += "b"; });

    MessageBus::Post("Ping", {}, {{"text", std::string("a")}});
    EXPECT_EQ(heard, "a");
    // Carries no "text", which is fine only because a, the one receiver that reads it, has removed
    // itself.
    MessageBus::Post("Ping");
    EXPECT_EQ(heard, "ac");
}

}  // namespace
