/*
 * Keeps the logging of missing templates out of the Prefab header.
 */
#include "engine/scene/prefab.h"

#include "engine/core/log.h"

void ReportMissingTemplate(std::string_view path) {
    Log::Error("missing template \"{}\"", path);
}
