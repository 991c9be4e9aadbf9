#include "home/settings/tester_tools.h"

namespace TesterTools {

namespace {

// Set once, before main, by the debug tools.
constinit Tools gTools;

}  // namespace

void Register(Tools tools) {
    gTools = tools;
}

void Gate(Node& control) {
    gTools.gate(control);
}

void OpenPanel() {
    gTools.openPanel();
}

}  // namespace TesterTools
