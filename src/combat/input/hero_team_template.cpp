// The party bar: four hero buttons down the left edge, each a portrait in a frame with its health under it, a glow
// round the hero in play, a bobbing arrow on one that may be switched in and a shade with the seconds left on one
// that is waiting out a switch.

#include "combat/hud/blood_bar.h"
#include "combat/input/btn_hero_in_game.h"
#include "combat/input/hero_team_controller.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"

namespace {

using namespace kit;

// The side of the portrait, from which the other sizes follow: the glow is 84 * 1.4 = 117.6, the
// border 84 + 8 = 92, which leaves a rim of 4 on each side, and the health bars are 84 wide.
constexpr float kPortrait = 84;

// Builds one button and, through the Into calls, fills the fields that BtnHeroInGame works with.
// Names count from one, so index 0 becomes BtnHero1.
View HeroButton(int index) {
    return Make<BtnHeroInGame>([](BtnHeroInGame& button) {
               const View health =
                   Make<BloodBar>([&button](BloodBar& bar) {
                       // The inner builder reaches out to the enclosing button, which needs the
                       // reference to pass its hero's health on to this bar.
                       button.m_BloodBar = bar;
                       return Stack(
                           Bar(Tone::Danger, 1).Named("Trail").Size(kPortrait, 12).Into(bar.m_ImgSubProgress),
                           Bar(Tone::Confirm, 1).Named("Fill").Size(kPortrait, 12).Into(bar.m_ImgMainProgress));
                   }).Named("HP");
               // The stack runs from back to front: glow, border, portrait, shade with its
               // seconds, arrow. Glow, shade and arrow start hidden, so a fresh button shows just
               // the framed portrait and its health. The tap is set on the whole column, not on
               // the portrait alone.
               return Column({.gap = 4},
                             Stack(Tinted(shapes::kGlow, palette::kGold)
                                       .Size(kPortrait * 1.4f)
                                       .Named("Selected")
                                       .Hidden()
                                       .Into(button.currentSelectBG),
                                   Tinted(shapes::kRounded, Color::Black()).Size(kPortrait + 8).Into(button.border),
                                   Image().Size(kPortrait).Named("Portrait").Into(button.heroImg),
                                   Tinted(shapes::kRounded, palette::kInk.WithAlpha(0.65f))
                                       .Size(kPortrait)
                                       .Named("Cooldown")
                                       .Hidden()
                                       .Into(button.cooldownBG)
                                       .Add(Title("0")
                                                .Outlined()
                                                .Named("LbCooldown")
                                                .Over(Anchor::Center)
                                                .Into(button.m_CooldownText)),
                                   Icon(icons::kUp, 32)
                                       .Named("CanSelect")
                                       .Over(Anchor::TopRight, {8, 8})
                                       .Hidden()
                                       .Into(button.canSelectIcon)),
                             health)
                   .OnTap(button, &BtnHeroInGame::OnClickButtonHero);
           })
        .Named(fmt::format("BtnHero{}", index + 1));
}

void BuildHeroTeam(HeroTeamController& team) {
    // The number of buttons comes from the same constant that caps the party in SetHeroes, so the
    // two stay equal. They start hidden, and SetHeroes shows those that get a hero.
    Column({.gap = 14}, Times(HeroTeamController::MAX_HERO_DEPLOYABLE,
                              [&team](int i) { return HeroButton(i).Hidden().Into(team.m_ListBtnHero); }))
        .Named("HeroTeam")
        .ApplyTo(team.GetNode());
}

}  // namespace

// The control layer instances the bar by this same path constant.
GV_TEMPLATE(HeroTeamController::kTemplate, BuildHeroTeam);
