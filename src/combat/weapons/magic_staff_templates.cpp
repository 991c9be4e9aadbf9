// The staffs' blasts: the magic staff's violet star and the staff of doom's crimson one, both round shots that burst.

#include "combat/weapons/magic_staff_blast.h"
#include "combat/weapons/magic_staff_skill.h"
#include "combat/weapons/shot_look.h"
#include "engine/scene/template.h"

namespace {

template <class Blast>
void BuildBlast(Node& root, std::string_view picture, Color glow) {
    Blast& blast = root.Add<Blast>();
    BuildOrbShot(blast, picture, 0.45f, glow);
    blast.m_BurstRadius = blast.m_AOERange;
    blast.m_Range = 10;
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(MagicStaffSkill::kBlastPath, [](Node& root) {
        BuildBlast<MagicStaffBlast>(root, "Weapons/MagicStaffBlast", Color::Hex(0xb07cff));
    });
    Templates::Register(StaffOfDoomSkill::kBlastPath, [](Node& root) {
        BuildBlast<StaffOfDoomBlast>(root, "Weapons/StaffOfDoomBlast", Color::Hex(0xff5a4e));
    });
});
