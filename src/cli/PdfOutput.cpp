#include "cli/PdfOutput.h"

#include "cli/CliContext.h"

#ifdef WAVELOG_CLI_PDF
#include "qtprint/QtPrinter.h"

#include <QGuiApplication>
#include <memory>
#endif

namespace wavelog::cli {

#ifdef WAVELOG_CLI_PDF

bool PdfOutput::available() {
    return true;
}

void PdfOutput::print(const std::string& file, const std::function<void(printing::Printer&)>& print) {
    // Fonts and page layout need a Qt application; a command line run needs no display for them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QGuiApplication> app;
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "wavelog-cli";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    qtprint::QtPrinter printer;
    printer.setOutput(qtprint::QtPrinter::Output::Pdf);
    printer.setPdfFile(QString::fromStdString(file));
    try {
        print(printer);
    } catch (const printing::PrinterError& e) {
        throw CliError(e.what());
    }
}

#else

bool PdfOutput::available() {
    return false;
}

void PdfOutput::print(const std::string& file, const std::function<void(printing::Printer&)>&) {
    throw CliError(file + ": this wavelog-cli was built without Qt and writes no PDF files; use --out for text");
}

#endif

} // namespace wavelog::cli
