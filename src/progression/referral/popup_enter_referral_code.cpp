/*
 * Takes a friend's code from the text field, hands it to the referral rules and waits behind the
 * loading popup for the answer. A null reward leaves this popup open under a message, so the text
 * can be corrected. A reward closes it, tells the opener, and only then runs the reveal.
 */
#include "progression/referral/popup_enter_referral_code.h"

#include "data/rewards/base_reward_data.h"
#include "engine/ui/ui_text_field.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "progression/referral/referral_rules.h"
#include "rewards/claim/claim_tail.h"

void PopupEnterReferralCode::OnCreate() {
    if (!ClaimInstance(*this)) return;
    if (m_BtnRedeem) m_BtnRedeem->SetActive(false);
}

void PopupEnterReferralCode::Show(Action<std::string> onReferSuccess) {
    SingletonPopup::Show();
    m_OnReferSuccess = std::move(onReferSuccess);
}

void PopupEnterReferralCode::OnCodeChanged(const std::string& text) {
    if (m_BtnRedeem) m_BtnRedeem->SetActive(!text.empty());
}

void PopupEnterReferralCode::ClickRedeem() {
    m_ReferralCode = m_TxtCode ? m_TxtCode->Text() : "";
    if (m_ReferralCode.empty()) return;
    // Shown before EnterCode, which answers at once when a code was already entered; in the other
    // order the loading popup would stay up after OnAnswer had hidden it.
    PopupLoading::Show("Loading");
    ReferralRules::EnterCode(m_ReferralCode, Bind(this, [this](Shared<BaseRewardData> reward) { OnAnswer(reward); }));
}

// The rubies and the code are saved by then: the reveal may be cut short without losing either.
Task<> PopupEnterReferralCode::OnAnswer(Shared<BaseRewardData> reward) {
    PopupLoading::Hide();
    if (!reward) {
        PopupMessage::Show(LanguageUtils::GetLocalizeString("referral_code_not_valid", "Referral code is not valid!",
                                                            LanguageCategory::InviteFriend),
                           "", "OK");
        co_return;
    }
    // Copied first, since the members may go with the popup in RemovePopup; nothing below touches
    // them.
    const Action<std::string> done = m_OnReferSuccess;
    const std::string code = m_ReferralCode;
    RemovePopup();
    CallIfSet(done, code);
    co_await ClaimTail::Finish(reward, {});
}
