/*
 * Fills one line of the ranking, either from a backend row or, for the player's own line, with the
 * name and picture of the account on this device. SetupData and SetupDataMine both go through
 * Fill, whose `mine` flag picks the source of name and picture and decides whether an empty weapon
 * socket may show. Fill sets or hides every part anew, because the recycling list hands the same
 * line to one row after another.
 */
#include "home/league/endless_rank_item.h"

#include <algorithm>

#include "backend/records/endless_answers.h"
#include "data/catalogue/equipment/equipment_model.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/player_name.h"
#include "foundation/util/string_utils.h"
#include "home/league/endless_rank_num_item.h"
#include "home/profile/avatar.h"
#include "rewards/slots/basic_slot_item.h"
#include "rewards/slots/item_hero.h"
#include "rewards/slots/shown.h"

namespace {

std::string NotParticipated() {
    return LanguageUtils::GetLocalizeString("not_participate", "Not ranked yet", LanguageCategory::Endless);
}

}  // namespace

// A null row leaves the line as it stands; a caller without a row uses the empty setups instead.
void EndlessRankItem::SetupData(const EndlessUserRanking* userRanking) {
    if (userRanking) Fill(*userRanking, false);
}

void EndlessRankItem::SetupDataMine(const EndlessUserRanking* userRanking) {
    if (userRanking) Fill(*userRanking, true);
}

void EndlessRankItem::Fill(const EndlessUserRanking& row, bool mine) {
    // The rank arrives as text: "12" gives 12, while text that is no number gives 0, which
    // everything below treats as unranked.
    const int rank = StringUtils::TryParseInt(row.ranking).value_or(0);
    if (m_EndlessRankNumItem) m_EndlessRankNumItem->SetRank(rank);
    if (m_BestRoundText) {
        m_BestRoundText->SetText(
            rank < 1
                ? NotParticipated()
                : fmt::format("{0} {1}", LanguageUtils::GetLocalizeString("floor", "Floor", LanguageCategory::Endless),
                              row.floor));
    }
    if (mine) {
        ShowAccount();
    } else {
        if (m_UsernameText) m_UsernameText->SetText(PlayerName::Shown(row.username));
        if (m_Avatar) row.avatar.empty() ? m_Avatar->LoadDefault() : m_Avatar->LoadAvatar(row.avatar);
    }

    if (m_EquipmentSlotItem) {
        // With a rank of 5 and an empty name code, the player's own line still shows the slot and
        // another player's hides it. Unranked lines and rows without a weapon hide it for both.
        const bool weapon = row.weapon && rank >= 1 && (mine || !row.weapon->name_code.empty());
        m_EquipmentSlotItem->SetActive(weapon);
        const bool empty = weapon && row.weapon->name_code.empty();
        // One's own line without a weapon shows the empty socket alone, without the corner badge of a weapon's kind.
        SetShown(m_EquipmentSlotItem->bgIconType, !empty);
        if (empty) {
            m_EquipmentSlotItem->ResetEmptyItem(EquipmentType::weapon);
        } else if (weapon) {
            auto model = MakeShared<EquipmentModel>();
            model->m_Type = EquipmentType::weapon;
            model->m_NameCode = row.weapon->name_code;
            model->m_Rarity = row.weapon->rarity;
            model->m_Level = row.weapon->level;
            m_EquipmentSlotItem->SetEquipmentModel(model, true);
        }
    }

    // All slots are hidden first, so a party of two leaves no third hero from the row shown
    // before, and the return for an unranked line leaves none at all.
    for (const Ref<ItemHero>& slot : m_HeroUsed) {
        if (slot) slot->SetActive(false);
    }
    if (rank < 1) return;
    // The smallest of the three sizes keeps both indexes below in range: a party of six over four
    // bound slots shows four.
    const size_t shown = std::min({row.team_formation.size(), m_HeroUsed.size(), static_cast<size_t>(kHeroSlots)});
    for (size_t i = 0; i < shown; ++i) {
        const EndlessHeroInfo& entry = row.team_formation[i];
        // The config supplies the hero and the row then sets the level and evolve reached in that
        // climb. A name code that yields no hero leaves its own slot hidden, and the heroes after
        // it keep their places.
        const Shared<HeroModel> hero = DBHelper::GetHeroFromConfig(DBHelper::GetHeroConfigByNameCode(entry.name_code));
        if (!hero || !m_HeroUsed[i]) continue;
        hero->m_Level = entry.level;
        hero->m_Evolve = entry.evolve;
        hero->m_IsUnlock = true;
        m_HeroUsed[i]->SetHeroData(hero);
        m_HeroUsed[i]->UpdateUI();
        m_HeroUsed[i]->SetActive(true);
    }
}

void EndlessRankItem::ShowAccount() {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (m_UsernameText) m_UsernameText->SetText(player ? PlayerName::Shown(player->username) : "");
    if (m_Avatar) player && !player->avatar.empty() ? m_Avatar->LoadAvatar(player->avatar) : m_Avatar->LoadDefault();
}

// Name and picture are left alone here, which is why the player's own empty line calls ShowAccount
// as well.
void EndlessRankItem::SetupEmptyData() {
    if (m_EndlessRankNumItem) m_EndlessRankNumItem->SetEmptyRank();
    if (m_BestRoundText) m_BestRoundText->SetText(NotParticipated());
    if (m_EquipmentSlotItem) m_EquipmentSlotItem->SetActive(false);
    for (const Ref<ItemHero>& slot : m_HeroUsed) {
        if (slot) slot->SetActive(false);
    }
}

void EndlessRankItem::SetupEmptyDataMine() {
    ShowAccount();
    SetupEmptyData();
}
