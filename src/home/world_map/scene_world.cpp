/*
 * Runs the world map: three tabs for story worlds, endless and towers, and the way from a chosen
 * world into play. Choosing a tab shows its panel and fills it; the story list is left to its
 * adapter, while the other two are rebuilt from the tables each time. A tap on a world's entry
 * comes back to OnStartWorld, which checks the lock again and branches by type. Normally a choice
 * is saved where needed and the player returns home; with TEST_WORLD set the run opens straight
 * from here. Each late update fits the strip to the screen and fades the names at its sides.
 */
#include "home/world_map/scene_world.h"

#include "data/catalogue/worlds/rooms.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"
#include "foundation/loaders/images.h"
#include "foundation/popups/toast.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/tabs/button_tab_holder.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/world_scale.h"
#include "foundation/util/colors.h"
#include "foundation/util/string_utils.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "home/world_map/item_world_act.h"
#include "home/world_map/world_act_list_adapter.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kToastSeconds = 1;
constexpr int kEndlessWorld = 1000;

void ToastOf(std::string_view term, std::string_view fallback, float seconds = kToastSeconds) {
    Toast::getInstance().showToast(LanguageUtils::GetLocalizeString(term, fallback, LanguageCategory::Default),
                                   seconds);
}

void GoHome() {
    SceneHome::Open(SceneConfig::SCENE_WORLD, "");
}

}  // namespace

void SceneWorld::Open() {
    SceneConfig::LoadScene(SceneConfig::SCENE_WORLD, true);
}

void SceneWorld::OnStart() {
    MyScene::OnStart();
    UIHeader& header = UIHeader::getInstance();
    header.ShowTitle(HeaderTitleModel("world_map", Bind(this, &SceneWorld::OnClickBack)));
    header.Hide();
    if (m_TabHolder) {
        // Bound before the first tab is chosen, so that this choice already reaches ClickTab.
        // Without a tab holder the first panel is opened directly.
        m_TabHolder->OnTabSelected = Bind(this, &SceneWorld::ClickTab);
        m_TabHolder->OnClickTab(0);
    } else {
        ClickTab(0);
    }
    SpanWorldsToScreenEdges();
}

void SceneWorld::SpanWorldsToScreenEdges() {
    // Measures the panel's parent, so there is nothing to do without one.
    if (!m_StoryPanel || !m_StoryPanel->Parent()) return;
    // The page's column stops growing on a tablet; the worlds' strip runs past it to the edges of the screen, so
    // that the neighbouring worlds peek in from the sides as they do on a phone.
    const float screen = UiRect::Of(GetNode()).Width();
    const float column = UiRect::Of(*m_StoryPanel->Parent()).Width();
    UiRect& strip = UiRect::Of(*m_StoryPanel);
    // The width is what the screen has beyond the column: 1600 against 1080 gives 520, and a
    // screen no wider than the column gives 0. The height is carried over unchanged.
    const Vec2 widening{std::max(0.0f, screen - column), strip.SizeDelta().y};
    // This runs on every late update, so the size is set only when it differs.
    if (strip.SizeDelta() != widening) strip.SetSize(widening);
}

void SceneWorld::OnClickBack() {
    SceneHome::Open("world", "");
}

void SceneWorld::ClickTab(int tab) {
    if (m_StoryPanel) m_StoryPanel->SetActive(tab == 0);
    if (m_EndlessPanel) m_EndlessPanel->SetActive(tab == 1);
    if (m_TowerPanel) m_TowerPanel->SetActive(tab == 2);
    // Hidden before the loading below, because LoadEndless and LoadTower switch it on again when
    // their list is empty.
    if (m_EmptyNote) m_EmptyNote->SetActive(false);
    if (tab == 0) LoadWorlds();
    if (tab == 1) LoadEndless();
    if (tab == 2) LoadTower();
}

// Only hands the adapter its settings; no cells are made here.
void SceneWorld::LoadWorlds() {
    if (!worldActListAdapter) return;
    worldActListAdapter->TEST_WORLD = TEST_WORLD;
    worldActListAdapter->m_OnStartWorld = Bind(this, &SceneWorld::OnStartWorld);
}

void SceneWorld::ShowWorldInfo(int world, bool show) {
    m_CurrentWorldSelect = world;
    // At most the cell of the given world opens its info; the others close theirs, and with show
    // false all of them do.
    for (const Ref<ItemWorldAct>& cell : m_Cells)
        if (cell) cell->ShowInfo(show && cell->Index() == world);
}

// A neighbouring world's name shows only while all of it is on the screen: on a wide screen the neighbours peek in
// from the sides, and half a name reads as a fault. It fades rather than blinks as a slide takes it past the edge.
void SceneWorld::FadeNamesAtTheEdges() {
    constexpr float kFadePerSecond = 6;
    if (!worldActListAdapter) return;
    // Half a pixel wider on every side, so that a name exactly at the edge is not lost to
    // rounding.
    const Rect screen{{-0.5f, -0.5f}, Screen::Size() + Vec2{0.5f, 0.5f}};
    for (const Ref<ItemWorldAct>& cell : worldActListAdapter->VisibleCells()) {
        if (!cell->txtName || !cell->txtName->IsActive()) continue;
        UiLabel& name = *cell->txtName;
        const Rect box = Ui::ScreenRect(name.GetNode());
        // With both opposite corners inside the screen, the whole box is.
        const float wanted = screen.Contains(box.min) && screen.Contains(box.max) ? 1.0f : 0.0f;
        // A full fade takes a sixth of a second: at 60 frames a second the step is 0.1, so ten
        // frames.
        const float step = kFadePerSecond * Time::RealDelta();
        // Moves the alpha towards the wanted value by one step at most and never past it. From
        // 0.35 towards 1 with a step of 0.1 it becomes 0.45; from 0.05 towards 0 it lands on 0.
        name.SetAlpha(std::clamp(wanted, name.Alpha() - step, name.Alpha() + step));
    }
}

void SceneWorld::LateUpdate() {
    // Goes first, so that the names are measured against the strip's new width.
    SpanWorldsToScreenEdges();
    FadeNamesAtTheEdges();
}

void SceneWorld::OnStartWorld(const DBWorldConfig& world) {
    if (world.type == "story") {
        // Checked before the test switch, so TEST_WORLD opens locked worlds but none beyond the
        // highest available. With 10 available, world 11 always gets the coming-soon notice.
        if (world.index > GameUtils::GetMaxWorldAvail()) return Toast::ShowComingSoon();
        if (DBHelper::CanPlayWorld(world.index) || TEST_WORLD) return DoStart(world);
        return ToastOf("world_not_unlock", "World is not unlocked!");
    }
    if (world.type == "endless") {
        if (DBHelper::CanPlayEndless() || TEST_WORLD) return DoStartEndless(world);
        return ToastOf("endless_not_unlock", "Finish all World to unlock Endless!");
    }
    // The two event types have no message of their own: a closed event, like an unknown type, ends
    // here without any response.
    if (world.type == "event_endless" && (DBHelper::CanPlayEventEndless() || TEST_WORLD))
        return DoStartEventEndless(world);
    if (world.type == "event_story" && (DBHelper::CanPlayEventStory() || TEST_WORLD)) return DoStartEventStory(world);
}

void SceneWorld::DoStart(const DBWorldConfig& world) {
    // Saved on both ways out, the return home and the test run.
    UserData::SaveCurWorldID(world.index, true);
    if (!TEST_WORLD) return GoHome();
    // Without player data the play is not counted, but the run still opens.
    if (const Shared<DBGameData> game = DBHelper::GetGameData()) {
        ++game->data->play_story_mode_count;
        DBHelper::SaveGameData(game);
    }
    SceneStoryMode::Open(false);
}

namespace {

// The test way into a mode other than story. The run's mode, type and world are all set before the
// scene opens, so that it does not start on values left from an earlier run.
void StartFromMap(GameMode mode, const DBWorldConfig& world) {
    GameDataManager& run = GameDataManager::getInstance();
    run.m_GameMode = mode;
    run.m_GameplayType = PlayType::Standard;
    run.m_CurWorld = world.index;
    UserData::SaveCurWorldID(world.index);
    SceneStoryMode::Open(false);
}

}  // namespace

void SceneWorld::DoStartEndless(const DBWorldConfig& world) {
    // The current world becomes the best story world, not the endless one. In a test run
    // StartFromMap then saves the endless world's own number over it.
    UserData::SaveCurWorldID(UserData::GetBestWorld(), true);
    if (TEST_WORLD) return StartFromMap(GameMode::Endless, world);
    UserData::SaveStoryID(kEndlessWorld);
    GoHome();
}

// Outside a test run nothing is saved here, unlike for story and endless; the same goes for the
// event story below.
void SceneWorld::DoStartEventEndless(const DBWorldConfig& world) {
    if (TEST_WORLD) return StartFromMap(GameMode::EndlessEvent, world);
    GoHome();
}

void SceneWorld::DoStartEventStory(const DBWorldConfig& world) {
    if (TEST_WORLD) return StartFromMap(GameMode::EventStory, world);
    GoHome();
}

// The endless card comes first, once the mode is open; it shows itself when the backend has named a season.
void SceneWorld::LoadEndless() {
    if (!m_EndlessHolder) return;
    // The tab can be chosen again and again, and without this each visit would add the same cards
    // once more.
    m_EndlessHolder->DestroyChildren();
    for (const Shared<DBWorldConfig>& world : DBHelper::GetListWorldEndless()) {
        const Ref<ItemWorldAct> card = AddWorldCell(*m_EndlessHolder, world);
        // Comes before ShowLock, which greys the picture that this call puts in place.
        card->SetWorld(world);
        card->ShowLock(!DBHelper::CanPlayWorld(world->index) && !TEST_WORLD);
        card->enterWorldAction = Bind(this, &SceneWorld::OnStartWorld);
    }
    // Counts the cards in the holder after the loop, so the note appears exactly when the tab
    // would be blank.
    if (m_EmptyNote) m_EmptyNote->SetActive(m_EndlessHolder->ChildCount() == 0);
}

void SceneWorld::LoadTower() {
    if (!m_TowerHolder) return;
    m_TowerHolder->DestroyChildren();
    // Rebuilt on every visit, like the endless tab.
    for (const Shared<DBTower>& tower : DBHelper::GetListTower()) AddTowerCard(*m_TowerHolder)->SetTower(*tower);
    if (m_EmptyNote) m_EmptyNote->SetActive(m_TowerHolder->ChildCount() == 0);
}

// Each part of the card is optional and skipped when absent. The floor text has a placeholder for
// the number: a tower of 5 floors reads "5 floors with 20 rooms" in the fallback text.
void ItemTower::SetTower(const DBTower& tower) {
    if (txtName) txtName->SetText(LanguageUtils::GetLocalizeShort(tower.name_code));
    if (txtFloor)
        txtFloor->SetText(StringUtils::Format(
            LanguageUtils::GetLocalizeString("tower_floors", "{0} floors with 20 rooms", LanguageCategory::Default),
            tower.floor));
    // The element comes from the tower's data record, so a tower without one keeps the image
    // already there.
    if (imgElement && tower.data) imgElement->SetSprite(GameUtils::LoadElementImg(tower.data->enemy_v));
    if (imgKey) imgKey->SetSprite(GameUtils::LoadKeyIcon(tower.price_unit));
    // Towers cannot be entered, so the player holds none of their keys.
    if (txtKey) txtKey->SetText(MyUtils::FormatPriceColor(0, false) + "/" + std::to_string(tower.price));
    // A tower without its own picture keeps the card's placeholder.
    if (const Sprite picture = GameUtils::LoadImage(tower.name_code, "Images/Tower/" + tower.name_code);
        imgTower && picture)
        imgTower->SetSprite(picture);
}

// Entry is refused whatever the tower, with a toast that stays a little longer than the default
// second.
void ItemTower::Click() {
    ToastOf("not_enough_keys", "Not enough keys", 1.5f);
}

namespace WorldUtils {

// The bar is one below the number of rooms: with 20 rooms a progress of 19 is enough.
// LevelCompleteInfo falls back on the same number as its last goal, so the two should change
// together.
bool HasWorldComplete(int world) {
    const int rooms = static_cast<int>(DBHelper::GetListRoomForWorld(world).size());
    return UserData::GetWorldLevelComplete(world) >= rooms - 1;
}

}  // namespace WorldUtils
