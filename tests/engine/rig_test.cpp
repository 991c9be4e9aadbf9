/*
 * Checks the skeletal animation of a small doll, from reading its script to what is seen and hit.
 * The fixture mounts a package source that serves the drawing, and Doll loads the script and makes
 * a rig that writes what its tracks report into m_Heard. Tests start animations on numbered
 * tracks, move time either directly with Advance or by running frames, and then compare the log,
 * bone positions or the pixel in the middle of the screen. Times and angles in the script are
 * chosen so that the results can be worked out by hand.
 */
#include "engine/animation/rig.h"

#include "engine/animation/bone_follower.h"
#include "engine/animation/frame_animator.h"
#include "engine/animation/hit_area.h"
#include "engine/assets/package.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/ui/ui_canvas.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One unit high, standing on the origin, with a red body and an arm whose shoulder is at (0, 0.5).
constexpr std::string_view kDoll = R"(<svg width="100" height="100" viewBox="0 0 100 100" data-pivot="50 100">
<g id="body"><rect x="20" y="0" width="60" height="40" fill="#ff0000"/></g>
<g id="body.blue"><rect x="20" y="0" width="60" height="40" fill="#0000ff"/></g>
<g id="arm" data-pivot="50 50"><rect x="50" y="45" width="50" height="10"/></g></svg>)";

// Points are in the drawing's pixels, 100 to the unit. The doll has no tail, yet the walk may key
// one, which also means the walk leaves the arm alone. The arm does not turn to its aim until a
// test moves the target from its place.
constexpr std::string_view kScript = R"(art doll
bone arm in shoulder  # Not drawn, so the arm hangs from the body.
bone shoulder in body
bone hand in arm at 100,50
bone target at 0,0
bone arm aims target
area fist in hand at 100,50 circle 10
skin blue
anim walk .5
  event step 0 .5
  tail turn 0 90
anim swing 1
  arm turn linear 0 90
  event hit .5
  area fist .4 .6
anim hop 1
  body move linear 0 0,100
anim limp 1 replace
  arm turn -90
anim blush 1
  body show on blue off
alias atk swing
)";

// Only the one drawing is served and List stays empty, so the doll does not turn up among the
// packaged files.
struct DollArt : AssetSource {
    bool Has(std::string_view name) override { return name == "art/doll.svg"; }
    std::optional<std::string> Read(std::string_view name) override {
        return Has(name) ? std::optional<std::string>(kDoll) : std::nullopt;
    }
    std::vector<std::string> List(std::string_view) override { return {}; }
};

class RigTest : public EngineTest {
protected:
    RigTest() { Package::Mount(std::make_unique<DollArt>()); }

    Rig& Doll() {
        // The script has to be read first, as this is what lets the Rig below find its data under
        // the name "doll".
        RigData::FromText("doll", kScript);
        Rig& rig = Node::Create("Doll").Add<Rig>("doll");
        rig.m_OnStart.Add(&rig, [this](const TrackEntry& entry) { m_Heard.push_back("start " + entry.Name()); });
        rig.m_OnComplete.Add(&rig, [this](const TrackEntry& entry) { m_Heard.push_back("complete " + entry.Name()); });
        rig.m_OnEnd.Add(&rig, [this](const TrackEntry& entry) { m_Heard.push_back("end " + entry.Name()); });
        rig.m_OnEvent.Add(&rig, [this](const TrackEntry&, std::string_view event) { m_Heard.emplace_back(event); });
        return rig;
    }
    // Empties the log as well, so the next check sees only what was reported since.
    std::vector<std::string> Take() { return std::exchange(m_Heard, {}); }

    std::vector<std::string> m_Heard;
};

// As 0xRRGGBB.
int MiddleOfScreen() {
    // Each call captures the screen anew, so it shows the rig as it stands now.
    const Bitmap screen = CaptureScreen();
    const Pixel pixel = screen.At(screen.width / 2, screen.height / 2);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    // The tolerance is a distance of 0.002 units and not a limit for each axis.
    return Distance(arg, Vec2(x, y)) < 2e-3f;
}

TEST_F(RigTest, AQueueReportsEverythingInOrderEvenInOneLongFrame) {
    Rig& rig = Doll();
    rig.Set(0, "walk", true);
    rig.Queue(0, "atk").SetSpeed(2);
    // A looping animation gives way to the queue at the end of its current round.
    rig.Queue(0, "walk", true);
    // The walk takes 0.5 seconds, the swing 0.5 at double speed and the second walk 0.5. That
    // leaves 0.1 in a new round, whose first step is already due.
    rig.Advance(1.6f);
    EXPECT_THAT(Take(), ElementsAre("start walk", "step", "step", "complete walk", "end walk", "start atk", "hit",
                                    "complete atk", "end atk", "start walk", "step", "step", "complete walk", "step"));
    EXPECT_NEAR(rig.Current(0)->Elapsed(), 0.1f, 1e-4f);
}

TEST_F(RigTest, AnAnimationCompletesOnceOnTimeAndNotWhileFrozen) {
    Rig& rig = Doll();
    int completions = 0;
    // The hop lasts one second, or 60 frames, so 59 leave it one frame short.
    rig.Set(15, "hop").OnComplete([&] { ++completions; });
    RunFrames(59);
    rig.m_TimeScale = 0;
    RunFrames(10);
    rig.m_TimeScale = 1;
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_EQ(completions, 0);
    // Game time is still stopped, and the real clock gets past that: one more frame is the
    // sixtieth.
    rig.m_Clock = Clock::Real;
    RunFrames(1);
    EXPECT_EQ(completions, 1);
    RunFrames(100);
    EXPECT_EQ(completions, 1);
    // A finished animation stays on its track and does not report its end until something takes
    // its place.
    EXPECT_TRUE(rig.IsCurrent(15, "hop"));
}

TEST_F(RigTest, ACallbackMayDoAnythingToTheRig) {
    // Each action runs when the swing reaches its hit. The queued limp must never start, as all of
    // these empty the queue. Only Set reports the end of the swing; the others drop it silently.
    const std::pair<void (*)(Rig&), std::vector<std::string>> cases[] = {
        {[](Rig& rig) { rig.ClearTrack(0); }, {"start swing", "hit"}},
        {[](Rig& rig) { rig.Set(0, "hop"); }, {"start swing", "hit", "end swing", "start hop", "complete hop"}},
        {[](Rig& rig) { rig.Play("hop"); }, {"start swing", "hit", "start hop", "complete hop"}},
        {[](Rig& rig) { rig.Restart(0, "hop"); }, {"start swing", "hit", "start hop", "complete hop"}},
        {[](Rig& rig) { rig.SetActive(false); }, {"start swing", "hit"}},
        {[](Rig& rig) { rig.Load("doll"); }, {"start swing", "hit"}},
    };
    for (const auto& [act, expected] : cases) {
        Rig& rig = Doll();
        rig.Set(0, "swing").OnEvent([&rig, act](std::string_view) { act(rig); });
        rig.Queue(0, "limp");
        // One advance covers the hit and everything the action starts, and the second shows that
        // nothing is left over to report.
        rig.Advance(5);
        rig.Advance(5);
        EXPECT_EQ(Take(), expected);
    }

    Rig& doomed = Doll();
    // The rig is gone before its own listeners hear of the hit, so the log stops at the start.
    doomed.Set(0, "swing").OnEvent([&](std::string_view) { doomed.GetNode().DestroyNow(); });
    RunSeconds(2);
    EXPECT_THAT(Take(), ElementsAre("start swing"));
}

TEST_F(RigTest, AMissingAnimationIsAnErrorAndLeavesTheTrackPlaying) {
    Rig& rig = Doll();
    rig.Set(0, "hop");
    // Animation names are matched by case. The call still returns an entry that can be chained,
    // but its callback never runs.
    rig.Set(0, "Hop").OnComplete([] { FAIL(); });
    RunSeconds(2);
    EXPECT_THAT(Take(), ElementsAre("start hop", "complete hop"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Hop'")));
}

TEST_F(RigTest, ARestartPlaysOneTrackAfreshFromTheSetupPose) {
    Rig& rig = Doll();
    rig.Set(0, "walk", true);
    rig.Set(1, "swing");
    // Moves the arm's aim, so that the restart has a changed pose to put back.
    rig.FindBone("target").SetWorldPosition({1, 1});
    rig.Advance(0.6f);
    Take();

    rig.Restart(1, "hop", true);
    rig.Advance(0.1f);
    EXPECT_THAT(Take(), ElementsAre("start hop"));
    EXPECT_TRUE(rig.IsCurrent(0, "walk"));
    EXPECT_NEAR(rig.Current(1)->Elapsed(), 0.1f, 1e-4f);
    EXPECT_TRUE(rig.Current(1)->Loops());
    // Neither the swing's turn nor the aim at the moved target is left, and the hop does not turn
    // the arm.
    EXPECT_NEAR(rig.FindBone("arm").WorldRotation(), 0, 0.01f);

    // A figure without the animation stands at rest on that track, and that is no error.
    rig.Restart(1, "dance");
    EXPECT_FALSE(rig.Current(1));
    EXPECT_TRUE(rig.IsCurrent(0, "walk"));
}

TEST_F(RigTest, TracksAddUpReplaceAndFade) {
    Rig& rig = Doll();
    const Bone hand = rig.FindBone("HAND");
    // A bone that the art does not draw is not to be found, whereas names of bones are matched
    // without regard to case.
    EXPECT_FALSE(rig.FindBone("shoulder"));
    EXPECT_THAT(hand.WorldPosition(), IsNear(0.5f, 0.5f));

    rig.Set(0, "swing");
    rig.Set(1, "hop").SetSpeed(0.5f);
    rig.Set(2, "swing");
    rig.Advance(0.5f);
    // Both swings stand at 45 degrees and add up to 90, which puts the hand half a unit above the
    // shoulder, at height 1. The hop at half speed has done a quarter of its way and lifts the
    // whole by 0.25.
    EXPECT_THAT(hand.WorldPosition(), IsNear(0, 1.25f));
    rig.Set(3, "limp");
    // The limp replaces the arm's turn from the tracks below with -90, so the hand hangs at 0 and
    // the hop's 0.25 stays. No time needs to pass for the pose to follow.
    EXPECT_THAT(hand.WorldPosition(), IsNear(0, 0.25f));

    rig.Play("limp");
    rig.Advance(1);
    rig.Play("walk", true).SetMix(0.2f);
    rig.Advance(0.1f);
    // Half of the fade is over, and the walk does not key the arm, so it is halfway from -90 to 0.
    EXPECT_NEAR(hand.WorldRotation(), -45, 0.01f);

    // Taken from a pool again, it does not fade out of its last life.
    rig.Play("limp");
    rig.Advance(1);
    rig.SetActive(false);
    rig.SetActive(true);
    rig.Play("walk");
    EXPECT_NEAR(hand.WorldRotation(), 0, 0.01f);
}

TEST_F(RigTest, AMirroredFigureAimsAndIsFollowed) {
    Rig& rig = Doll();
    rig.GetNode().SetPosition({10, 0});
    rig.GetNode().SetLocalScale({-2, 2});
    Node& flame = rig.GetNode().AddChild("Flame");
    flame.Add<BoneFollower>(rig.FindBone("hand"));
    rig.FindBone("target").SetWorldPosition({7, 5});
    RunFrames();
    // The shoulder is at (10, 1) and the target lies (-3, 4) from it, a direction of (-0.6, 0.8).
    // The arm's 0.5 doubles to 1 with the scale, so the hand is one such step away.
    EXPECT_THAT(flame.Position(), IsNear(9.4f, 1.8f));
    EXPECT_THAT(Normalized(flame.WorldTransform().x), IsNear(-0.6f, 0.8f));

    rig.SetToSetupPose();
    RunFrames();
    // At rest the arm points along the figure's x axis, which the negative scale turns to the
    // left.
    EXPECT_THAT(flame.Position(), IsNear(9, 1));
}

TEST_F(RigTest, AHitAreaRidesItsBoneOnlyWhileKeyed) {
    Rig& rig = Doll();
    rig.GetNode().AddChild("Fist").Add<HitArea>(rig, "fist");
    // Searches all layers, so the area is found whichever one it is on.
    const auto reaches = [](Vec2 point) { return !Physics::OverlapCircle(point, 0.01f, LayerMask::All()).empty(); };
    rig.Set(0, "swing");
    RunFrames(1);
    EXPECT_FALSE(reaches({0.5f, 0.5f}));
    RunFrames(29);
    // After 30 frames the arm stands at 45 degrees and the hand at about (0.354, 0.854). That is
    // half of the swing, within the .4 to .6 for which the area is keyed.
    EXPECT_TRUE(reaches({0.35f, 0.85f}));
    EXPECT_FALSE(reaches({0.5f, 0.5f}));
    RunFrames(30);
    // The hand is here by now, but the keyed span is over.
    EXPECT_FALSE(reaches({0, 1}));
}

TEST_F(RigTest, KeysSpreadEaseAndWave) {
    // Keys without a time share the room between their neighbours evenly: with 10 at .2 and 30 at
    // the end, 20 falls at .6. Before the first key its value holds. Plain keys ease at both ends,
    // so a quarter of the way gives 3 * 0.25² - 2 * 0.25³ = 0.15625 of the step. A wave is a sine:
    // two rounds at 0.375 make three quarters of a round, which is -10.
    const std::tuple<const char*, float, float> cases[] = {
        {"linear 0 10 30", 0.75f, 20}, {"linear 0 .2:10 20 30", 0.6f, 20},
        {".5:10 20", 0.1f, 10},        {"0 10", 0.25f, 1.5625f},
        {"in 0 10", 0.5f, 2.5f},       {"step 0 10 20", 0.49f, 0},
        {"wave 10 x2", 0.375f, -10},   {"wave 10 lag .25", 0.5f, 10},
        {"hop 10", 0.5f, 10},
    };
    for (const auto& [keys, time, value] : cases) {
        const RigData& data = RigData::FromText("keys", fmt::format("art doll\nanim a 1\n arm turn {}", keys));
        EXPECT_NEAR(data.animations.at(0).curves.at(0).At(time).x, value, 1e-3f) << keys;
    }
}

TEST_F(RigTest, AnEditChangesOneRigAndItsAliases) {
    const RigData& golem = *RigData::Load("Examples/Golem");
    // The same animation and event names give different times in the two rigs, so they cannot be
    // sharing one copy.
    EXPECT_EQ(golem.FindAnimation("atk")->EventTime("attack"), 0.5f);
    EXPECT_EQ(RigData::Load("examples/orc")->FindAnimation("atk")->EventTime("attack"), 0.3f);
}

TEST_F(RigTest, AMalformedFileIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"anim a", "bad.rig:2: expected the animation's length"},
        {"anim a 0", "bad.rig:2: '0' must be above zero"},
        {"anim a 1\n arm turn 0 1x", "bad.rig:3: '1x' is not a number"},
        {"anim a 1\n arm turn .5:0 .2:1", "in order of time"},
        {"anim a 1\n event hit 1.5", "0 to 1"},
        {"anim a 1\narm turn 0", "indented"},
        {"edit run", "no animation 'run'"},
        {"use ../secrets", "no set or rig"},
        {"bone arm in body\nbone body in arm", "inside itself"},
        {"art nothing", "no drawing 'nothing'"},
    };
    for (const auto& [text, problem] : cases) {
        const auto read = [&] { RigData::FromText("bad", fmt::format("art doll\n{}", text)); };
        EXPECT_THAT(read, testing::ThrowsMessage<FatalError>(HasSubstr(problem)));
    }
}

TEST_F(RigTest, EveryShippedRigLoads) {
    const std::vector<std::string> files = Package::List("rigs", ".rig");
    ASSERT_THAT(files, testing::Not(IsEmpty()));
    for (const std::string& file : files) {
        // The first five characters are the folder "rigs/", which Load does not want, nor the
        // extension.
        EXPECT_NO_THROW(RigData::Load(std::filesystem::path(file.substr(5)).replace_extension().native())) << file;
    }
}

TEST_F(RigTest, SkinsKeysAndAttachmentsChooseThePicture) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    // The doll's body spans heights 0.6 to 1, so this puts its centre in the middle of the screen.
    camera.SetPosition({0, 0.8f});
    camera.SetBackground(Color::Black());
    Rig& rig = Doll();
    EXPECT_EQ(MiddleOfScreen(), 0xff0000);
    rig.Set(0, "blush");
    rig.Advance(0.5f);
    // The three pictures of the blush get a third of its second each: 0.5 falls in the blue one,
    // and 0.8 in the last, where the body is off.
    EXPECT_EQ(MiddleOfScreen(), 0x0000ff);
    rig.Advance(0.3f);
    EXPECT_EQ(MiddleOfScreen(), 0x000000);
    rig.ClearTracks();
    rig.SetSkin("blue");
    EXPECT_EQ(MiddleOfScreen(), 0x0000ff);
    // The white square is one unit wide around the shoulder at 0.5, so it reaches up to 1 and
    // covers the body.
    rig.SetAttachment("arm", Sprite::White());
    EXPECT_EQ(MiddleOfScreen(), 0xffffff);
}

TEST_F(RigTest, ARigBelowACanvasIsDrawnInItsUnits) {
    Node& canvas = Node::Create("Canvas");
    canvas.Add<UiCanvas>();
    Node& figure = Doll().GetNode();
    figure.SetParent(&canvas);
    figure.SetLocalScale(200);
    // The body's centre is 0.8 high, which is 160 at a scale of 200, so this brings it to the
    // middle.
    figure.SetLocalPosition({0, -160});
    RunFrames();
    EXPECT_EQ(MiddleOfScreen(), 0xff0000);
}

TEST_F(RigTest, AFrameAnimatorFlipsPicturesAndFiresTheEndOnce) {
    const Sprite a = Sprite::Load("doll#body"), b = Sprite::Load("doll#arm");
    Node& node = Node::Create("Crate");
    const SpriteRenderer& renderer = node.Add<SpriteRenderer>();
    FrameAnimator& animator = node.Add<FrameAnimator>();
    // The clip added first starts by itself, without a call to Play.
    animator.AddClip({"Normal", {a, b}, 4, true, {{"tick", 0}}});
    // The second event is set at frame 2, one past the last picture, so it fires when the clip
    // ends.
    animator.AddClip({"Die", {b, a}, 4, false, {{"crack", 0}, {"die", 2}}});
    animator.m_OnEvent.Add(&node, [&](std::string_view event) { m_Heard.emplace_back(event); });

    RunSeconds(0.8f);
    // At 4 pictures a second, 0.8 seconds is the fourth picture, which is b in the second round.
    // Each round's start has given one tick.
    EXPECT_EQ(renderer.GetSprite(), b);
    EXPECT_THAT(Take(), ElementsAre("tick", "tick"));
    animator.Play("Die");
    RunSeconds(2);
    // A clip that does not loop holds its last picture.
    EXPECT_EQ(renderer.GetSprite(), a);
    EXPECT_EQ(animator.Progress(), 1);
    EXPECT_THAT(Take(), ElementsAre("crack", "die"));
}

}  // namespace
