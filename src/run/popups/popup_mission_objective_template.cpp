// The goal of the level: its icon over a ribbon with the goal, and a warning when a defended target bleeds while the
// hero stands still. A tap, Enter or Space starts the level at once.

#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "run/popups/popup_mission_objective.h"

using namespace kit;

namespace {

View GoalIcon(std::string_view name, std::string_view icon, Color glow, Ref<Node>& field) {
    return Stack(Tinted(shapes::kGlow, glow).Size(220), Icon(icon, 140).Bob()).Named(name).Size(220).Into(field);
}

void BuildPopupMissionObjective(PopupMissionObjective& popup) {
    kit::Popup(popup,
               {.order = static_cast<int>(PopupOrder::TransparentInfo),
                .onTapOutside = Bind(&popup, [&popup] { popup.Hide(); })},
               Stack(GoalIcon("Standard", icons::kSword, palette::kGold, popup.m_StandardIcon),
                     GoalIcon("Defense", icons::kShield, Color::Hex(0x3f7fe0), popup.m_DefenseIcon),
                     GoalIcon("Endless", icons::kTrophy, Color::Hex(0xee4d5f), popup.m_EndlessIcon)),
               Ribbon("", Tone::Reward).Named("Goal").FontSize(font::kTitle).Into(popup.m_Text),
               Tag("Standing still drains the target!", Tone::Danger)
                   .Localized("mission_defense_idle", LanguageCategory::Ingame)
                   .Named("DefenseHPLoss")
                   .Into(popup.m_DefenseHPLoss),
               Caption("Tap to begin")
                   .Localized("tap_to_begin", LanguageCategory::Ingame)
                   .Pulse()
                   .OnTap(popup, &PopupMissionObjective::Hide)
                   .With<Utils::EnterButton>());
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(PopupMissionObjective::kTemplate, BuildPopupMissionObjective);
