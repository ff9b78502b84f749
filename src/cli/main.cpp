// wavelog-cli: the command-line tool over the Wavelog core.
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Wavelog: a swimming district's results database"};
    app.require_subcommand(0, 1);
    CLI11_PARSE(app, argc, argv);
    if (argc == 1)
        std::cout << app.help();
    return 0;
}
