// The result screen: the win or lose crest, the chapter and the outcome on a gold or a red ribbon (a lost run's
// time), kills and gold, the rewards, the gold needle and the buttons. A tap anywhere skips the reveal.

#include "engine/animation/rig.h"
#include "engine/ui/ui_button.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "rewards/icons/item_reward.h"
#include "run/popups/result/mission_end_gold_multiplier.h"
#include "run/popups/result/ui_mission_complete.h"

using namespace kit;

namespace {

constexpr float kCrest = 360;
constexpr float kCrestUnits = 3.6f;  // the crests' drawings are 360 across, a hundred to the unit
constexpr float kBarWidth = 440;
constexpr Color kBands[] = {Color::Hex(0x6d7a99), Color::Hex(0x3f7fe0), Color::Hex(0x4fbf5f), Color::Hex(0xffc83d)};

View Crest(std::string_view name, std::string rig, Ref<Rig>& field) {
    return Showcase({kCrest, kCrest * 0.7f}, kCrest / kCrestUnits, 0).Named(name).Do([&field, rig](Node& showcase) {
        Rig& crest = showcase.Child(0).AddChild("Rig").Add<Rig>(rig, "idle");
        crest.m_Clock = Clock::Real;
        field = crest;
    });
}

View Band(int band, Ref<Node>& adLabel, Ref<Node>& freeLabel) {
    const std::string text = fmt::format("x{}", band + 2);
    // Every band names its multiplier in white with an ink outline, which reads on each band's colour, gold too;
    // the one under the needle lights up on an ink plate of its own, over the band's name.
    const auto lit = [&](std::string_view name, Color color, Ref<Node>& field) {
        return Stack(Tinted(shapes::kRounded, palette::kInk).Size(kBarWidth / 4 - 12, 34),
                     Text(text).FontSize(font::kControl).TextColor(color).Outlined())
            .Named(fmt::format("X{}{}", band + 2, name))
            .Hidden()
            .Into(field);
    };
    return Stack(Tinted(shapes::kRounded, kBands[band]).Size(kBarWidth / 4 - 4, 40),
                 Text(text).Outlined().Named(fmt::format("X{}Base", band + 2)), lit("Ad", Color::White(), adLabel),
                 lit("Free", palette::kGold, freeLabel));
}

View GoldMultiplier(Ref<MissionEndGoldMultiplier>& field) {
    return Make<MissionEndGoldMultiplier>([&field](MissionEndGoldMultiplier& gauge) {
               field = gauge;
               return Stack(Row({.gap = 4}, Band(0, gauge.m_X2Text, gauge.m_X2Free),
                                Band(1, gauge.m_X3Text, gauge.m_X3Free), Band(2, gauge.m_X4Text, gauge.m_X4Free),
                                Band(3, gauge.m_X5Text, gauge.m_X5Free)),
                            Icon(icons::kDown, 44).Named("Needle").At(Anchor::Left, {0, 34}).Into(gauge.arrowOBJ))
                   .Width(kBarWidth)
                   .Height(48)
                   .Named("Bar")
                   .Into(gauge.m_ProgressBG);
           })
        .Named("GoldMultiplier");
}

// A figure of the run itself, with a word under it.
View Stat(std::string_view name, std::string_view icon, std::string_view caption, std::string_view term,
          Ref<UiLabel>& label, Ref<Node>& container) {
    return Column({.gap = 2}, Row({.gap = 8}, Icon(icon, 44), Text("0").FontSize(font::kTitle).Into(label)),
                  Caption(caption).Localized(term, LanguageCategory::Ingame))
        .Named(name)
        .Into(container);
}

// The gold beside the kills is what the hero picked up, which the rewards below pay apart: each says which it is.
View BattleResult(UIMissionComplete& screen) {
    return Row({.gap = 40},
               Stat("Kills", icons::kSkull, "Kills", "result_kills", screen.txtKillCount, screen.m_KillCountContainer),
               Stat("Gold", icons::kGold, "Picked up", "result_gold_picked", screen.txtGoldCount,
                    screen.m_GoldCountContainer))
        .Named("BattleResult")
        .Into(screen.m_BattleResult);
}

// Five to a row, so that a won world's whole haul takes two rows and leaves the gold offer and Continue on the screen.
View RewardBlock(UIMissionComplete& screen) {
    return Well(Column({.gap = 8}, Caption("Rewards").Localized("rewards", LanguageCategory::Common),
                       Grid({.gap = 10, .columns = 5}).Named("Rewards").Into(screen.listRewardHolder)))
        .Width(560)
        .Named("RewardBlock")
        .Into(screen.rewardHolder);
}

void BuildUIMissionComplete(UIMissionComplete& screen) {
    screen.itemRewardPrefabs = Prefab<ItemReward>::Load(ItemReward::kTemplate);
    kit::Popup(screen, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 14},
               View().Named("TapArea").Cover(-2000).OnTap(screen, &UIMissionComplete::OnClickContinue),
               Stack(Crest("WinPanel", "ui/result_win", screen.m_WinPanel),
                     Crest("LosePanel", "ui/result_lose", screen.m_LosePanel)),
               Title().FontSize(font::kTitle).Named("Chapter").Into(screen.txtChapter),
               Ribbon("", Tone::Reward)
                   .Named("Result")
                   .FontSize(font::kHuge)
                   .Into(screen.txtResult)
                   .IntoBackground(screen.m_ImgResult),
               Text().Named("BestTime").Into(screen.txtBestTime).Into(screen.m_BestTime), BattleResult(screen),
               RewardBlock(screen), GoldMultiplier(screen.m_GoldMultiplierManager),
               Stack(Button("BtnDoubleGoldFree", Tone::Reward, Icon(icons::kGold, 40), Text("Multiply gold"))
                         .Localized("multiply_gold_free", LanguageCategory::Ingame)
                         .OnTap(screen, &UIMissionComplete::OnClickDoubleGoldFree)
                         .Into(screen.btnDoubleGoldFree),
                     Button("BtnDoubleGold", Tone::Reward, Icon(icons::kVideo, 40), Text("Multiply gold"))
                         .Localized("multiply_gold", LanguageCategory::Ingame)
                         .OnTap(screen, &UIMissionComplete::OnClickDoubleGold)
                         .Into(screen.btnDoubleGold),
                     Button("BtnDoubleToken", Tone::Reward, Icon(icons::kVideo, 40), Text("Double tokens"))
                         .Localized("double_token", LanguageCategory::Ingame)
                         .OnTap(screen, &UIMissionComplete::OnClickDoubleToken)
                         .Into(screen.btnDoubleToken)),
               Button("BtnContinue", "Continue", Tone::Confirm)
                   .Localized("continue", LanguageCategory::Common)
                   .OnTap(screen, &UIMissionComplete::OnClickReceiveReward)
                   .With<Utils::BackButton>()
                   .With<Utils::EnterButton>()
                   .Into(screen.btnContinue));
    screen.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(UIMissionComplete::kTemplate, BuildUIMissionComplete);
