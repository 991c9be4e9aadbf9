#include "combat/hero/character_alignment_manager.h"

// TODO(combat): the statuses with their icons, timers and effects on the hero.

void CharacterAlignmentManager::AddBuff(AlignmentStatus, float) {}

void CharacterAlignmentManager::ClearAllBuff() {}

void CharacterAlignmentManager::SetBuffOnTakingControl() {}
