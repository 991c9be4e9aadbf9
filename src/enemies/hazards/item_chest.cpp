/*
 * Registers the chest as an enemy class; its overrides are inline.
 */
#include "enemies/hazards/item_chest.h"

#include "enemies/units/enemy_classes.h"

GV_ENEMY_CLASS(ItemChest);
