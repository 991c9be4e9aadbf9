// One icon for each hero status: the status's sign on a dark badge, ringed by the time it has left.
//
//     StatusAlignment_<status>   CharacterAlignmentIcon
//       Canvas                   badge, sign and ring, a hundred canvas units to the world unit
#include <array>

#include "combat/hero/character_alignment_icon.h"
#include "engine/reflect/enum.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_world_canvas.h"
#include "foundation/kit/kit.h"

using namespace kit;

namespace {

constexpr float kCanvasScale = 0.01f;
constexpr float kBadgeSize = 40;
constexpr float kSignSize = 28;

struct StatusIcon {
    AlignmentStatus status;
    // Handcuffs and chills wait for a switched-out hero; the rest wear off meanwhile.
    bool runWhenNotActive;
    // Burning and chills belong to the effects that a switch takes off.
    bool deactivateOnRejoin;
};

constexpr std::array kIcons{
    StatusIcon{AlignmentStatus::LockWeapon, false, false},
    StatusIcon{AlignmentStatus::LockMovement, true, false},
    StatusIcon{AlignmentStatus::ReverseMovement, true, false},
    StatusIcon{AlignmentStatus::ScarecrowTrapPoison, true, false},
    StatusIcon{AlignmentStatus::IceSlow, false, true},
    StatusIcon{AlignmentStatus::Burn, false, true},
};

void BuildStatusIcon(CharacterAlignmentIcon& icon, const StatusIcon& row) {
    icon.m_BuffType = row.status;
    icon.m_RunWhenNotActive = row.runWhenNotActive;
    icon.m_DeactivateOnRejoin = row.deactivateOnRejoin;
    Node& canvas = icon.GetNode().AddChild("Canvas");
    canvas.SetLocalScale(kCanvasScale);
    Stack(Icon("Fx/Hero/Status/Badge", kBadgeSize).Named("Badge"),
          Icon(fmt::format("Fx/Hero/Status/{}", row.status), kSignSize).Named("Sign"),
          Icon("Fx/Hero/Status/Ring", kBadgeSize).Named("Progress").Into(icon.m_ProgressImage))
        .With<UiWorldCanvas>()
        .ApplyTo(canvas);
    icon.m_ProgressImage->SetFill(UiImage::Fill::Clockwise);
}

void RegisterStatusIcons() {
    for (const StatusIcon& row : kIcons) {
        Templates::Register(fmt::format("Prefabs/Gameplay/StatusAlignmentIcon/StatusAlignment_{}", row.status),
                            [row](Node& root) { BuildStatusIcon(root.Add<CharacterAlignmentIcon>(), row); });
    }
}
GV_TEMPLATES(RegisterStatusIcons);

}  // namespace
