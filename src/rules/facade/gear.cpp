/*
 * Forwards every hero, equipment and alchemy stone action to the function in OfflineLogic that
 * carries it out, and hands back its record unchanged. Nothing here checks arguments, keeps state
 * or takes a callback, so a refusal reaches the caller in the form the rules gave it. Where two
 * functions share a name, the type of the model picks the overload, here and in the rules alike.
 */
#include "rules/facade/gear.h"

namespace APIHelper {

LevelUpHeroResponse LevelUpHero(const HeroModel& heroModel) {
    return OfflineLogic::LevelUpHero(heroModel);
}
BaseResponse DoEquip(const EquipmentModel& model) {
    return OfflineLogic::DoEquip(model);
}
BaseResponse DoEquip(const AlchemyStoneModel& model, AlchemySlotType alchemySlot) {
    return OfflineLogic::DoEquip(model, alchemySlot);
}
BaseResponse DoUnEquip(const EquipmentModel& model) {
    return OfflineLogic::DoUnEquip(model);
}
BaseResponse DoUnEquip(const AlchemyStoneModel& model) {
    return OfflineLogic::DoUnEquip(model);
}
BaseResponse DoUpgradeEquipment(const UpgradeEquipmentRequire& require, const EquipmentModel& model) {
    return OfflineLogic::DoUpgradeEquipment(require, model);
}
BaseResponse DoUpgradeMaxEquipment(const UpgradeEquipmentRequire& require, const EquipmentModel& model) {
    return OfflineLogic::DoUpgradeMaxEquipment(require, model);
}
ScrapResponse DoScrap(const EquipmentModel& model) {
    return OfflineLogic::DoScrap(model);
}
FuseResponse DoFuse(std::span<const Shared<EquipmentModel>> models) {
    return OfflineLogic::DoFuse(models);
}
FuseResponse DoFuse(std::span<const Shared<AlchemyStoneModel>> models) {
    return OfflineLogic::DoFuse(models);
}
FuseAllResponse DoFuseAll() {
    return OfflineLogic::DoFuseAll();
}
// The rules' function puts the words of its name in another order than this one; the task variant
// below has the same name on both sides.
FuseAllResponse DoFuseAlchemyAll() {
    return OfflineLogic::DoFuseAllAlchemy();
}
// A plain function, not a coroutine: it returns the very task that the rules made, so awaiting it
// awaits their work with no second task in between.
Task<FuseAllResponse> DoFuseAllAsync() {
    return OfflineLogic::DoFuseAllAsync();
}
Task<FuseAllResponse> DoFuseAllAlchemyAsync() {
    return OfflineLogic::DoFuseAllAlchemyAsync();
}
LevelDownResponse DoLevelDown(const EquipmentModel& model) {
    return OfflineLogic::DoLevelDownEquipment(model);
}
DowngradeResponse DoDowngrade(const EquipmentModel& model) {
    return OfflineLogic::DoDowngradeEquipment(model);
}

}  // namespace APIHelper
