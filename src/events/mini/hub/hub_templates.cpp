// The two mini-event cards of the daily-event hub.

#include "events/mini/hub/mini_event_card.h"
#include "foundation/kit/kit.h"
#include "rewards/icons/item_reward.h"

using namespace kit;

namespace {

// Builds the layout both cards share. Entry is deduced from the card and again from press, and the
// two must agree: a pointer to the base's OnClickPlay would deduce MiniEventCard and fail to
// compile, which is why each card class has its own forwarding press method. The Into calls fill
// the card's Ref fields, which MiniEventCard's methods use without a null check.
template <class Entry>
void BuildCard(Entry& card, std::string_view icon, std::string_view name, std::string_view desc,
               std::string_view fallback, std::string_view play, void (Entry::*press)()) {
    // The badge starts hidden, and MiniEventCard::UpdateUI decides later whether the button shows
    // a notice. The description carries both its fallback text and its language key.
    Compose(card,
            Card(Row({.gap = 12}, Icon(icon, 112),
                     Column({.gap = 6, .align = UiAlign::Start},
                            Title()
                                .Localized(EnumName(card.GetType()), LanguageCategory::GameFeatures)
                                .Named("LbName")
                                .Into(card.txtName),
                            Caption(fallback)
                                .Localized(desc, LanguageCategory::DailyEvent)
                                .Wrapped()
                                .AlignLeft()
                                .Named("LbDesc")
                                .Into(card.txtDesc),
                            Row({.gap = 4}, Icon(icons::kClock, 24), Caption().Named("LbTime").Into(card.txtTimeLeft)))
                         .Grow(),
                     Column({.gap = 6}, Instance(ItemReward::kTemplate).Named("Preview").Size(64).Into(card.itemReward),
                            SmallButton(play, "Play")
                                .Localized("play", LanguageCategory::MiniEvent)
                                .OnTap(card, press)
                                .Add(Badge().Named("icon_notice").Over(Anchor::TopRight, {0, 0}).Hidden())
                                .Into(card.playButton))))
                .Named(name)
                .FillWidth());
}

// BuildCard has to run first, because itemReward is empty until the layout fills it.
void BuildMonopolyCard(MiniEventMonopoly& card) {
    BuildCard(card, "Images/GameFeatureIcon/icFeature_Monopoly", "MiniEventMonopoly", "mini_event_monopoly_desc",
              "Roll the die, walk the ring and collect what you land on.", "BtnPlayMonopoly",
              &MiniEventMonopoly::OnClickPlayMonopoly);
    // This sets what the preview shows, here 200 ruby, and grants nothing.
    card.itemReward->SetData(ItemRewardData(RewardType::ruby, 200));
}
GV_TEMPLATE(MiniEventMonopoly::kTemplate, BuildMonopolyCard);

// Same order as the Monopoly card: layout first, then the preview's data.
void BuildWhackAMoleCard(MiniEventWhackAMole& card) {
    BuildCard(card, "Images/GameFeatureIcon/icFeature_WhackAMole", "MiniEventWhackAMole", "mini_event_whackamole_desc",
              "Whack the orcs for 15 seconds and score big.", "BtnPlayWhackAMole",
              &MiniEventWhackAMole::OnClickPlayWhackAMole);
    // A preview again, 6000 gold. The card draws it on its first UpdateUI.
    card.itemReward->SetData(ItemRewardData(RewardType::gold, 6000));
}
GV_TEMPLATE(MiniEventWhackAMole::kTemplate, BuildWhackAMoleCard);

}  // namespace
