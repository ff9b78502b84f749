// A value the user typed that the store will not take (a text longer than its column, a birthday
// that is no date, a club code another club has): which column, and why, so that a dialog can name
// the field by its own label and keep the typed text for correction.
#pragma once

#include "db/DbError.h"

#include <string>
#include <string_view>

namespace wavelog::people {

class RefusedValue : public db::DbError {
public:
    // `reason` reads on after the field's name: "is longer than the 15 characters it can hold".
    RefusedValue(std::string table, std::string column, std::string reason)
        : db::DbError(table + "." + column + " " + reason), m_table(std::move(table)), m_column(std::move(column)),
          m_reason(std::move(reason)) {}

    // Throws RefusedValue when the text has more characters than the column of the results database
    // holds.
    static void checkLength(const std::string& table, const std::string& column, std::string_view text);

    const std::string& table() const { return m_table; }
    const std::string& column() const { return m_column; }
    const std::string& reason() const { return m_reason; }

private:
    std::string m_table;
    std::string m_column;
    std::string m_reason;
};

} // namespace wavelog::people
