// Writes small dBase-III tables with shapelib, for tests of the registration reader and update.
#pragma once

#include <filesystem>
#include <map>
#include <shapefil.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace wavelog::people::test {

struct DbfField {
    std::string name;
    char type = 'C'; // 'C' text, 'N' number, 'D' date (yyyymmdd)
    int width = 20;
};

// One row: field name -> the bytes to store (Windows-1252); fields not named stay blank.
using DbfRow = std::map<std::string, std::string>;

inline void writeDbf(const std::filesystem::path& file, const std::vector<DbfField>& fields,
                     const std::vector<DbfRow>& rows, const std::vector<int>& deletedRows = {}) {
    DBFHandle dbf = DBFCreate(file.string().c_str());
    if (!dbf)
        throw std::runtime_error("cannot create " + file.string());
    for (const auto& f : fields)
        DBFAddNativeFieldType(dbf, f.name.c_str(), f.type, f.width, 0);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
            const auto it = rows[static_cast<std::size_t>(r)].find(fields[static_cast<std::size_t>(i)].name);
            const std::string value = it == rows[static_cast<std::size_t>(r)].end() ? "" : it->second;
            // Written directly, so that the bytes (leading blanks included) land as given.
            std::string padded = value;
            padded.resize(static_cast<std::size_t>(fields[static_cast<std::size_t>(i)].width), ' ');
            DBFWriteAttributeDirectly(dbf, r, i, padded.data());
        }
    }
    for (const int r : deletedRows)
        DBFMarkRecordDeleted(dbf, r, 1);
    DBFClose(dbf);
}

inline const std::vector<DbfField>& clubFields() {
    static const std::vector<DbfField> fields = {
        {"CODE", 'C', 8},   {"NAME", 'C', 40},   {"HPHONE", 'C', 15}, {"ADDR1", 'C', 40},
        {"ADDR2", 'C', 40}, {"CITY", 'C', 30},   {"STATE", 'C', 2},   {"ZIP1", 'C', 5},
        {"ZIP2", 'C', 4},   {"CONAME", 'C', 30}, {"EMAIL", 'C', 90},
    };
    return fields;
}

inline const std::vector<DbfField>& athleteFields() {
    static const std::vector<DbfField> fields = {
        {"USSID", 'C', 16}, {"L_NAME", 'C', 25}, {"F_NAME", 'C', 20}, {"PF_NAME", 'C', 20},
        {"MI", 'C', 1},     {"CBIRTH", 'C', 6},  {"BIRTH", 'D', 8},   {"ADL1", 'C', 35},
        {"CITY", 'C', 20},  {"STATE", 'C', 2},   {"ZIP1", 'C', 10},   {"SEX", 'C', 1},
        {"PHONE", 'C', 15}, {"REGYEAR", 'C', 4}, {"CLUB", 'C', 6},    {"INITS", 'C', 3},
    };
    return fields;
}

} // namespace wavelog::people::test
