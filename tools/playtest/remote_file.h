#pragma once

#include "engine/reflect/json_value.h"

// The remote configuration file in the data folder, as a tester edits it: a JSON object of switches by key. Reading a
// missing file gives an empty object.
Json ReadRemoteFile();
void WriteRemoteFile(const Json& switches);
