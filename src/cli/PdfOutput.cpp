// PDF output in wavelog-cli: the command is handed to the helper program, which has Qt's printing.
#include "cli/PdfOutput.h"

namespace wavelog::cli {

void PdfOutput::print(const std::string&, const std::function<void(printing::Printer&)>&) {
    throw PdfHandOver{};
}

} // namespace wavelog::cli
