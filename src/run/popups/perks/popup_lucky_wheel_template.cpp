// The wheel: its title, the ring of 16 slots round the chest and the gold counter, the spin buttons and the hint to
// skip; over it, once the spin ends, the cards of the winnings and the button that collects them.

#include <numbers>

#include "engine/render/particle_system.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "run/popups/perks/lucky_wheel_item.h"
#include "run/popups/perks/popup_lucky_wheel.h"

using namespace kit;

namespace {

// The slots' centres lie 236 from the middle of a wheel that reaches 300 to each side, which
// leaves 64 for the outer half of a slot.
constexpr float kWheel = 600, kRadius = 236;
// As many as the largest spin can win; ShowingResult deals no more cards than are built here.
constexpr int kResultCards = 5;
// Splits the five cards into a row of three and a row of two.
constexpr int kResultsPerRow = 3;

// Slot i of the ring, clockwise from the top.
View RingSlot(PopupLuckyWheel& wheel, int i) {
    // Starting at a quarter turn puts slot 0 at the top, and subtracting makes the ring run
    // clockwise. Slot 0 lies at (0, 236); slot 4 has turned by 4 x 22.5 = 90 degrees to angle 0
    // and lies at (236, 0), on the right.
    const float angle = std::numbers::pi_v<float> / 2 -
                        static_cast<float>(i) * 2 * std::numbers::pi_v<float> / LuckyWheelSpin::kSlotCount;
    // The slots are built in ring order, and their place in m_LuckyWheelItems is the position that
    // the pointer walks. The name counts from 1, like the number ResetSpin gives the slot.
    return Instance(LuckyWheelItem::kTemplate)
        .Named(fmt::format("Slot{}", i + 1))
        .Over(Anchor::Center, {kRadius * std::cos(angle), kRadius * std::sin(angle)})
        .Into(wheel.m_LuckyWheelItems);
}

// Sparks round the ring while the wheel waits, and coins from the chest while it turns.
View Effects(PopupLuckyWheel& wheel) {
    // Both systems run on the real clock, because the run is paused for as long as the wheel is
    // open and game time would leave them standing still.
    return Showcase({kWheel, kWheel}, 100, kWheel / 2).Named("Effects").Cover().Do([&wheel](Node& showcase) {
        Node& stage = showcase.Child(0);
        wheel.m_FireworksParticle = stage.AddChild("Fireworks")
                                        .Add<ParticleSystem>(ParticleSettings{
                                            .sprite = Sprite::Load("Fx/Sparkle"),
                                            .rate = 14,
                                            .loop = true,
                                            .clock = Clock::Real,
                                            .lifetime = {0.5f, 0.9f},
                                            .shape = ParticleShape::Ring,
                                            .area = {5.2f, 5.2f},
                                            .local = true,
                                            .speed = {0.2f, 0.6f},
                                            .size = {0.18f, 0.32f},
                                            .endScale = 0.2f,
                                            .color = Color::Hex(0xffe27a),
                                        });
        // Does not play by itself when the popup is activated: PreSpin restarts it for each spin,
        // and FinalizeResult and ResetSpin stop it.
        wheel.m_CoinParticle = stage.AddChild("Coins").Add<ParticleSystem>(ParticleSettings{
            .sprite = Sprite::Load(icons::kGold),
            .rate = 18,
            .loop = true,
            .playOnEnable = false,
            .clock = Clock::Real,
            .lifetime = {0.5f, 0.8f},
            .local = true,
            .speed = {2.5f, 4},
            .gravity = {0, -6},
            .size = {0.22f, 0.3f},
            .spin = {-180, 180},
        });
    });
}

// The gift and the gold lie on the same spot, both hidden; Show turns on the first and ShowGold
// the second. The counter is bound twice, once as the panel that is shown or hidden and once as
// its label, which takes the number.
View Centre(PopupLuckyWheel& wheel) {
    return Column(
               {.gap = 10},
               Stack(Rays(200, palette::kGold.WithAlpha(0.3f)),
                     Icon(icons::kGift, 150).Named("ImgPerk").Hidden().Into(wheel.m_ImgPerk),
                     Icon(icons::kGold, 150).Named("ImgGold").Hidden().Into(wheel.m_ImgGold))
                   .Size(200, 170),
               // The counter's place is kept while it waits for the first coins, so the chest stays put.
               Stack(Counter(icons::kGold, "0").Named("Gold").Into(wheel.m_GoldPanel).Into(wheel.m_GoldText, "Label"))
                   .Height(40))
        .Over(Anchor::Center);
}

// Hidden until ShowResult turns it on, and blocking, so that taps no longer reach the wheel
// beneath. Both rows add to the same m_LuckyWheelResults, the upper one first, so winnings 1 to 3
// fill the top and winnings 4 and 5 the row below. The button's row has a node of its own to hide,
// as it must come up later than the cards.
View Results(PopupLuckyWheel& wheel) {
    // Past the column's edges, to every edge of a screen wider than the column.
    return View("Results")
        .Cover(-2000)
        .Background(Sprite::White(), palette::kDim)
        .Blocking()
        .Hidden()
        .Into(wheel.m_ResultBG)
        .Add(Column({.gap = 30}, Title("You won!").Localized("wheel_won", LanguageCategory::Perk),
                    // Three cards to a row, so that each is large enough to read.
                    Column({.gap = 12},
                           Row({.gap = 10},
                               Times(kResultsPerRow,
                                     Instance(LuckyWheelResult::kTemplate).Hidden().Into(wheel.m_LuckyWheelResults))),
                           Row({.gap = 10},
                               Times(kResultCards - kResultsPerRow,
                                     Instance(LuckyWheelResult::kTemplate).Hidden().Into(wheel.m_LuckyWheelResults)))),
                    Row(Button("BtnCollect", "Collect")
                            .Localized("wheel_collect", LanguageCategory::Perk)
                            .OnTap(wheel, &PopupLuckyWheel::ApplyPerk)
                            .With<Utils::EnterButton>())
                        .Named("Confirm")
                        .Hidden()
                        .Into(wheel.m_ConfirmButtonContainer))
                 .Over(Anchor::Center));
}

// Builds the tree and fills the Refs that the popup uses without testing them, so a node removed
// here must also go from the code that shows or hides it. In the wheel the skip button comes after
// the slots and covers them, which makes the whole ring one target for a tap. It is live before a
// spin too, when OnClickBtn finds no action and does nothing.
void BuildPopupLuckyWheel(PopupLuckyWheel& wheel) {
    // The three parts with an EnterButton take turns: spin before the wheel turns, skip while it
    // turns, collect once the cards are out. The fixed height of the button row keeps its place
    // when StartSpin hides both buttons. The text on the video button is only a start value, which
    // Show overwrites with the count for this run.
    Popup(
        wheel, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 12},
        Stack(Ribbon("Lucky wheel")
                  .Named("PerkBanner")
                  .Localized("lucky_wheel", LanguageCategory::Perk)
                  .Into(wheel.m_PerkBanner),
              Ribbon("Gold wheel", Tone::Fire)
                  .Named("GoldBanner")
                  .Localized("gold_wheel", LanguageCategory::Perk)
                  .Hidden()
                  .Into(wheel.m_GoldBanner),
              Icon(icons::kGold, 64).Named("GoldLeft").At(Anchor::Left, {-40, 6}).Hidden().Into(wheel.m_GoldImgLeft),
              Icon(icons::kGold, 64).Named("GoldRight").At(Anchor::Right, {40, 6}).Hidden().Into(wheel.m_GoldImgRight)),
        View("Wheel").Size(kWheel).Add(
            View("Ring").Cover(30).Background(shapes::kRing, palette::kPanel), Effects(wheel), Centre(wheel),
            Times(LuckyWheelSpin::kSlotCount, [&wheel](int i) { return RingSlot(wheel, i); }),
            View("BtnSkip").Cover().OnTap(wheel, &PopupLuckyWheel::OnClickBtn).Into(wheel.m_ButtonSkip)),
        Text("Tap to skip")
            .Named("Skip")
            .Outlined()
            .Localized("tap_to_skip", LanguageCategory::Perk)
            .Pulse()
            .Hidden()
            .OnTap(wheel, &PopupLuckyWheel::OnClickBtn)
            .With<Utils::EnterButton>()
            .Into(wheel.m_TextSkip),
        Row({.gap = 16},
            Button("BtnSpin", "Spin")
                .Localized("wheel_spin", LanguageCategory::Perk)
                .OnTap(wheel, &PopupLuckyWheel::OnClickBtnSpin)
                .With<Utils::EnterButton>()
                .Into(wheel.m_ButtonSpin),
            Button("BtnAdSpin", Tone::Reward, Icon(icons::kVideo, 40), Text("Spin + 2").Into(wheel.m_SpinAdText))
                .OnTap(wheel, &PopupLuckyWheel::OnClickBtnAd)
                .Into(wheel.m_ButtonAdSpin))
            .Height(100),
        Text().Named("AdGuide").FontSize(font::kSmall).Outlined().Into(wheel.m_SpinAdTextGuide), Results(wheel));
}
// Registered under the same constant that getInstance asks for, so the path is written in one
// place only.
GV_TEMPLATE(PopupLuckyWheel::kTemplate, BuildPopupLuckyWheel);

}  // namespace
