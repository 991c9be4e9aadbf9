// A tester's save, set in one line where playing there would take an hour: how far the player has come and which
// heroes they own. The rules are not touched; the next screen reads the save as it would any other.

#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "playtest/command.h"

namespace {

// progress best_world N | progress level N | progress exp N | progress ruby N | progress hero NAME [LEVEL] | progress
// tester
void SetProgress(Stage&, Arguments& arguments) {
    const std::string what = arguments.Word();
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) Fail("there is no player yet");
    if (what == "best_world") {
        UserData::SetBestWorld(static_cast<int>(arguments.Number()));
    } else if (what == "level") {
        game->level = static_cast<int>(arguments.Number());
    } else if (what == "exp") {
        game->exp = static_cast<int64_t>(arguments.Number());
    } else if (what == "ruby") {
        game->ruby = static_cast<int>(arguments.Number());
    } else if (what == "hero") {
        const std::string name = arguments.Word();
        const int level = static_cast<int>(arguments.NumberOr(1));
        if (!DBHelper::GetHeroConfigByNameCode(name)) Fail("no hero {}", name);
        Shared<DBPlayerHero> hero = DBHelper::GetDBPlayerHeroByNameCode(name);
        if (!hero) {
            hero = MakeShared<DBPlayerHero>();
            hero->uid = name + "-tester";
            hero->hero_name_code = name;
            hero->evolve = 1;
        }
        hero->level = level;
        DBHelper::SavePlayerHero(hero);
    } else if (what == "tester") {
        // As the build's tester code makes the player one.
        game->data->is_tester = 1;
    } else {
        Fail("progress knows best_world, level, exp, ruby, hero and tester, not {}", what);
    }
    DBHelper::SaveGameData(game, true);
}

const CommandRegistrar kCommands[] = {
    {"progress", SetProgress},
};

}  // namespace
