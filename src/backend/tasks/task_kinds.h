#pragma once

#include <memory>
#include <string_view>

class BaseTaskRunner;

// What the queue knows of each task name: how a new task of that name is queued, and what uploads it.
struct TaskKind {
    std::string_view name;
    std::string_view type;  // TaskConstant::TYPE_OVERRIDE or TYPE_INCREMENT
    // Null where nothing uploads the name.
    std::unique_ptr<BaseTaskRunner> (*makeRunner)();
};

namespace TaskKinds {

// Null for a name that this build does not know.
const TaskKind* Find(std::string_view name);
// The creation type of a name that this build queues.
std::string_view TypeOf(std::string_view name);

}  // namespace TaskKinds
