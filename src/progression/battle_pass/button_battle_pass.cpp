#include "progression/battle_pass/button_battle_pass.h"

#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/text/language_utils.h"
#include "progression/battle_pass/bp_point.h"

using namespace kit;

void ButtonBattlePass::Decorate(Node& button) {
    ButtonBattlePass& self = button.GetOrAdd<ButtonBattlePass>();
    BPPoint& point = button.GetOrAdd<BPPoint>();
    self.bpPoint = point;
    Stack(Tinted(shapes::kCircle, palette::kGold).Size(38), Text("1").FontSize(font::kLeast).Into(point.txtLevel))
        .Named("BPLevel")
        .At(Anchor::TopLeft, {-6, 9})
        .Build(button);
    // The points as a bar across the picture's foot; the button has no room for their figures, the popup shows them.
    Bar(Tone::Reward, 0)
        .Named("BPPoints")
        .Size(70, 12)
        .At(Anchor::Bottom, {0, 36})
        .Into(point.imgProgress)
        .Build(button);
    // The season's name lies across the picture, above the bar: the level's disc and the red dot keep the corners.
    Text("")
        .FontSize(font::kLeast)
        .Outlined()
        .Named("SeasonName")
        .At(Anchor::Bottom, {0, 46})
        .Into(self.seasonName)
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

void ButtonBattlePass::UpdateValue() {
    // The home may come up before a player is loaded.
    if (!DBHelper::GetGameData()) return;
    if (bpPoint) bpPoint->UpdateBPPoint();
    if (seasonName)
        seasonName->SetText(fmt::format(
            "{0} {1}", LanguageUtils::GetLocalizeString("bp_season", "Season", LanguageCategory::BattlePass),
            DBHelper::Progress().bp_season));
}
