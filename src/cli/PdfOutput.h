// Printed lists written as a PDF file by the command line, through the same Qt printing the desktop
// program's preview and PDF use. wavelog-cli itself loads no Qt library: when a command asks for a
// PDF, the whole command line is handed to the helper program wavelog-pdf (PdfHelper), which is
// the same command line tool built with Qt's printing and runs the command again from its start.
#pragma once

#include "printing/Printer.h"

#include <functional>
#include <string>

namespace wavelog::cli {

// Thrown by PdfOutput::print in wavelog-cli: main hands the command line to the helper and exits
// with its status. It is no std::exception, so no command's error handling takes it for a failure.
struct PdfHandOver {};

class PdfOutput {
public:
    // Runs `print` on a printer whose finished document (endDoc) is written to `file` as PDF; the
    // file is replaced only when the whole document is written. Throws CliError naming the file
    // when it cannot be written. In wavelog-cli it throws PdfHandOver instead, so a command calls
    // it before it writes anything of its own: the helper runs the command again from its start.
    static void print(const std::string& file, const std::function<void(printing::Printer&)>& print);
};

} // namespace wavelog::cli
