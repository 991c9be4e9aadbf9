/*
 * Checks the buttons and the bar that show skill cooldowns: the unique skill button, the cooldown
 * bar and the button with charges. For the unique skill, data runs from skill to button: the skill
 * reports its remaining and full cooldown every frame through a callback, and the button turns
 * that into a state, a fill and a time label. Most widgets are wired by hand from bare nodes,
 * while the templates are loaded where their own layout matters. A skill must be registered, given
 * a hero and given its perk before the button accepts it.
 */
#include "combat/hud/count_down_progress.h"
#include "combat/skills/btn_skill.h"
#include "combat/skills/cooldown_bar.h"
#include "combat/skills/hero_unique_skill_btn.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "skill_fixture.h"
#include "support/screenshot.h"

namespace {

// A unique skill that reports its cooldown each frame, as the hero's own skills do.
class ReportingSkill : public HeroUniqueSkill {
public:
    // The cast has no duration: it announces itself to the button and starts the full cooldown in
    // the same call.
    void UseSkill() override {
        CallIfSet(m_OnUsingSkillForSkillBtn);
        currentCooldown = m_Full;
    }
    void Update() override {
        // The base class counts the cooldown down first, so the report carries this frame's value.
        HeroActiveSkill::Update();
        CallIfSet(m_OnUpdateCooldownForSkillBtn, currentCooldown, m_Full);
    }
    float m_Full = 3;
};

template <class T>
Ref<T> Part(Node& parent, const char* name) {
    return parent.AddChild(name).Add<T>();
}

class SkillButtonsTest : public SkillTest {
protected:
    // Fills in the parts a template would normally provide, so the test can look at each one
    // without loading any layout.
    HeroUniqueSkillBtn& UniqueButton() {
        Node& node = Node::Create("BtnUniqueSkill");
        HeroUniqueSkillBtn& button = node.Add<HeroUniqueSkillBtn>();
        button.m_ImageContainer = node.AddChild("Image");
        button.m_ProgressBar = Part<UiImage>(node, "Fill");
        button.m_LbCountTime = Part<UiLabel>(node, "LbTime");
        button.m_IsUsingSkillImage = node.AddChild("InUse");
        button.m_ImgShadow = node.AddChild("Shadow");
        return button;
    }

    // A node is asked directly and a component through its node. For a node reference the plain
    // overload is preferred to the template.
    static bool Shown(const Ref<Node>& node) { return node->IsActiveSelf(); }
    template <class T>
    static bool Shown(const Ref<T>& part) {
        return part->GetNode().IsActiveSelf();
    }
};

TEST_F(SkillButtonsTest, TheUniqueSkillButtonFollowsItsSkillsCooldownAndCast) {
    Spawn();
    // A hero type without a picture of its own.
    Node& node = Skills().GetNode().AddChild("Pointless");
    ReportingSkill& skill = node.Add<ReportingSkill>();
    skill.perkName = PerkType::Pointless;
    // Runs after perkName is set, so the skill is registered under the right perk.
    Skills().ResetData();
    HeroUniqueSkillBtn& button = UniqueButton();
    EXPECT_FALSE(button.SetSkillData(&skill)) << "a skill with no perk is no hero's own";

    skill.m_Hero = m_Hero;
    const Shared<PerkModel> perk = Perk(PerkType::Pointless, PerkCategory::ActiveSkill);
    // Marked before SetSkill, since the button takes only a hero's own skill.
    perk->m_IsHeroUnique = true;
    skill.SetSkill(perk, 1);
    ASSERT_TRUE(button.SetSkillData(&skill));
    // A missing picture does not stop the button from accepting the skill. It costs one reported
    // error, taken here, and leaves the container empty.
    EXPECT_EQ(TakeErrors().size(), 1u) << "its missing picture is reported";
    EXPECT_TRUE(button.m_ImageContainer->Children().empty());
    button.Setup();
    RunFrames(2);
    EXPECT_EQ(button.currentState, SkillBtnState::Cooldown) << "the cast ended at once, and a report followed";
    RunSeconds(0.5f);
    // Half a second of the 3 has passed, so the fill is about 2.5 / 3 = 0.83. The frames run
    // before that put the rest just under 2.5, which rounds to 2.
    EXPECT_NEAR(button.m_ProgressBar->FillAmount(), 2.5f / 3, 0.02f);
    EXPECT_EQ(button.m_LbCountTime->Text(), "2");

    // The in-use look hides the time label, but it lasts only until the skill's next report, one
    // frame later.
    button.SetIsUsing();
    EXPECT_TRUE(Shown(button.m_IsUsingSkillImage));
    EXPECT_FALSE(Shown(button.m_LbCountTime));
    RunFrames(1);
    EXPECT_EQ(button.currentState, SkillBtnState::Cooldown) << "the next report brings the cooldown look back";
    EXPECT_FALSE(Shown(button.m_IsUsingSkillImage));

    // The skill is detached before the button is emptied, so that no later report can bring the
    // cooldown look back.
    skill.ClearSkillBtnCallback();
    button.SetEmptyState();
    // Emptying an empty button has to be harmless, hence the second call.
    button.SetEmptyState();
    EXPECT_EQ(button.currentState, SkillBtnState::None);
    EXPECT_FALSE(Shown(button.m_ProgressBar));
    // A negative rest is shown as 0, and a full cooldown of zero must not be used as a divisor.
    button.UpdateTimeCount(-1, 0);
    EXPECT_EQ(button.m_LbCountTime->Text(), "0");
    EXPECT_FLOAT_EQ(button.m_ProgressBar->FillAmount(), 1) << "no full cooldown shows a full fill";
    button.SetCanActive(false);
    EXPECT_TRUE(Shown(button.m_ImgShadow));
}

TEST_F(SkillButtonsTest, TheButtonsTemplateShowsThePictureUnderItsDrainingSweep) {
    Spawn({0, 30});
    auto& axe = Skills().GetNode().AddChild("Axe").Add<ReportingSkill>();
    axe.perkName = PerkType::Axe;
    Skills().ResetData();
    axe.m_Hero = m_Hero;
    const Shared<PerkModel> perk = Perk(PerkType::Axe, PerkCategory::ActiveSkill);
    perk->m_IsHeroUnique = true;
    axe.SetSkill(perk, 1);
    Node& canvas = Node::Create("Controls");
    canvas.Add<UiCanvas>();
    HeroUniqueSkillBtn& button =
        Prefab<HeroUniqueSkillBtn>::Load(HeroUniqueSkillBtn::kPath).Instantiate({.parent = &canvas});
    ASSERT_TRUE(button.SetSkillData(&axe));
    button.Setup();
    RunSeconds(1);
    EXPECT_EQ(button.m_ImageContainer->Children().size(), 1u);
    EXPECT_TRUE(Shown(button.m_ProgressBar));
    // One second into a cooldown of 3, two are left.
    EXPECT_EQ(button.m_LbCountTime->Text(), "2");
    Screenshot("unique_skill_button");
}

TEST_F(SkillButtonsTest, TimesShowATenthBelowASecondAndWholeSecondsAbove) {
    // Below a second one decimal is kept, so 0.42 gives 0.4, but 0.96 rounds up to 1 and drops the
    // decimal. From one second on the nearest whole number is shown: 3.6 gives 4 and 1.2 gives 1.
    for (const auto& [seconds, text] : {std::pair{0.42f, "0.4"}, std::pair{0.0f, "0"}, std::pair{0.96f, "1"},
                                        std::pair{3.6f, "4"}, std::pair{1.2f, "1"}}) {
        EXPECT_EQ(HeroUniqueSkillBtn::FormatTime(seconds), text) << seconds;
    }
}

TEST_F(SkillButtonsTest, TheCooldownBarCapsItsFillAtOneOnly) {
    CooldownBar& bar = Prefab<CooldownBar>::Load(CooldownBar::kPath).Instantiate();
    bar.SetValue(1.7f);
    EXPECT_FLOAT_EQ(bar.m_Value, 1);
    EXPECT_FLOAT_EQ(bar.m_ImgMainProgress->FillAmount(), 1);
    bar.SetValue(-0.2f);
    // There is a ceiling but no floor: a negative value is stored as it is.
    EXPECT_FLOAT_EQ(bar.m_Value, -0.2f);
    bar.Hide();
    // Hiding works through the horizontal scale, and Show restores it to 1.
    EXPECT_FLOAT_EQ(bar.GetNode().LocalScale().x, 0);
    bar.Show();
    EXPECT_FLOAT_EQ(bar.GetNode().LocalScale().x, 1);
}

TEST_F(SkillButtonsTest, AChargeButtonSpendsChargesAndRegainsThemOneAtATime) {
    Node& node = Node::Create("BtnSkill");
    BtnSkill& button = node.Add<BtnSkill>();
    button.m_Progress = node.Add<CountDownProgress>();
    // Set before the skill data arrives, so the progress runs downwards from the first use.
    button.m_Progress->INCREASE = false;
    button.m_ProgressNormal = Part<UiImage>(node, "Normal");
    button.m_ProgressHighlight = Part<UiImage>(node, "Highlight");
    button.m_LbCountTimeNormal = Part<UiLabel>(node, "LbTime");
    button.m_LbCountTimeSmall = Part<UiLabel>(node, "LbTimeSmall");
    button.m_ImgCountTimeSmallBG = node.AddChild("SmallBG");
    button.m_LbCharge = Part<UiLabel>(node, "LbCharge");
    button.m_ImgCharge = node.AddChild("Charge");
    HeroSkill skill;
    skill.m_CoolDown = 2;
    skill.m_Charge = 3;
    button.SetSkillData(skill);
    // Presses are enabled after the skill data is in place, and one frame is run before the labels
    // are read.
    button.IS_ENABLE = true;
    int fired = 0;
    button.OnActiveSkill = [&fired] { ++fired; };
    RunFrames(1);
    EXPECT_EQ(button.m_LbCharge->Text(), "3/3");
    EXPECT_TRUE(button.m_ImgCharge->IsActiveSelf());

    for (int i = 0; i < 4; ++i) {
        button.DoActiveSkill();
        // The test takes the charge off itself. The fourth pass goes below zero, so
        // UpdateChargeState has to bring the count back to 0, or one regained charge could not
        // make it 1 further down.
        --button.m_CurCharge;
        button.UpdateChargeState();
    }
    EXPECT_EQ(fired, 3) << "no charge, no use";
    EXPECT_EQ(button.m_LbCharge->Text(), "<color='#f00'>0</color>/3");
    // With no charge ready the button is blocked, so the wait is shown on the big label with the
    // normal fill, and the highlight stays hidden.
    EXPECT_EQ(button.m_LbCountTime, button.m_LbCountTimeNormal) << "none ready: the big label";
    EXPECT_TRUE(Shown(button.m_ProgressNormal));
    EXPECT_FALSE(Shown(button.m_ProgressHighlight));

    RunSeconds(2.1f);
    // One charge takes 2 seconds, so 2.1 seconds give one. After 4.1 more, 6.2 in total, all three
    // are back, which shows that the countdown restarts by itself until the button is full.
    EXPECT_EQ(button.m_CurCharge, 1);
    RunSeconds(4.1f);
    EXPECT_EQ(button.m_CurCharge, 3);

    button.IS_ONE_TIME = true;
    // The charges are full at this point, so it is the spent use count alone that blocks the
    // press.
    button.m_CountUseSkill = 0;
    button.DoActiveSkill();
    EXPECT_EQ(fired, 3) << "a one-time skill whose uses are spent ignores presses";
    button.m_CurCharge = 0;
    button.UpdateChargeState();
    // Running out of charges starts no countdown for a one-time skill, as nothing is to be
    // regained.
    EXPECT_FALSE(button.m_Progress->COUNTING);
}

}  // namespace
