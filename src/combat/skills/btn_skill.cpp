/*
 * Runs a skill button from its charges, a recharge countdown and a joystick that takes the press.
 * A press prepares the skill and fires it at once unless it needs aiming, in which case the
 * release fires it; the effect itself lies with whoever set OnPrepareSkill and OnActiveSkill. The
 * countdown reports back through OnRecharged, which adds a charge and lets UpdateChargeState start
 * the next one. IconSkill, at the end, only shows a skill and passes its click on.
 */
#include "combat/skills/btn_skill.h"

#include <algorithm>

#include "combat/hud/count_down_progress.h"
#include "combat/skills/hero_unique_skill_btn.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_joystick.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "fmt/format.h"
#include "foundation/loaders/images.h"
#include "foundation/widgets/button_fx.h"

namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}

// Hiding also empties the bar, so an old amount does not reappear with it; showing leaves the
// amount to the countdown.
void ResetFill(const Ref<UiImage>& fill, bool shown) {
    if (!fill) return;
    if (!shown) fill->SetFillAmount(0);
    fill->GetNode().SetActive(shown);
}

}  // namespace

void BtnSkill::OnStart() {
    Setup();
    if (m_Joystick) {
        m_Joystick->m_OnPress.Add(this, &BtnSkill::OnPress);
        m_Joystick->m_OnRelease.Add(this, &BtnSkill::OnRelease);
    }
    if (m_Progress) {
        m_Progress->OnCountDownFinish = Bind(this, &BtnSkill::OnRecharged);
        m_Progress->OnCounting = Bind(this, &BtnSkill::UpdateTimeCount);
    }
}

void BtnSkill::OnPress() {
    if (m_SkillData && m_SkillData->m_RequireJoystick) ShowJoystick(true);
    DoPrepareSkill();
    if (!m_SkillData || !m_SkillData->m_RequireAim) DoActiveSkill();
}

void BtnSkill::OnRelease() {
    if (m_SkillData && m_SkillData->m_RequireJoystick) ShowJoystick(false);
    if (m_SkillData && m_SkillData->m_RequireAim) DoActiveSkill();
}

void BtnSkill::OnRecharged() {
    ++m_CurCharge;
    UpdateChargeState();
}

void BtnSkill::Setup() {
    // Both counts start full, so the update below starts no countdown.
    m_CurCharge = m_CountUseSkill = Charges();
    UpdateChargeState();
    UpdateTimeCount(0);
    ShowJoystick(false);
    ResetFill(m_ProgressNormal, false);
    ResetFill(m_ProgressHighlight, false);
}

void BtnSkill::SetSkillData(const HeroSkill& skill) {
    m_SkillData = skill.Clone();
    UpdateUI();
}

void BtnSkill::UpdateUI() {
    if (m_ImgSkill && m_SkillData) m_ImgSkill->SetSprite(GameUtils::LoadSkillSprite(*m_SkillData));
}

void BtnSkill::UpdateChargeState() {
    const int total = Charges();
    // Keeps a late recharge from passing the total: at 2 of 2, OnRecharged makes it 3 and this
    // brings it back to 2.
    m_CurCharge = std::clamp(m_CurCharge, 0, total);
    if (m_LbCharge) {
        m_LbCharge->SetText(m_CurCharge > 0 ? fmt::format("{0}/{1}", m_CurCharge, total)
                                            : fmt::format("<color='#f00'>{0}</color>/{1}", m_CurCharge, total));
    }
    Show(m_ImgCharge, total > 1);
    if (m_Joystick) m_Joystick->GetNode().SetActive(CanActive());
    // Charges come back one at a time: at 1 of 3, a finished countdown gives 2, and a full one
    // starts here for the third.
    if (m_CurCharge < total) StartCoolDown(1);
}

bool BtnSkill::CanActive() const {
    // A one-time skill also needs a use left in m_CountUseSkill, which recharging does not refill.
    return IS_ENABLE && !(IS_ONE_TIME && m_CountUseSkill < 1) && m_CurCharge >= 1 && CAN_ACTIVE;
}

void BtnSkill::StartCoolDown(float startFraction) {
    if ((IS_ONE_TIME && m_CountUseSkill <= 0) || !IS_ENABLE) return;
    const bool noneReady = m_CurCharge < 1;
    // With no charge ready the normal bar and the large label run; with one in hand, the highlight
    // bar and the small label. The bar not in use is emptied first, as the roles swap when the
    // first charge returns.
    ResetFill(noneReady ? m_ProgressHighlight : m_ProgressNormal, false);
    ResetFill(noneReady ? m_ProgressNormal : m_ProgressHighlight, true);
    if (m_Progress) m_Progress->m_ProgressBar = noneReady ? m_ProgressNormal : m_ProgressHighlight;
    m_LbCountTime = noneReady ? m_LbCountTimeNormal : m_LbCountTimeSmall;
    if (noneReady) {
        Show(m_ImgCountTimeSmallBG, true);
        Show(m_LbCountTimeSmall, false);
    } else {
        Show(m_LbCountTimeNormal, false);
        Show(m_ImgCountTimeSmallBG, false);
    }
    if (m_Progress && m_SkillData) m_Progress->StartCountDown(m_SkillData->m_CoolDown, startFraction);
    // Comes after the countdown is started, because it reads COUNTING to decide whether the label
    // shows.
    UpdateTimeCount(0);
    if (m_Joystick) m_Joystick->GetNode().SetActive(CanActive());
}

void BtnSkill::UpdateTimeCount(float timeLeft) {
    const bool counting = m_Progress && m_Progress->COUNTING;
    if (m_LbCountTime) {
        m_LbCountTime->SetText(HeroUniqueSkillBtn::FormatTime(std::max(timeLeft, 0.0f)));
        m_LbCountTime->GetNode().SetActive(counting);
    }
    if (m_ImgCountTimeSmallBG && m_LbCountTimeSmall) {
        // Follows the small label's own switch, so it must come after the label above has been
        // set, which may be that same one.
        m_ImgCountTimeSmallBG->SetActive(m_LbCountTimeSmall->GetNode().IsActiveSelf());
    }
    // The picture is at normal size while counting; otherwise it grows to 1.2 for a skill with
    // several charges and 1.5 for a single one.
    if (m_ImgSkill) m_ImgSkill->GetNode().SetLocalScale(counting ? 1.0f : Charges() > 1 ? 1.2f : 1.5f);
}

void BtnSkill::SetCanActive(bool canActive) {
    CAN_ACTIVE = canActive;
    if (m_Joystick) m_Joystick->GetNode().SetActive(CanActive());
    Show(m_ImgShadow, !canActive);
}

void BtnSkill::ShowJoystick(bool shown) {
    if (!m_Joystick) return;
    // Only the drawn parts are switched: the stick's own node stays as it is, so it can still take
    // the next press.
    m_Joystick->Background().GetNode().SetActive(shown);
    m_Joystick->Handle().GetNode().SetActive(shown);
}

void BtnSkill::DoPrepareSkill() {
    if (CanActive()) CallIfSet(OnPrepareSkill);
}

void BtnSkill::DoActiveSkill() {
    if (!CanActive()) return;
    CallIfSet(OnActiveSkill);
    // Counted after the callback, which therefore still sees the number of uses from before this
    // one.
    --m_CountUseSkill;
    if (m_ButtonFX) m_ButtonFX->DoAnimActive();
}

void BtnSkill::ResetControl() {
    if (!m_Joystick) return;
    m_Joystick->Reset();
    ShowJoystick(false);
}

void IconSkill::SetSkill(const HeroSkill& skill) {
    _HeroSkill = skill.Clone();
    if (imageIcon) imageIcon->SetSprite(GameUtils::LoadSkillSprite(*_HeroSkill));
}

void IconSkill::OnClick() {
    // A click before SetSkill has given the icon a skill does nothing.
    if (_HeroSkill) CallIfSet(OnClickSkill, *_HeroSkill);
}
