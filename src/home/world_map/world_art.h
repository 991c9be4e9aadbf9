#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/scene/prefab.h"

// The pictures of the worlds, asked for as resource requests: a list cell that binds a world never waits for one.
namespace WorldArt {

// Answers a request for an art template; none when there is no such template.
using Source = std::function<Task<Prefab<>>(std::string path)>;

// The art template at `path`, on a later frame and on the main thread.
Task<Prefab<>> Request(std::string path);
// Who answers the requests from now on; an empty source restores the package's. Tests hold answers back with it.
void SetSource(Source source);

}  // namespace WorldArt
