/*
 * Drives two popups about growing stronger: one compares an item's main stat across its last
 * level, the other flashes a power value and its change. The first is a singleton that fills its
 * labels from the stored item and then replays the show animations found among its children. The
 * second is spawned from a pool for each use, and `Show` arranges for `HideMe` to return it. Since
 * its nodes are reused, `Show` sets the visible state again instead of relying on the template's.
 */
#include "loadout/equipment/popup_upgrade_result.h"

#include "engine/animation/rig.h"
#include "engine/scene/pool.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/loading/logo_anim.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/anim_show_ui.h"
#include "foundation/widgets/value_round.h"
#include "loadout/equipment/main_stat_name.h"
#include "loadout/widgets/simple_anim.h"
#include "rewards/slots/basic_slot_item.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr float kTapDelay = 0.15f, kGrowSeconds = 0.2f, kGrowFrom = 2.5f, kShowSeconds = 1;

std::string UpTo3Decimals(double value) {
    return LocaleFormat::UpTo(value, 3);
}

// The scale the node has on entry is the one it ends on: at scale 1 it jumps to 2.5 and settles
// back to 1 over 0.2 seconds.
void GrowIn(Node& node) {
    const Vec2 scale = node.LocalScale();
    node.SetLocalScale(scale * kGrowFrom);
    Tweens::Scale(node, scale, kGrowSeconds);
}

}  // namespace

void PopupUpgradeEquipmentResult::Show(Shared<EquipmentModel> item) {
    // Stored first, because `UpdateUI` reads the item from this field.
    m_DataResult = std::move(item);
    SingletonPopup::Show();
    UpdateUI();
    if (m_LbTapToContinue) {
        m_LbTapToContinue->SetActive(false);
        // The hint comes back 0.15 seconds after opening; the label is checked again because the
        // call runs later.
        CallFuncDelay::CallFunc(kTapDelay, true, Bind(this, [this] {
                                    if (m_LbTapToContinue) m_LbTapToContinue->SetActive(true);
                                }));
    }
    // The children are searched on the first showing, inactive ones included, and the list is
    // reused after that. An animation added to the popup later isn't picked up.
    if (!std::exchange(m_Collected, true)) m_ListAnim = GetNode().GetAllInChildren<AnimShowUI>(Inactive::Include);
    StartAnim();
}

// The main stat before the level and after it.
void PopupUpgradeEquipmentResult::UpdateUI() {
    if (!m_DataResult) return;
    if (m_ItemResult) m_ItemResult->SetEquipmentModel(m_DataResult, true);
    const float now = m_DataResult->CalcMainStat();
    // The level is lowered on a clone, so the player's item keeps its own.
    Shared<EquipmentModel> before = m_DataResult->Clone();
    // An item at level 5 is compared with level 4. At level 1 the clone stays at 1, both values
    // match and the change label is hidden below.
    before->m_Level = std::max(1, before->m_Level - 1);
    const float old = before->CalcMainStat();
    if (m_LbDesc) m_LbDesc->SetText(MainStatName(m_DataResult->main_stat));
    if (m_LbStat) m_LbStat->SetText(UpTo3Decimals(old));
    if (m_LbStatChange) {
        m_LbStatChange->SetText(UpTo3Decimals(now));
        m_LbStatChange->SetActive(now > old);
    }
}

void PopupUpgradeEquipmentResult::StartAnim() {
    for (const Ref<AnimShowUI>& anim : m_ListAnim)
        if (anim) anim->StartAnim(true);
}

void PopupPowerUp::InitTrashMan() {
    GamePrefabManager::CreateRecyleBin(Prefab<>(Templates::Find(kTemplate)), 5);
}

PopupPowerUp& PopupPowerUp::getInstance() {
    // Despite the name, each call takes a node from the pool, so two calls give two popups. A
    // caller should go on to `Show`, which sets up the return to the pool.
    const Ref<Node> node = Pool::Spawn(*Templates::Find(kTemplate), {});
    node->SetName("PopupPowerUp");
    return node->Require<PopupPowerUp>();
}

void PopupPowerUp::Show(float power, float change, bool withLogoAnim) {
    SoundConfig::getInstance().PlaySoundPowerUp();
    SetActive(true);
    if (logoAnim) {
        logoAnim->SetActive(withLogoAnim);
        // Here the animation is given `HideMe` to run; the one-second timer at the end is for
        // showings without the logo.
        if (withLogoAnim) logoAnim->ShowAnim("appear_level_up_hero", Bind(this, &PopupPowerUp::HideMe));
    }
    if (txtPower) txtPower->SetText(StringUtils::ToText(FloatValueRound::roundValue(power, 2)));
    const std::string diff = StringUtils::ToText(FloatValueRound::roundValue(change, 2));
    // A gain gets a plus sign, so 12 reads "+12"; zero or a loss is written as it is and shows no
    // gain animation.
    if (change > 0) {
        if (txtDiff) txtDiff->SetText("+" + diff);
        if (simpleAnim) {
            simpleAnim->SetActive(true);
            // Set before `ShowAnim`, so that the handler is in place when the animation raises its
            // event and the value pops in on that cue.
            simpleAnim->OnAnimEvent = Bind(this, [this] {
                if (valueHolder) GrowIn(*valueHolder);
            });
            simpleAnim->ShowAnim();
        }
    } else {
        // A reused node may still have this active from an earlier gain, so it is switched off
        // explicitly.
        if (simpleAnim) simpleAnim->SetActive(false);
        if (valueHolder) GrowIn(*valueHolder);
        if (txtDiff) txtDiff->SetText(diff);
    }
    if (!withLogoAnim) Invoke("HideMe", kShowSeconds, [this] { HideMe(); });
}

void PopupPowerUp::HideMe() {
    Pool::Despawn(GetNode());
}
