/*
 * Shows the save's figures in text fields and writes typed ones back into it. Most edits take one
 * path: a setter hands Store its field and a small lambda, and Store parses, writes, saves and
 * then calls UpdateUI, which fills the fields from the save again. Best chapter, hero shards and
 * the configuration set go round Store, since they are written by other means. The fields and
 * switches are references that may be unset, so the code that reads or fills them checks first.
 */
#include "debug/data/ui_test_game_data.h"

#include "analytics/segments/user_segment_manager.h"
#include "data/ad_rewards/data_ad_rewards.h"
#include "data/config/game_player_prefs.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/offer_data.h"
#include "data/save/chest_select_item_type.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/save/user_data.h"
#include "data/season_event/season_event_data.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/util/string_utils.h"
#include "home/header/ui_header.h"
#include "home/settings/popup_settings.h"
#include "rules/loot/item_builders.h"

namespace {

// The preference that names the configuration set to use in place of the remote one.
constexpr char kConfigTestKey[] = "config_test";

// No value comes back both for an unset field and for a text that is no whole number. Callers
// choose what that means: Store gives up, while the shard methods take 0.
std::optional<int> Typed(const Ref<UiTextField>& field) {
    return field ? StringUtils::TryParseInt(field->Text()) : std::nullopt;
}

// Sets the text without notifying, so that a refresh does not count as an edit. An unset field is
// skipped.
void ShowNumber(const Ref<UiTextField>& field, int64_t value) {
    if (field) field->SetTextWithoutNotify(std::to_string(value));
}

// Adds to the shards already owned instead of replacing them: a bundle of 5 for a hero who has 10
// leaves 15. The bundle may hold several heroes, and the save is written once after all of them.
// Without a save nothing happens; the bundle itself must not be null.
void AddShards(const Shared<OfferData>& bundle) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return;
    for (const auto& [hero, count] : bundle->shards) gameData->data->shards[hero] += count;
    DBHelper::SaveGameData(gameData);
}

}  // namespace

// Number and save are both checked before anything is written, so a bad text leaves the save as it
// was, and the field keeps what was typed. The lambda gets the game data and the user property
// inside it, and uses the one that holds its figure. The order matters: the segment is worked out
// after the new figure is in, and before UpdateUI, whose label shows the segment.
void UITestGameData::Store(const Ref<UiTextField>& field, bool segment,
                           const std::function<void(DBGameData&, DBUserProperty&, int)>& store) {
    const std::optional<int> typed = Typed(field);
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!typed || !gameData) return;
    store(*gameData, *gameData->data, *typed);
    DBHelper::SaveGameData(gameData);
    if (segment) UserSegmentManager::CheckMyUserSegment();
    UpdateUI();
}

// The typed number replaces the stored one: 500 typed over 2000 gold leaves 500, not 2500. The
// other setters that go through Store work the same way.
void UITestGameData::SetGold() {
    Store(m_EdtGold, false, [](DBGameData& game, DBUserProperty&, int n) { game.gold = n; });
}

void UITestGameData::SetRuby() {
    Store(m_EdtRuby, false, [](DBGameData& game, DBUserProperty&, int n) { game.ruby = n; });
}

void UITestGameData::SetEXP() {
    Store(m_EdtEXP, false, [](DBGameData& game, DBUserProperty&, int n) { game.exp = n; });
}

void UITestGameData::SetLevel() {
    Store(m_EdtLevel, false, [](DBGameData& game, DBUserProperty&, int n) { game.level = n; });
}

void UITestGameData::SetStamina() {
    Store(m_EdtStamina, false, [](DBGameData& game, DBUserProperty&, int n) { game.stamina->value = n; });
}

void UITestGameData::SetReviveTicket() {
    Store(m_EdtReviveTicket, false, [](DBGameData& game, DBUserProperty&, int n) { game.revive = n; });
}

// The tokens are kept in the season event's data, not beside the other currencies. UpdateUI asks
// DBHelper for the figure instead of reading it here.
void UITestGameData::SetEventToken() {
    Store(m_EdtEventToken, false,
          [](DBGameData&, DBUserProperty& data, int n) { data.season_event_data->season_event_token = n; });
}

void UITestGameData::SetRune() {
    Store(m_EdtRune, false, [](DBGameData&, DBUserProperty& data, int n) { data.rune = n; });
}

void UITestGameData::SetHeroMaterial() {
    Store(m_EdtHeroMaterial, false, [](DBGameData&, DBUserProperty& data, int n) { data.hero_material = n; });
}

void UITestGameData::SetKey_Gold() {
    Store(m_EdtGoldKey, false, [](DBGameData&, DBUserProperty& data, int n) { data.SetKey_Gold(n); });
}

void UITestGameData::SetKey_Silver() {
    Store(m_EdtSilverKey, false, [](DBGameData&, DBUserProperty& data, int n) { data.SetKey_Silver(n); });
}

// The count of S picks is kept under the Epic rarity. UpdateUI reads it with the same rarity, so
// change both together.
void UITestGameData::SetChestSelectS() {
    Store(m_EdtSelectItemChestS, false,
          [](DBGameData&, DBUserProperty& data, int n) { data.SetChestSSelectByRarity(ItemRarity::Epic, n); });
}

// Picks of this chest are kept by item type as well as rarity. The pair used here must match the
// one in UpdateUI, or the field would show another count than the one stored.
void UITestGameData::SetChestSelectEpic() {
    Store(m_EdtSelectItemChestEpic, false, [](DBGameData&, DBUserProperty& data, int n) {
        data.SetChestSelectByRarity(ChestSelectItemType::Equipment, ItemRarity::Epic, n);
    });
}

void UITestGameData::SetAdWatchedToday() {
    Store(m_EdtAdWatchedToday, false,
          [](DBGameData&, DBUserProperty& data, int n) { data.GetAdRewards()->ad_watched_today = n; });
}

void UITestGameData::SetAdClaimSEquipment() {
    Store(m_EdtAdSEquipmentOffer, false,
          [](DBGameData&, DBUserProperty& data, int n) { data.ad_equipment_s_watched = n; });
}

// The true makes Store work the player's segment out again after the save. The setters from here
// down to the login days all pass it.
void UITestGameData::SetAdCount() {
    Store(m_EdtAdCount, true, [](DBGameData&, DBUserProperty& data, int n) { data.ad_watched = n; });
}

void UITestGameData::SetIAPCount() {
    Store(m_EdtIAPCount, true, [](DBGameData&, DBUserProperty& data, int n) { data.purchase_count = n; });
}

void UITestGameData::SetIAPValue() {
    // The amount is kept as a float, but only whole numbers can be typed: 10 is stored as 10.0.
    Store(m_EdtIAPValue, true,
          [](DBGameData&, DBUserProperty& data, int n) { data.usd_spent = static_cast<float>(n); });
}

void UITestGameData::SetSessionCount() {
    Store(m_EdtSessionCount, true, [](DBGameData&, DBUserProperty& data, int n) { data.session_count = n; });
}

// A player cannot be on a losing and a winning streak at once, so a positive count here clears the
// wins. Typing 0 only ends the losing streak: with 3 wins stored, 0 losses leaves the 3, while 2
// losses sets the wins to 0.
void UITestGameData::SetSeriLose() {
    Store(m_EdtSeriLose, true, [](DBGameData&, DBUserProperty& data, int n) {
        data.count_seri_lose = n;
        if (n > 0) data.count_seri_win = 0;
    });
}

// The mirror of SetSeriLose: a positive count of wins clears the losses, and 0 leaves them alone.
void UITestGameData::SetSeriWin() {
    Store(m_EdtSeriWin, true, [](DBGameData&, DBUserProperty& data, int n) {
        data.count_seri_win = n;
        if (n > 0) data.count_seri_lose = 0;
    });
}

void UITestGameData::SetWinAfterPurchase() {
    Store(m_EdtWinAfterPurchase, true,
          [](DBGameData&, DBUserProperty& data, int n) { data.count_win_after_purchase = n; });
}

void UITestGameData::SetWinAfterPurchase10() {
    Store(m_EdtWinAfterPurchase10, true,
          [](DBGameData&, DBUserProperty& data, int n) { data.count_win_after_purchase_10_usd = n; });
}

void UITestGameData::SetLoginDayCount() {
    Store(m_EdtLoginDayCount, true, [](DBGameData&, DBUserProperty& data, int n) { data.login_day_count = n; });
}

// The best world is written through UserData, so this parses the field itself instead of using
// Store. A text that is no number changes nothing.
void UITestGameData::SetBestChapter() {
    const std::optional<int> typed = Typed(m_EdtBestChapter);
    if (!typed) return;
    UserData::SetBestWorld(*typed);
    UpdateUI();
}

void UITestGameData::SetConfigTest() {
    // The name is read before the sign-out starts and is captured by value, so the callback
    // depends neither on the field nor on this layout when it runs.
    const std::string name = m_EdtConfigTest ? m_EdtConfigTest->Text() : "";
    PopupSettings::getInstance().DoSignOut([name] { GamePlayerPrefs::SetString(kConfigTestKey, name); });
}

// Matches by position: the field at index i belongs to the hero at index i of kShardHeroes.
// "Ninja" is found at 2 and gives m_EdtNinjaShard. The loop runs over the heroes' array, so a hero
// added there needs a field at the same place here.
Ref<UiTextField> UITestGameData::ShardField(const std::string& nameCode) const {
    const Ref<UiTextField> fields[] = {m_EdtKnightShard,  m_EdtPirateKingShard, m_EdtNinjaShard, m_EdtWitchShard,
                                       m_EdtDraculaShard, m_EdtSantaShard,      m_EdtSnowyShard, m_EdtFortuneShard};
    for (size_t i = 0; i < std::size(kShardHeroes); ++i)
        if (nameCode == kShardHeroes[i]) return fields[i];
    return {};
}

int UITestGameData::GetInputFieldValueHeroShard(const std::string& nameCode) const {
    return Typed(ShardField(nameCode)).value_or(0);
}

// UpdateUI then shows the new total in the field that held the typed count, so a second tap would
// add that total.
void UITestGameData::GetHeroShard(const std::string& nameCode) {
    AddShards(GachaManager::GetShard(nameCode, GetInputFieldValueHeroShard(nameCode)));
    UpdateUI();
}

// The count is for the draw as a whole; which heroes get shards is up to GachaManager, and
// AddShards takes them as they come.
void UITestGameData::GetRandomHeroShard() {
    AddShards(GachaManager::RandomShard(Typed(m_EdtRandomShard).value_or(0), true));
    UpdateUI();
}

// Shows 0 when there is no save.
void UITestGameData::UpdateShardNum(const std::string& nameCode, UiTextField& field) const {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    field.SetTextWithoutNotify(std::to_string(gameData ? gameData->data->shards.GetOr(nameCode) : 0));
}

// OnCreate and UpdateUI both go through these pairs, so a switch is listened to and refreshed with
// the same tier.
std::array<std::pair<Ref<UiToggle>, MyUserSegment>, 4> UITestGameData::TierSwitches() const {
    return {{{m_ToggleTier_NonSpender, MyUserSegment::Tier_NonSpender},
             {m_ToggerTier_Minnow, MyUserSegment::Tier_Minnow},
             {m_ToggerTier_Dolphin, MyUserSegment::Tier_Dolphin},
             {m_ToggerTier_Whale, MyUserSegment::Tier_Whale}}};
}

void UITestGameData::OnCreate() {
    for (const auto& [toggle, tier] : TierSwitches()) {
        if (!toggle) continue;
        // The tier is captured by value because the pairs live only as long as the loop. Turning a
        // switch on moves the country. Turning one off changes no country, and the refresh puts it
        // back on if its tier is still the country's.
        toggle->m_OnChanged.Add(this, [this, tier](bool on) {
            if (on) UserSegmentManager::SetCountryCodeByTier(tier);
            UpdateUI();
        });
    }
}

// The save may have changed while the layout was hidden, so the fields are filled each time it is
// shown.
void UITestGameData::Show(bool isShow) {
    TestLayout::Show(isShow);
    if (isShow) UpdateUI();
}

void UITestGameData::UpdateUI() {
    // Comes before the check for a save, since the configuration name is a preference and can be
    // shown without one.
    if (m_EdtConfigTest) m_EdtConfigTest->SetTextWithoutNotify(GamePlayerPrefs::GetString(kConfigTestKey));
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return;
    const DBGameData& game = *gameData;
    DBUserProperty& data = *gameData->data;
    ShowNumber(m_EdtLevel, game.level);
    ShowNumber(m_EdtBestChapter, UserData::GetBestWorld());

    const MyUserSegment countryTier = UserSegmentManager::GetDefaultUserSegmentByCountry();
    // At most one switch ends up on, the one whose tier equals the country's. Setting them without
    // notifying matters: the handlers from OnCreate call UpdateUI, which would otherwise be
    // entered again from here.
    for (const auto& [toggle, tier] : TierSwitches())
        if (toggle) toggle->SetOnWithoutNotify(countryTier == tier);

    ShowNumber(m_EdtGold, game.gold);
    ShowNumber(m_EdtRuby, game.ruby);
    ShowNumber(m_EdtStamina, game.stamina ? game.stamina->value : 0);
    ShowNumber(m_EdtEventToken, DBHelper::GetUserEventToken());
    ShowNumber(m_EdtEXP, game.exp);
    ShowNumber(m_EdtHeroMaterial, data.hero_material);
    ShowNumber(m_EdtRune, data.rune);
    ShowNumber(m_EdtGoldKey, data.GetKey_Gold());
    ShowNumber(m_EdtSilverKey, data.GetKey_Silver());
    ShowNumber(m_EdtReviveTicket, game.revive);
    for (const char* hero : kShardHeroes)
        if (const Ref<UiTextField> field = ShardField(hero)) UpdateShardNum(hero, *field);

    if (m_LbUserSegment) m_LbUserSegment->SetText(EnumName(data.GetUserSegement()));
    ShowNumber(m_EdtLoginDayCount, data.login_day_count);
    ShowNumber(m_EdtAdCount, data.ad_watched);
    ShowNumber(m_EdtIAPCount, data.purchase_count);
    // Not shown through ShowNumber, whose integer parameter would drop the cents: 4.99 would
    // appear as 4.
    if (m_EdtIAPValue) m_EdtIAPValue->SetTextWithoutNotify(fmt::format("{}", data.usd_spent));
    ShowNumber(m_EdtSessionCount, data.session_count);
    ShowNumber(m_EdtSeriLose, data.count_seri_lose);
    ShowNumber(m_EdtSeriWin, data.count_seri_win);
    ShowNumber(m_EdtWinAfterPurchase, data.count_win_after_purchase);
    ShowNumber(m_EdtWinAfterPurchase10, data.count_win_after_purchase_10_usd);

    // A negative count is shown as 0, here and for the Epic chest below.
    ShowNumber(m_EdtSelectItemChestS, std::max(0, data.GetChestSSelectByRarity(ItemRarity::Epic)));
    ShowNumber(m_EdtSelectItemChestEpic,
               std::max(0, data.GetChestSelectByRarity(ChestSelectItemType::Equipment, ItemRarity::Epic)));
    ShowNumber(m_EdtAdWatchedToday, data.GetAdRewards()->ad_watched_today);
    ShowNumber(m_EdtAdSEquipmentOffer, data.ad_equipment_s_watched);
    // The home header shows figures of its own and is refreshed last. It may not exist at the
    // moment, hence the check.
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
}
