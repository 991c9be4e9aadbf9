#pragma once

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"

// The right-hand column of a quest's row, in the quests and in the seven-day challenge alike: one of its claim, its
// claim again for an advert, its way to where the quest is done and its done mark shows at a time.
template <class Row>
struct QuestClaimColumn {
    Ref<UiButton>& claim;
    Ref<UiImage>& claimFace;
    Ref<Node>& claimNode;
    Ref<Node>& reclaim;
    Ref<Node>& goTo;
    Ref<Node>& done;
    void (Row::*onClaim)();
    void (Row::*onReclaim)();
    void (Row::*onGoTo)();

    kit::View Build(Row& row) const {
        using namespace kit;
        constexpr float kWidth = 170;
        return Stack(SmallButton("BtnClaim", "Claim")
                         .Localized("claim", LanguageCategory::Common)
                         .IntoBackground(claimFace)
                         .OnTap(row, onClaim)
                         .Into(claim)
                         .Into(claimNode),
                     Button("BtnReclaim", Tone::Reward, Icon(icons::kVideo, 28),
                            Text("Claim").Localized("claim", LanguageCategory::Common))
                         // A list entry's size: at a full button's, a longer language cut its text beside the icon.
                         .FontSize(24)
                         .MinSize(136, 64)
                         .Width(kWidth)
                         .OnTap(row, onReclaim)
                         .Hidden()
                         .Into(reclaim),
                     SmallButton("BtnGoTo", "Go", Tone::Info)
                         .Localized("go", LanguageCategory::Common)
                         .OnTap(row, onGoTo)
                         .Hidden()
                         .Into(goTo),
                     Icon(icons::kCheck, 48).Named("Check").Hidden().Into(done))
            .Width(kWidth);
    }
};
