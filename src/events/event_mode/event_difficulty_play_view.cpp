/*
 * Describes the card as a tree of kit views and ties it to an EventDifficultyPlay component. Into
 * binds the built parts to the component's references, and OnTap leads the two buttons to its
 * handlers. Both buttons share one place in a Stack, since UpdateButton shows one of them at a
 * time.
 */
#include "events/event_mode/event_difficulty_play_view.h"

#include "engine/reflect/enum.h"
#include "events/event_mode/event_difficulty_play.h"
#include "foundation/kit/kit.h"
#include "rewards/icons/item_reward.h"

using namespace kit;

namespace {

Tone ToneOf(EventDifficult difficulty) {
    switch (difficulty) {
        case EventDifficult::Easy:
            return Tone::Confirm;
        case EventDifficult::Normal:
            return Tone::Info;
        case EventDifficult::Hard:
            return Tone::Danger;
    }
    return Tone::Info;
}

}  // namespace

View EventDifficultyPlayCard(EventDifficult difficulty, Ref<EventDifficultyPlay>& into) {
    // The caller's Ref is captured by reference, so it has to stay alive until this builder has
    // run; the difficulty is copied.
    return Make<EventDifficultyPlay>([&into, difficulty](EventDifficultyPlay& card) {
               into = card;
               // The component defaults to Easy, so without this line each card would show the
               // name and stamina cost of Easy.
               card.difficulty = difficulty;
               // The lock and the advert button start hidden, in step with is_locked being false
               // at first; SetEventPlay and UpdateButton change that later.
               return Card(
                   Column({.gap = 8},
                          CardHeader({}, ToneOf(difficulty)).Add(Title().Named("TxtDifficult").Into(card.txtDifficult)),
                          Stack(Instance(ItemReward::kTemplate).Named("Reward").Size(96).Into(card.itemReward),
                                Icon(icons::kLock, 56).Named("IconLock").Into(card.iconLock).Hidden())
                              .Size(96),
                          Price(icons::kStamina).Named("TxtStamina").Into(card.txtStamina, "Label"),
                          Stack(SmallButton("BtnPlay", "Play", Tone::Confirm)
                                    .Localized("play", LanguageCategory::Common)
                                    .OnTap(card, &EventDifficultyPlay::OnClickPlayBtn)
                                    .Into(card.btnPlay),
                                Button("BtnPlayByAd", Tone::Reward, Icon(icons::kVideo, 36),
                                       Text("Play").Localized("play", LanguageCategory::Common))
                                    .OnTap(card, &EventDifficultyPlay::OnClickPlayAdBtn)
                                    .Into(card.btnPlayByAd)
                                    .Hidden())));
           })
        .Named(std::string("EventDifficultyPlay") + std::string(EnumName(difficulty)));
}
