// The helper program that writes wavelog-cli's PDF files: wavelog-pdf, found beside wavelog-cli
// (a build tree) or in ../libexec/wavelog/ from it (an installed program).
#pragma once

#include <filesystem>

namespace wavelog::cli {

class PdfHelper {
public:
    // The file name of the helper program.
    static inline const char* const name = "wavelog-pdf";

    // The helper beside the running program or in its libexec folder; empty when neither holds an
    // executable of that name.
    static std::filesystem::path find();

    // Runs the helper with the arguments of this command line (argv[1] onwards; no shell between),
    // with the same working folder, standard streams and environment, and returns its exit status.
    // A helper that is missing, cannot be started or is killed is reported on stderr as one line
    // "error: ..." and gives exitStatus::error.
    static int run(int argc, char** argv);
};

} // namespace wavelog::cli
