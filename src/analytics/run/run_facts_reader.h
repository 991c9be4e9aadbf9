#pragma once

#include "analytics/run/run_facts.h"

// Gathers the facts of the run being played, for its reports.
namespace RunFactsReader {

RunFacts Read();

}  // namespace RunFactsReader
