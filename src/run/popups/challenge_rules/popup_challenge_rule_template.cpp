// The rules of a challenge mission: one card per rule under the mission's ribbon, a hint to tap once they have
// settled, and the button that begins the fight.

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "run/popups/challenge_rules/popup_challenge_rule.h"

using namespace kit;

namespace {

// The look of one rule card. The term is the stem of its text keys, so "challenge_rule_swift"
// leads to "challenge_rule_swift_Title" and "challenge_rule_swift_Desc". The tone colours both the
// glow behind the icon and the title.
struct RuleLook {
    const char* term;
    std::string_view icon;
    Tone tone;
};

// In the order the missions add them: easy has the first, hard all three.
constexpr RuleLook kRules[] = {
    {"challenge_rule_swift", icons::kFast, Tone::Info},
    {"challenge_rule_tough", icons::kShield, Tone::Fire},
    {"challenge_rule_twin", icons::kSkull, Tone::Danger},
};

// Builds the card for one rule and names its node from 1, so index 0 becomes "ChallengeRule1". The
// look is captured by reference, which holds because it points into the constant table kRules.
View RuleCard(PopupChallengeRule& popup, const RuleLook& look, int index) {
    return Make<ChallengeRule>([&popup, &look](ChallengeRule& rule) {
               rule.m_TermTranslation = look.term;
               // Show picks cards by their position in this list, so the order of registration
               // decides which rules a mission displays.
               popup.m_Rules.emplace_back(rule);
               // The title and the description get their words from GetTextTranslation when the
               // popup shows. The whole card is bound to animUI, the node that Show scales up from
               // 0.6.
               return Card(Row({.gap = 14},
                               Stack(Tinted(shapes::kGlow, ToneColor(look.tone)).Size(96), Icon(look.icon, 64).Bob())
                                   .Size(96),
                               Column({.gap = 4, .align = UiAlign::Start},
                                      Title().Named("LbTitle").TextColor(ToneColor(look.tone)).Into(rule.m_TxtTitle),
                                      Paragraph().AlignLeft().Named("LbDesc").Into(rule.m_TxtDescription))
                                   .Grow()))
                   .FillWidth()
                   .Into(rule.animUI);
           })
        .Named("ChallengeRule" + std::to_string(index + 1))
        .FillWidth();
}

void BuildPopupChallengeRule(PopupChallengeRule& popup) {
    Views rules;
    // One card is built for each table entry, whatever the mission; Show later switches on those
    // it needs.
    for (int i = 0; i < static_cast<int>(std::size(kRules)); ++i) rules.push_back(RuleCard(popup, kRules[i], i));
    // The button closes through Hide, which also resumes the run and calls the stored callback.
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 14},
           Heading("Challenge rules").Localized("challenge_rules", LanguageCategory::Challenge),
           Column({.gap = 10}, rules).FillWidth(),
           Caption("Tap to continue")
               .Localized("tap_to_skip", LanguageCategory::Common)
               .Pulse()
               .Named("SkipText")
               .Into(popup.m_SkipText),
           Button("BtnOk", "Fight!", Tone::Confirm)
               .Localized("fight", LanguageCategory::Common)
               .Size(300, 96)
               .OnTap(popup, &PopupChallengeRule::Hide));
    // The controller gets the same order as the dialog above, so a change to one belongs in the
    // other.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

// Registered under the same constant that getInstance passes on, so the name and its builder stay
// matched.
GV_TEMPLATE(PopupChallengeRule::kTemplate, BuildPopupChallengeRule);
