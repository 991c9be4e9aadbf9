/*
 * Fills in the stone-specific part of the detail popup: the buttons for a socketed stone, its
 * kind, icon and rarity colour, and the stats on a full redraw. A stone that is not of the attack
 * kind is shown as defensive.
 */
#include "loadout/alchemy/popup_alchemy_stone_detail.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/colors.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/string_utils.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rules/equipment/stone_sockets.h"

void PopupAlchemyStoneDetail::ShowKind(const AlchemyStoneModel& stone, bool fullRedraw) {
    // The buttons show just for a socketed stone, so the replace button's red dot is worked out in
    // that case alone.
    if (m_BtnLayout) m_BtnLayout->SetActive(_isEquipped);
    if (_isEquipped && btnReplace)
        MyUtils::ShowNoticeOnObject(btnReplace, EquipmentUtils::CheckCanEquipAlchemy(stone.m_Uid, stone.m_EquipType));
    const bool attack = stone.m_EquipType == EquipmentType::atk_alchemy_stone;
    if (txtType)
        txtType->SetText(attack
                             ? LanguageUtils::GetLocalizeString("offensive", "Offensive", LanguageCategory::Alchemy)
                             : LanguageUtils::GetLocalizeString("defensive", "Defensive", LanguageCategory::Alchemy));
    if (imgIconType)
        imgIconType->SetSprite(
            Sprite::Load("Images/Equipment/Icon/ic_" + StringUtils::ToLower(EnumName(stone.m_EquipType))));
    if (imgIconTypeBG) imgIconTypeBG->SetColor(GameUtils::GetColorOfQuality(stone.m_Rarity));
    // A partial redraw leaves the stats as they are but still goes on to the badge check below.
    if (fullRedraw) ShowStat();
    // The stone is no longer new, which may change what the Loadout tab's badge says.
    if (HomeScreen* home = HomeScreen::Live()) home->CheckNotiFeature_Loadout();
}
