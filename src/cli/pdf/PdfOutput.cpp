// PDF output in the helper wavelog-pdf: the printed document is laid out and painted by Qt's
// printing, exactly as the desktop program writes a PDF.
#include "cli/PdfOutput.h"

#include "cli/CliContext.h"
#include "qtprint/QtPrinter.h"

#include <QGuiApplication>
#include <csignal>
#include <memory>

namespace wavelog::cli {

void PdfOutput::print(const std::string& file, const std::function<void(printing::Printer&)>& print) {
    // Fonts and page layout need a Qt application; a command line run needs no display for them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QGuiApplication> app;
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "wavelog-pdf";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // A file size limit then fails the write, which is reported, instead of killing the program
    // with its temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    qtprint::QtPrinter printer;
    printer.setOutput(qtprint::QtPrinter::Output::Pdf);
    printer.setPdfFile(QString::fromStdString(file));
    try {
        print(printer);
    } catch (const printing::PrinterError& e) {
        throw CliError(e.what());
    }
}

} // namespace wavelog::cli
