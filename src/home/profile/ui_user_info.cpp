/*
 * Fills a block with the player's name, id, level, picture and sign-in marks. A full update reads
 * the account and the save together, while the name and the id can also be written alone, which
 * happens when the block is enabled and when the language changes.
 */
#include "home/profile/ui_user_info.h"

#include "backend/records/sign_in_record.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/player_name.h"
#include "home/profile/avatar.h"

namespace {

using Provider = ExternalModules::LoginManager::LoginProvider;

void ShowIf(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void UIUserInfo::UpdateUI() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (!game || !player) return;
    if (m_LbLevelAcc) m_LbLevelAcc->SetText(std::to_string(game->level));
    ShowName();
    ShowUserID();
    // The stored text has to equal an enumerator's name exactly, and the Apple mark goes by IOS.
    // An unknown provider shows the general node with none of the three marks; an empty one hides
    // all four.
    const std::string provider = game->data ? game->data->login_provider : "";
    ShowIf(m_IcLoginProvider, !provider.empty());
    ShowIf(m_IcLoginProvider_Facebook, provider == EnumName(Provider::Facebook));
    ShowIf(m_IcLoginProvider_Apple, provider == EnumName(Provider::IOS));
    ShowIf(m_IcLoginProvider_Google, provider == EnumName(Provider::Google));
    // An account without a picture leaves the one already on show, instead of loading an empty
    // name.
    if (!player->avatar.empty() && m_ImgUserAvatar) m_ImgUserAvatar->LoadAvatar(player->avatar);
}

void UIUserInfo::ShowName() {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (player && m_LbUserName) m_LbUserName->SetText(PlayerName::Shown(player->username));
}

void UIUserInfo::ShowUserID() {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (!player || !m_LbUserID) return;
    m_LbUserID->SetText(LanguageUtils::GetLocalizeString("player_id", "Player ID", LanguageCategory::Settings) + ": " +
                        PlayerName::Shown(player->game_id));
}

void UIUserInfo::OnEnable() {
    // A new player's default name is a text of the language too.
    MessageBus::AddReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE, [this] {
        ShowName();
        ShowUserID();
    });
    // No receiver is registered while the block is disabled, so a language change in that time is
    // caught up here.
    ShowName();
    ShowUserID();
}

void UIUserInfo::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE);
}
