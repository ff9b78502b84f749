// Fuzzes the reader of an old results database's CSV export: the input is read as one table, row
// by row, and every field is turned into each kind of value the history import stores.
#include "import/history/CsvTable.h"
#include "import/history/HistoryValue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using wavelog::import::history::CsvFile;
using wavelog::import::history::HistoryValue;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto table = CsvFile::parse(text);
    long lastLine = 1;
    for (const auto& row : table.rows) {
        // Rows come in file order, each on a later line than the one before (the header is line 1).
        if (row.line <= lastLine)
            std::abort();
        lastLine = row.line;
        for (const auto& field : row.fields) {
            if (!field)
                continue;
            if (const auto d = HistoryValue::date(*field); d && !d->valid())
                std::abort();
            (void)HistoryValue::whole(*field);
            (void)HistoryValue::real(*field);
            (void)HistoryValue::flag(*field);
        }
    }
    return 0;
}
