/*
 * Keeps a sorting group entered with the shared WorldPainter while it is enabled.
 */
#include "engine/render/sorting_group.h"

#include "engine/core/services.h"
#include "engine/render/world_painter.h"

void SortingGroup::OnEnable() {
    Services::Get<WorldPainter>().Add(*this);
}

void SortingGroup::OnDisable() {
    Services::Get<WorldPainter>().Remove(*this);
}
