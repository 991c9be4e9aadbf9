// The day's rules: the advantage in green and the disadvantage in red, each on a card with its picture, a hint to tap
// once they have settled, and the button that closes them.

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "run/popups/challenge_rules/popup_daily_challenge_rule.h"

using namespace kit;

namespace {

// One of the two pictures of a rule item: an icon over a glow in the given tone. The node is
// handed out through `into` so that ShowRule can switch it on or off.
View RulePicture(std::string_view name, std::string_view icon, Tone tone, Ref<Node>& into) {
    return Stack(Tinted(shapes::kGlow, ToneColor(tone)).Size(110), Icon(icon, 72).Bob())
        .Size(110)
        .Named(name)
        .Into(into);
}

// Builds a rule item that could show either kind. Both pictures lie in one stack, and ShowRule
// leaves just one of them active.
View RuleItem(std::string_view name, std::string_view kind, std::string_view kindTerm,
              Ref<DailyChallengeRuleItem>& into) {
    // The texts are captured as views without a copy, which holds because the callers pass string
    // literals. `into` refers to a member of the popup, not to a local.
    return Make<DailyChallengeRuleItem>([&into, kind, kindTerm](DailyChallengeRuleItem& item) {
               // This gives the popup its handle on the item, through which ShowPopup sets the
               // day's rule.
               into = item;
               // Only the caption with the kind is fixed here. ShowRule fills the title and the
               // description, and scales the card through animUI.
               return Card(Row({.gap = 14},
                               Stack(
                                   RulePicture("ImgAdvantage", icons::kUpgrade, Tone::Confirm, item.m_AdvantageImg),
                                   RulePicture("ImgDisadvantage", icons::kSkull, Tone::Danger, item.m_DisadvantageImg)),
                               Column({.gap = 4, .align = UiAlign::Start},
                                      Caption(kind).Localized(kindTerm, LanguageCategory::DailyChallenge),
                                      Title().Named("LbTitle").Into(item.m_TxtTitle),
                                      Paragraph().AlignLeft().Named("LbDesc").Into(item.m_TxtDescription))
                                   .Grow()))
                   .FillWidth()
                   .Into(item.animUI);
           })
        .Named(name)
        .FillWidth();
}

// The two items differ only in name, caption and the member they fill; which rule each shows is
// decided by the setter that ShowPopup calls on it.
void BuildPopupDailyChallengeRule(PopupDailyChallengeRule& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 14},
           Heading("Today's rules").Localized("daily_challenge_rules", LanguageCategory::DailyChallenge),
           RuleItem("AdvantageItem", "Advantage", "advantage", popup.m_AdvantageItem),
           RuleItem("DisadvantageItem", "Disadvantage", "disadvantage", popup.m_DisadvantageItem),
           Caption("Tap to continue")
               .Localized("tap_to_skip", LanguageCategory::Common)
               .Pulse()
               .Named("SkipText")
               .Into(popup.m_SkipText),
           Button("BtnOk", "OK", Tone::Confirm).Size(260, 96).OnTap(popup, &PopupDailyChallengeRule::Hide));
    // The same order as the dialog's, so the two values have to change together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

// Ties the builder to the name that getInstance asks for.
GV_TEMPLATE(PopupDailyChallengeRule::kTemplate, BuildPopupDailyChallengeRule);
