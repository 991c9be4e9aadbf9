#include <csignal>

#include <sys/resource.h>

#include "playtest/command.h"

namespace {

// disk-full [off]: from now on no file takes another byte, as on a disk with no room left: the process's limit on the
// size of a file it writes drops to nothing, and a write past it fails instead of ending the process. `off` lifts it.
void DiskFull(Stage&, Arguments& arguments) {
    const bool off = !arguments.AtEnd() && arguments.Word() == "off";
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = off ? limit.rlim_max : 0;
    std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) Fail("the limit on a file's size cannot be set");
}

const CommandRegistrar kCommands[] = {
    {"disk-full", DiskFull},
};

}  // namespace
