/*
 * Fills one row of the blessing popup and passes its claim on. SetBlessing stores the kind and
 * level, writes the texts and ends in UpdateUI, which compares the level with the one held in the
 * run to choose the row's look. A click only reports the level through onClickClaim, so UpdateUI
 * must be called again once the held level changes.
 */
#include "run/offers/ad_blessing_item.h"

#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/widgets/value_round.h"
#include "run/offers/popup_blessing.h"
#include "run/state/game_data_manager.h"

namespace {

// From this level on the claim button is the ruby one, and the price is shown.
constexpr int kFirstRubyLevel = 3;

}  // namespace

void AdBlessingItem::SetBlessing(BlessingType type, int level) {
    // Rows of the same kind keep their picture, so a change of level alone does not reload it.
    if (type != blessingType) {
        blessingType = type;
        RestartRoutine(m_ImageLoad, LoadBlessingImage(type));
    }
    m_BlessingLevel = level;
    txtLevel->SetText(std::to_string(level));
    const Shared<BlessingStat> stat = GameDataManager::getInstance().GetBlessingStat(type);
    // Level 1 is stored at index 0. A missing stat or a level outside the list shows an effect of
    // 0.
    const float effect = stat && level >= 1 && level <= std::ssize(stat->stats) ? stat->stats[level - 1] : 0;
    // Seven significant digits, as a float holds them: 0.3 reads "+30%", not "+30.000002%".
    txtBlessEffect->SetText(stat && stat->is_percent >= 1 ? "+" + FloatValueRound::percentValue(effect)
                                                          : fmt::format("+{0:.7g}", effect));
    UpdateUI();
}

void AdBlessingItem::UpdateUI() {
    // Everything goes off first, so that nothing from the row's earlier state remains; the
    // branches below only switch parts on.
    for (const Ref<Node>& part : {btnClaim, btnClaimRuby, btnUnavailable, btnClaimed, noti, checkIcon, lockPanel})
        if (part) part->SetActive(false);
    // The price is the label of a ruby and an amount, which show or hide together.
    Node* price = txtPrice ? txtPrice->GetNode().Parent() : nullptr;
    if (price) price->SetActive(false);
    const auto& held = GameDataManager::getInstance().m_Blessings;
    const auto found = held.find(blessingType);
    // A blessing not yet held counts as level 0, which makes level 1 the next to claim.
    const int current = found == held.end() ? 0 : found->second;
    // With level 2 held, rows 1 and 2 are checked, row 3 can be claimed and row 4 is unavailable.
    if (m_BlessingLevel <= current) {
        checkIcon->SetActive(true);
        lockPanel->SetActive(true);
        m_ImgLevelBG->SetColor(m_ColorActive);
    } else if (m_BlessingLevel == current + 1) {
        (m_BlessingLevel < kFirstRubyLevel ? btnClaim : btnClaimRuby)->SetActive(true);
        noti->SetActive(true);
        m_ImgLevelBG->SetColor(m_ColorDeActive);
    } else {
        lockPanel->SetActive(true);
        btnUnavailable->SetActive(true);
        m_ImgLevelBG->SetColor(m_ColorDeActive);
    }
    // Depends on the level alone, so a ruby level shows its price whether it is held, next or
    // still locked.
    if (m_BlessingLevel >= kFirstRubyLevel && price) {
        const Shared<DBGameData> save = DBHelper::GetGameData();
        price->SetActive(true);
        txtPrice->SetText(fmt::format("{0}/{1}", save ? save->ruby : 0, PopupBlessing::GetPriceRuby(m_BlessingLevel)));
    }
}

void AdBlessingItem::OnClickClaim() {
    if (onClickClaim) onClickClaim(m_BlessingLevel);
}

// A frame later, as a picture that comes from elsewhere would; a row whose kind changes again drops this load.
Routine AdBlessingItem::LoadBlessingImage(BlessingType type) {
    // Cleared before the wait, so the former kind's picture does not linger; if no picture is
    // found, the container stays empty.
    icon_container->DestroyChildren();
    co_await NextFrame();
    const Prefab<> picture = Prefab<>::Find(fmt::format("Images/Blessing/{}", EnumName(type)));
    if (!picture) co_return;
    Node& copy = picture.Instantiate({.parent = &*icon_container});
    UiRect::Of(copy).Stretch();
    copy.SetLocalScale({1, 1});
}
