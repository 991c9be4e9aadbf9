/*
 * Turns a season's table row into a model with parsed dates, game list and offer list. The
 * constructor reads the dates and then, if the row has one, its nested data through ReadData.
 * Normalize is a separate step, so until it is called the list of mini games may be empty.
 */
#include "data/season_event/season_event_config_model.h"

#include "data/shop/shop_item.h"
#include "data/timed_events/id_list.h"
#include "engine/core/log.h"
#include "foundation/util/string_utils.h"

namespace {

// The fallbacks lie at the far ends of time: an unreadable start becomes the latest date, so now
// is before it, and an unreadable end the earliest, so now is past it.
DateTime ReadDate(const DBSeasonEventConfig& row, const std::string& text, DateTime fallback) {
    const std::optional<DateTime> date = DateTime::TryParse(text);
    if (!date) Log::Warning("Season event {}: \"{}\" is not a date", row.event_code, text);
    return date.value_or(fallback);
}

}  // namespace

// The show and hide dates fall back on the start and end dates without a warning. Members are
// initialised in the order of their declaration, so _StartDate and _EndDate must stay declared
// before _ShowDate and _HideDate.
SeasonEventConfigModel::SeasonEventConfigModel(const DBSeasonEventConfig& row)
    : _EventCode(row.event_code),
      _EventActivity(row.event_activity),
      _EventName(row.event_name),
      _StartDate(ReadDate(row, row.start_date, DateTime::MaxValue())),
      _EndDate(ReadDate(row, row.end_date, DateTime::MinValue())),
      _ShowDate(DateTime::TryParse(row.show_date).value_or(_StartDate)),
      _HideDate(DateTime::TryParse(row.hide_date).value_or(_EndDate)) {
    if (row.data) ReadData(*row.data);
}

void SeasonEventConfigModel::ReadData(const SeasonEventConfigData& data) {
    _TokenIc = data.token_ic;
    _TokenImg = data.token_img;
    _X2TokenIc = data.x2_token_ic;
    _LotteryTicketIc = data.lottery_ticket_ic;
    _HomeIc = data.home_ic;
    _CoinImg = data.coin_img;
    _CenterBarImg = data.center_bar_img;
    _OfferHeaderImg = data.offer_header_img;
    _TopBgImg = data.top_bg_img;
    _BotBgImg = data.bot_bg_img;
    _PopupBGImg = data.popup_bg;
    _SpinBG = data.spin_bg;

    _BattleMap = data.battle_map;
    _BattleMode = data.battle_mode;
    _PerkSkin = data.perk_skin;
    _EnemySkin = data.enemy_skin;
    battle_defend_config = data.battle_defend_config;

    // A name that is not a SeasonEventMiniGame is skipped without a message, so a list made only
    // of such names ends up empty and Normalize gives it the wheel.
    for (const std::string& name : StringUtils::Split(data.mini_games, ',')) {
        if (const auto game = ParseEnum<SeasonEventMiniGame>(name)) m_ListMiniGames.push_back(*game);
    }
    if (!data.list_special_offers.empty()) m_ListSpecialOffers = StringUtils::Split(data.list_special_offers, ',');
}

void SeasonEventConfigModel::Normalize() {
    if (m_ListMiniGames.empty()) m_ListMiniGames = {SeasonEventMiniGame::LuckyWheel};
}

bool SeasonEventConfigModel::HasMiniGame(SeasonEventMiniGame game) const {
    return IdList::Has(m_ListMiniGames, game);
}

// Offers are matched by name_code, and a season that lists none has no special offer.
bool SeasonEventConfigModel::HasSpecialOffer(const DBShopItem& offer) const {
    return IdList::Has(m_ListSpecialOffers, offer.name_code);
}

std::string SeasonEventConfigModel::ToString() const {
    return fmt::format("{} {} {}", _EventCode, _StartDate.ToString(), _EndDate.ToString());
}
