// The run's heads-up display: the pause button, the clock and the gold along the top, the experience bar with the
// level under them, the run's progress with its boss markers, the kill and enemy counts, and the boss's bar, hidden
// until a boss walks in.

#include "combat/hud/blood_bar.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "run/hud/blessing_button.h"
#include "run/hud/defense_health_bar.h"
#include "run/hud/exp_bar.h"
#include "run/hud/level_progress_bar.h"
#include "run/hud/main_game_ui.h"

namespace {

using namespace kit;

constexpr float kTopMargin = 18;

View ExperienceBar(MainGameUI& ui) {
    return Make<EXPBar>([&ui](EXPBar& bar) {
               return Bar(Tone::Confirm, 0)
                   .Named("EXPBar")
                   .Height(34)
                   .Add(Tinted("kit/fill", Color::White()).Named("Completed").Cover(4).Into(bar.m_ImgCompletedProgress),
                        Tinted("kit/fill", Color::Clear()).Named("Blink").Cover(4).Into(bar.m_ImgBlink),
                        Text("Lv. 1")
                            .FontSize(font::kControl)
                            .Outlined()
                            .AlignRight()
                            .Named("LbLevel")
                            // Inset from the bar's ends only: the bar is no taller than the text.
                            .FillWidth(14)
                            .FillHeight()
                            .Into(ui.m_LbLevel))
                   .Into(bar.m_ImgMainProgress);
           })
        .Into(ui.m_PrgEXP);
}

View ProgressBar(MainGameUI& ui) {
    return Make<LevelProgressBar>([](LevelProgressBar& bar) {
               bar.activeColor = Color::White();
               bar.inactiveColor = Color::Hex(0x6b6478);
               return Bar(Tone::Fire, 0)
                   .Named("LevelProgressBar")
                   .Height(18)
                   .Add(View("Markers").Cover().Into(bar.m_SegmentContainer))
                   .Into(bar.m_ImgMainProgress);
           })
        .Into(ui.m_LevelProgressBar);
}

View BossBar(MainGameUI& ui) {
    return Make<BloodBar>([](BloodBar& bar) {
               bar.m_HideWhenNoValue = false;
               return Row({.gap = 8}, Icon(icons::kSkull, 40),
                          Stack(Bar(Tone::White, 1).Named("Trail").Height(26).Into(bar.m_ImgSubProgress),
                                Bar(Tone::Danger, 1).Named("Fill").Height(26).Into(bar.m_ImgMainProgress))
                              .Grow())
                   .Named("BossBloodBar");
           })
        .Into(ui.m_BossBloodBar);
}

// What the defended targets have left, headed by their picture, with the milestones along it.
View DefenseBar(MainGameUI& ui) {
    return Make<DefenseHealthBar>([](DefenseHealthBar& bar) {
               bar.m_MilestoneSegmentPrefab = Prefab<SegmentObject>::Load(SegmentObject::kTemplate);
               bar.m_EventMilestoneSegmentPrefab = Prefab<SegmentObject>::Load(SegmentObject::kEventTemplate);
               return Row({.gap = 8}, Icon("Images/DefenseIcon/DefenseTarget", 48).Into(bar.m_HeaderImage),
                          Bar(Tone::Info, 1)
                              .Named("Fill")
                              .Height(26)
                              .Add(View("Milestones").Cover().Into(bar.m_SegmentContainer))
                              .Into(bar.m_ImgMainProgress)
                              .Grow())
                   .Named("DefenseHealthBar");
           })
        .Into(ui.m_DefenseHealthBar);
}

// The magnet blessing's button: its level under it, and the advert mark while a level is still to be had.
View MagnetBlessing(MainGameUI& ui) {
    return Make<BlessingButton>([](BlessingButton& button) {
               button.m_BlessingType = BlessingType::Magnet;
               return IconButton("BtnBlessingMagnet", "Images/Blessing/Magnet", Tone::Magic)
                   .OnTap(button, &BlessingButton::OnClick)
                   .Add(Icon(icons::kVideo, 28).Named("Ad").Over(Anchor::TopRight, {-8, -8}).Into(button.m_AdImg),
                        Text("Lv. 0/0")
                            .FontSize(font::kSmall)
                            .Outlined()
                            .Named("Level")
                            .Over(Anchor::Bottom, {0, -20})
                            .Into(button.m_AdText));
           })
        .Into(ui.m_BlessingBtn);
}

void BuildMainGameUI(MainGameUI& ui) {
    const View topRow =
        Row(IconButton("BtnPause", icons::kPause).Into(ui.m_BtnPause), Spacer(),
            Counter(icons::kGold, "0").Named("GoldCount").Into(ui.m_GoldCountContainer).Into(ui.m_LbCoinCollected));
    const View clock =
        Title("00:00").FontSize(font::kHuge).Outlined().Named("Timer").Into(ui.m_TimerContainer).Into(ui.m_LbTimer);
    const View counts =
        Row({.gap = 10},
            Counter(icons::kSkull, "0").Named("KillCount").Into(ui.m_KillCountContainer).Into(ui.m_KillCount),
            // Nothing counts the living enemies into this label, so it stays out of sight rather than read 0.
            Counter(icons::kSword, "0").Named("EnemiesCount").Into(ui.m_LbEnemiesCount).Hidden(),
            Counter(icons::kGift, "0")
                .Named("EventItems")
                .Into(ui.m_LayoutEventItemCollected)
                .Into(ui.m_LbEventItemColleted)
                .Hidden(),
            Spacer(), MagnetBlessing(ui),
            IconButton("BtnX2Speed", icons::kFast, Tone::Info)
                .Into(ui.m_X2SpeedButton)
                .Into(ui.m_ImgX2Speed)
                .Add(Icon(icons::kVideo, 28).Named("Ad").Over(Anchor::TopRight, {-8, -8}).Into(ui.m_ImgAdX2Speed),
                     Icon(icons::kCheck, 26)
                         .Named("BoughtX2Token")
                         .Over(Anchor::BottomRight, {-8, 8})
                         .Into(ui.m_IcHasBoughtX2Token)
                         .Hidden()))
            // Room for the magnet's level under its button, clear of the boss's bar.
            .Padding({0, 0, 0, 24});
    Hud(ui, {.gap = 8},
        Column({.gap = 10}, Stack(topRow, clock.At(Anchor::Center)), ExperienceBar(ui), ProgressBar(ui), counts,
               BossBar(ui).Hidden(), DefenseBar(ui).Hidden(),
               Text().FontSize(font::kTitle).Outlined().Named("WaveInfo").Into(ui.m_LbWaveInfo).Hidden())
            .Padding({16, kTopMargin, 16, 0})
            .FillWidth()
            .At(Anchor::Top)
            .Named("TopBars")
            .Into(ui.m_TopBars),
        View("ItemHero").At(Anchor::Left, {12, 0}).Into(ui.m_ItemHero),
        Image().Cover().Tint(Color::White().WithAlpha(0)).Named("FlashScreen").Into(ui.m_FlashScreen),
        Text()
            .FontSize(font::kHuge)
            .Outlined()
            .Named("TimerResume")
            .At(Anchor::Center)
            .Into(ui.m_LbTimerResume)
            .Hidden());
}

}  // namespace

GV_TEMPLATE(std::string(MainGameUI::kTemplate), BuildMainGameUI);
