// Printed lists written as a PDF file by the command line, through the same Qt printing the desktop
// program's preview and PDF use. A build without Qt refuses it with a message saying so.
#pragma once

#include "printing/Printer.h"

#include <functional>
#include <string>

namespace wavelog::cli {

class PdfOutput {
public:
    // Runs `print` on a printer whose finished document (endDoc) is written to `file` as PDF.
    // Throws CliError when the build has no PDF output or the file cannot be written.
    static void print(const std::string& file, const std::function<void(printing::Printer&)>& print);

    // Whether this build of wavelog-cli writes PDF files.
    static bool available();
};

} // namespace wavelog::cli
