// Subcommands register themselves here from their own files, so that adding a command never
// touches another command's file.
#pragma once

#include <functional>
#include <vector>

namespace CLI {
class App;
}

namespace wavelog::cli {

class CliContext;

// Adds one subcommand (with its options and callback) to the application.
using CommandSetup = std::function<void(CLI::App& app, CliContext& context)>;

class CommandRegistry {
public:
    static void add(CommandSetup setup);
    static const std::vector<CommandSetup>& all();
};

// A command file declares one of these at namespace scope: `RegisterCommand registered{setupFn};`
struct RegisterCommand {
    explicit RegisterCommand(CommandSetup setup) { CommandRegistry::add(std::move(setup)); }
};

} // namespace wavelog::cli
