#include "progression/battle_pass/button_battle_pass.h"

#include "data/battle_pass/battle_pass_utils.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/scene_utils.h"
#include "progression/battle_pass/bp_point.h"

using namespace kit;

namespace {

// The button's parts overlap a little, as a caption tucks under its picture; the name keeps clear of the caption.
constexpr float kNameDrop = 10;

}  // namespace

void ButtonBattlePass::Decorate(Node& button) {
    ButtonBattlePass& self = button.GetOrAdd<ButtonBattlePass>();
    BPPoint& point = button.GetOrAdd<BPPoint>();
    self.bpPoint = point;
    // The level's disc on the picture's corner and the points as a bar across its foot, pinned to the picture so that
    // they follow it as it shrinks; the button has no room for the points' figures, the popup shows them.
    Node& picture = button.FindChild("Icon") ? *button.FindChild("Icon") : button;
    Stack(Tinted(shapes::kCircle, palette::kGold).Size(38), Text("1").FontSize(font::kLeast).Into(point.txtLevel))
        .Named("BPLevel")
        .At(Anchor::TopLeft, {-12, -10})
        .Build(picture);
    Bar(Tone::Reward, 0)
        .Named("BPPoints")
        .Size(70, 12)
        .At(Anchor::Bottom, {0, 2})
        .Into(point.imgProgress)
        .Build(picture);
    // The season's name under the caption, clear of the disc, the bar and the red dot.
    Column({.gap = 0, .padding = {0, kNameDrop, 0, 0}},
           Text("").FontSize(font::kLeast).Outlined().Wrapped().Named("SeasonName").Into(self.seasonName))
        .Build(button);
    self.UpdateValue();
}

void ButtonBattlePass::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::UPDATE_BP_TOKEN, &ButtonBattlePass::UpdateValue);
    MessageBus::AddReceiver(this, GameConstants::GameEvent::BP_UPDATE_NOTI, &ButtonBattlePass::UpdateValue);
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE, &ButtonBattlePass::UpdateValue);
    UpdateValue();
}

void ButtonBattlePass::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::UPDATE_BP_TOKEN);
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::BP_UPDATE_NOTI);
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
}

bool ButtonBattlePass::HasNoti() {
    if (!DBHelper::GetGameData()) return false;
    const int stored = DBHelper::Progress().bp_season;
    return BattlePassUtils::HasPendingReward(stored) && BattlePassUtils::IsSeasonRunning(stored);
}

bool ButtonBattlePass::UpdateNoti() {
    const bool lit = HasNoti();
    MyUtils::ShowNoticeOnObject(GetNode(), lit);
    UpdateValue();
    return lit;
}

void ButtonBattlePass::UpdateValue() {
    // The home may come up before a player is loaded.
    if (!DBHelper::GetGameData()) return;
    if (bpPoint) bpPoint->UpdateBPPoint();
    if (seasonName)
        seasonName->SetText(fmt::format(
            "{0} {1}", LanguageUtils::GetLocalizeString("bp_season", "Season", LanguageCategory::BattlePass),
            DBHelper::Progress().bp_season));
}
