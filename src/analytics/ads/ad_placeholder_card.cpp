#include "analytics/ads/ad_placeholder_card.h"

#include <cmath>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_keys.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/text/language_utils.h"

void AdPlaceholderCard::PresentServiceAds() {
    Services::Get<AdService>().m_Presenter = [](AdFormat format, const std::string&, Action<bool> finished) {
        getInstance().Play(format, std::move(finished));
    };
}

void AdPlaceholderCard::Play(AdFormat format, Action<bool> finished) {
    Finish(false);
    m_Finished = std::move(finished);
    const bool rewarded = format == AdFormat::Rewarded;
    m_LbHint->SetText(LanguageUtils::GetLocalizeString(
        rewarded ? "ad_placeholder_reward" : "ad_placeholder_inter",
        rewarded ? "Watch to the end for your reward" : "The game goes on in a moment", LanguageCategory::Common));
    Show();
    RestartRoutine(m_CountDown, CountDown());
}

Routine AdPlaceholderCard::CountDown() {
    const double start = Time::Now(Clock::Real);
    while (!Time::HasReached(Clock::Real, start + kSeconds)) {
        const auto left = static_cast<float>(start + kSeconds - Time::Now(Clock::Real));
        m_ImgFill->SetFillAmount(1 - left / kSeconds);
        m_LbTime->SetText(fmt::format("{}", static_cast<int>(std::ceil(left))));
        co_await NextFrame();
    }
    Finish(true);
}

void AdPlaceholderCard::Update() {
    UiKeys::Offer(Key::Escape, GetNode(), Bind(this, [this] { Finish(false); }));
}

void AdPlaceholderCard::Finish(bool watched) {
    if (!m_Finished) return;
    const Action<bool> finished = std::exchange(m_Finished, {});
    StopRoutine(m_CountDown);
    if (IsActive()) Hide();
    finished(watched);
}

namespace {

using namespace kit;

void BuildAdPlaceholderCard(AdPlaceholderCard& card) {
    Page(card, {.order = static_cast<int>(PopupOrder::Loading) + 100},
         CloseButton("BtnCloseAd").At(Anchor::TopRight, {-16, -16}).OnTap(card, &AdPlaceholderCard::OnClickClose),
         Spacer(100),
         Ribbon("ADVERTISEMENT", Tone::Info).Localized("ad_placeholder_ribbon", LanguageCategory::Common, true),
         Card(Column({.gap = 20}, Spacer(8), Stack(Rays(300), Icon(icons::kVideo, 160).Bob()).Size(300, 300),
                     Title("Your ad here").Localized("ad_placeholder_title", LanguageCategory::Common),
                     Paragraph("This is a placeholder: no real ad is shown, and nothing is sent anywhere.")
                         .Localized("ad_placeholder_desc", LanguageCategory::Common),
                     Spacer(8))),
         Spacer(24), Caption().Into(card.m_LbHint),
         Bar(Tone::Reward, 0, "3").Height(44).Into(card.m_ImgFill).Into(card.m_LbTime));
    card.GetNode().Add<PopupOrderController>(PopupOrder::Loading, 100);
}

}  // namespace

GV_TEMPLATE("Prefabs/UI/Common/AdPlaceholderCard", BuildAdPlaceholderCard);
