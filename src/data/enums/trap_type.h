/*
 * Lists the kinds of trap that a level can ask for.
 */
#pragma once

#include "engine/reflect/enum.h"

GV_ENUM(TrapType, None, HypnoShroom, BlackHoleTrap, SpikeTrap, ThornvineTrap, ScarecrowTrap, HandcuffTrap);
