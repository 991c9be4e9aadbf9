#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"

struct AlchemyStoneModel;
enum class AlchemySlotType;
enum class EquipmentType;

// The red dot on a stone socket: some owned stone of the socket's kind would do better there. No two sockets hold
// stones of one name, so a name already worn may only replace itself.
namespace EquipmentUtils {

// `socketUid` is the socket's stone, empty when free; the candidates are the owned stones of its kind.
bool CheckCanEquipAlchemy(std::string_view socketUid, const std::vector<Shared<AlchemyStoneModel>>& candidates,
                          const std::vector<Shared<AlchemyStoneModel>>& equipped,
                          const std::vector<std::string>& equippedNameCodes);
// The same with the stones gathered from the save.
bool CheckCanEquipAlchemy(std::string_view socketUid, EquipmentType kind);
// Some one of the six sockets shows the dot.
bool CanEquipSomeAlchemy();

bool CanShowNew(const AlchemyStoneModel& stone);

// Why the stone may not go into the socket, or ErrorCode::NONE: it is no longer owned, it is of the other kind, it is
// above Mythical, or another socket holds a stone of its name.
int CheckSocket(const AlchemyStoneModel& stone, AlchemySlotType socket);

}  // namespace EquipmentUtils
