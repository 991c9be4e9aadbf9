// The game-data layout: a row for each figure of the save (its name, the field and the button that stores it), the
// shards of each hero, the country tier's switches and the configuration set.

#include <span>

#include "debug/data/ui_test_game_data.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/kit/kit.h"

using namespace kit;

namespace {

// Ties a piece of text to a term of the Debug language category and returns the view, so that a
// row can go on chaining calls on it.
View Term(View view, std::string_view term) {
    return view.Localized(term, LanguageCategory::Debug);
}

// Its field is "Edt" + name and its button "BtnSet" + name.
View Edit(UITestGameData& layout, std::string_view name, std::string_view text, std::string_view term,
          Ref<UiTextField>& field, void (UITestGameData::*setter)()) {
    // Into puts the new text field into the layout's own reference, which is what the setter reads
    // on a tap. Field and setter must therefore belong together. The name "Gold" gives a field
    // called "EdtGold" and a button called "BtnSetGold".
    return Row({.gap = 8}, Term(Text(text), term).AlignLeft().Width(220),
               TextField(fmt::format("Edt{}", name), "0", 10, UiTextField::Content::Integer).Grow().Into(field),
               Term(SmallButton(fmt::format("BtnSet{}", name), "Set", Tone::Confirm), "data_set").OnTap(layout, setter))
        .FillWidth();
}

using L = UITestGameData;

// One row as data. The field and the setter are pointers to members, not to a particular layout,
// so the tables can be constants built at compile time; Edits applies them to the layout at hand.
struct EditRow {
    std::string_view name, text, term;
    Ref<UiTextField> L::* field;
    void (L::*setter)();
};

// The rows appear in this order. All fields share one type and all setters another, so a row that
// pairs a field with the wrong setter still compiles; check both when adding one. Names do not
// always line up: "AdSEquipmentOffer" goes with SetAdClaimSEquipment. Each setter goes through
// Store except SetBestChapter, which writes through UserData.
constexpr EditRow kCurrencies[] = {
    {"Gold", "Gold", "data_gold", &L::m_EdtGold, &L::SetGold},
    {"Ruby", "Rubies", "data_ruby", &L::m_EdtRuby, &L::SetRuby},
    {"Stamina", "Stamina", "data_stamina", &L::m_EdtStamina, &L::SetStamina},
    {"EventToken", "Season tokens", "data_event_token", &L::m_EdtEventToken, &L::SetEventToken},
    {"EXP", "Experience", "data_exp", &L::m_EdtEXP, &L::SetEXP},
    {"Level", "Level", "data_level", &L::m_EdtLevel, &L::SetLevel},
    {"BestChapter", "Best world", "data_best_world", &L::m_EdtBestChapter, &L::SetBestChapter},
    {"HeroMaterial", "Hero material", "data_hero_material", &L::m_EdtHeroMaterial, &L::SetHeroMaterial},
    {"Rune", "Runes", "data_rune", &L::m_EdtRune, &L::SetRune},
    {"GoldKey", "Gold keys", "data_gold_key", &L::m_EdtGoldKey, &L::SetKey_Gold},
    {"SilverKey", "Silver keys", "data_silver_key", &L::m_EdtSilverKey, &L::SetKey_Silver},
    {"ReviveTicket", "Revive tickets", "data_revive_ticket", &L::m_EdtReviveTicket, &L::SetReviveTicket},
    {"SelectItemChestS", "S chest picks", "data_chest_select_s", &L::m_EdtSelectItemChestS, &L::SetChestSelectS},
    {"SelectItemChestEpic", "Epic chest picks", "data_chest_select_epic", &L::m_EdtSelectItemChestEpic,
     &L::SetChestSelectEpic},
    {"AdWatchedToday", "Ads today", "data_ad_watched_today", &L::m_EdtAdWatchedToday, &L::SetAdWatchedToday},
    {"AdSEquipmentOffer", "S gear ads", "data_ad_s_equipment", &L::m_EdtAdSEquipmentOffer, &L::SetAdClaimSEquipment},
};

// Kept apart from the currencies because every setter here also has the segment worked out again.
// A setter added to this table should pass true to Store as well, or the segment label in the same
// card would keep its old value.
constexpr EditRow kSegmentFigures[] = {
    {"LoginDayCount", "Login days", "data_login_day_count", &L::m_EdtLoginDayCount, &L::SetLoginDayCount},
    {"AdCount", "Ads watched", "data_ad_count", &L::m_EdtAdCount, &L::SetAdCount},
    {"IAPCount", "Purchases", "data_iap_count", &L::m_EdtIAPCount, &L::SetIAPCount},
    {"IAPValue", "Money spent", "data_iap_value", &L::m_EdtIAPValue, &L::SetIAPValue},
    {"SessionCount", "Sessions", "data_session_count", &L::m_EdtSessionCount, &L::SetSessionCount},
    {"SeriLose", "Losses in a row", "data_seri_lose", &L::m_EdtSeriLose, &L::SetSeriLose},
    {"SeriWin", "Wins in a row", "data_seri_win", &L::m_EdtSeriWin, &L::SetSeriWin},
    {"WinAfterPurchase", "Wins after a purchase", "data_win_after_purchase", &L::m_EdtWinAfterPurchase,
     &L::SetWinAfterPurchase},
    {"WinAfterPurchase10", "Wins after 10 spent", "data_win_after_purchase_10", &L::m_EdtWinAfterPurchase10,
     &L::SetWinAfterPurchase10},
};

Views Edits(UITestGameData& layout, std::span<const EditRow> rows) {
    Views views;
    for (const EditRow& row : rows)
        views.push_back(Edit(layout, row.name, row.text, row.term, layout.*row.field, row.setter));
    return views;
}

// The index must name the same hero as the field passed beside it, as ShardField looks fields up
// by that order. Index 2 is "Ninja", so it goes with m_EdtNinjaShard and gives "EdtShardNinja" and
// "BtnShardNinja". Valid indices are 0 to 7.
View Shard(UITestGameData& layout, int index, Ref<UiTextField>& field) {
    const std::string hero = UITestGameData::kShardHeroes[index];
    // Unlike the setters in the tables, GetHeroShard takes an argument, so the button needs a
    // lambda. It copies the hero's name, as the local string is gone once this function returns,
    // and refers to the layout, which must outlive the button.
    return Row({.gap = 8}, Text(hero).AlignLeft().Width(220),
               TextField("EdtShard" + hero, "0", 10, UiTextField::Content::Integer).Grow().Into(field),
               Term(SmallButton("BtnShard" + hero, "Add", Tone::Reward), "data_add")
                   .OnTap(layout, [&layout, hero] { layout.GetHeroShard(hero); }))
        .FillWidth();
}

// Only makes the switch and fills its reference. The reaction to a change is attached in
// UITestGameData::OnCreate, which skips switches that are unset, so the references have to be
// filled before it runs.
View Tier(std::string_view name, std::string_view text, std::string_view term, Ref<UiToggle>& field) {
    return Column({.gap = 4}, Term(Caption(text), term), Toggle(name).Into(field));
}

// Builds the four cards and fills the layout's references, but puts no figures in them; those come
// from UpdateUI when the layout is shown. The random shards have no hero code to look up, so they
// use Edit with a plain setter instead of Shard. The configuration field is not limited to
// integers, since it holds a name.
void BuildUITestGameData(UITestGameData& layout) {
    Compose(
        layout,
        Column({.gap = 8},
               Card(CardHeader("Currencies").Localized("data_currencies", LanguageCategory::Debug),
                    Edits(layout, kCurrencies)),
               Card(CardHeader("Hero shards").Localized("data_shards", LanguageCategory::Debug),
                    Shard(layout, 0, layout.m_EdtKnightShard), Shard(layout, 1, layout.m_EdtPirateKingShard),
                    Shard(layout, 2, layout.m_EdtNinjaShard), Shard(layout, 3, layout.m_EdtWitchShard),
                    Shard(layout, 4, layout.m_EdtDraculaShard), Shard(layout, 5, layout.m_EdtSantaShard),
                    Shard(layout, 6, layout.m_EdtSnowyShard), Shard(layout, 7, layout.m_EdtFortuneShard),
                    Edit(layout, "RandomShard", "Random", "data_random_shard", layout.m_EdtRandomShard,
                         &L::GetRandomHeroShard)),
               Card(CardHeader("Segment").Localized("data_segment", LanguageCategory::Debug),
                    Text().Named("LbUserSegment").Into(layout.m_LbUserSegment),
                    Row({.gap = 12},
                        Tier("ToggleTierNonSpender", "None", "data_tier_non_spender", layout.m_ToggleTier_NonSpender),
                        Tier("ToggleTierMinnow", "Minnow", "data_tier_minnow", layout.m_ToggerTier_Minnow),
                        Tier("ToggleTierDolphin", "Dolphin", "data_tier_dolphin", layout.m_ToggerTier_Dolphin),
                        Tier("ToggleTierWhale", "Whale", "data_tier_whale", layout.m_ToggerTier_Whale)),
                    Edits(layout, kSegmentFigures)),
               Card(CardHeader("Configuration set").Localized("data_config_set", LanguageCategory::Debug),
                    Row({.gap = 8}, TextField("EdtConfigTest").Grow().Into(layout.m_EdtConfigTest),
                        Term(SmallButton("BtnSetConfigTest", "Sign out and use", Tone::Danger), "data_use_config_set")
                            .OnTap(layout, &L::SetConfigTest))
                        .FillWidth()))
            .FillWidth());
}
// The builder is local to this file and is reached only through this registration under the
// layout's template path.
GV_TEMPLATE(TestLayoutTemplates::kGameData, BuildUITestGameData);

}  // namespace
