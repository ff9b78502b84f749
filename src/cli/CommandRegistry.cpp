/*
 * Holds every registered command setup, in the order added.
 */
#include "cli/CommandRegistry.h"

namespace wavelog::cli {
namespace {

// Built on first use, so registrations made by any file's static objects find it ready.
std::vector<CommandSetup>& registry() {
    static std::vector<CommandSetup> commands;
    return commands;
}

} // namespace

void CommandRegistry::add(CommandSetup setup) {
    registry().push_back(std::move(setup));
}

const std::vector<CommandSetup>& CommandRegistry::all() {
    return registry();
}

} // namespace wavelog::cli
