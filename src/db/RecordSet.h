// The rows of one query, read at once, with a current row: the record set that look-ups hand back.
// Its row count is exact from the start, and it holds no lock on the database.
#pragma once

#include "db/Value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wavelog::db {

class Statement;

class RecordSet {
public:
    RecordSet() = default;
    // Steps the statement to its end, keeping every row; positioned on the first row.
    explicit RecordSet(Statement& statement);
    // Rows a caller read and put in order itself, each with a value for every column; positioned
    // on the first row.
    RecordSet(std::vector<std::string> columns, std::vector<std::vector<Value>> rows);

    std::size_t count() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

    // Past the last row (always true when there is no row).
    bool eof() const { return m_current >= m_rows.size(); }
    void moveFirst() { m_current = 0; }
    void moveNext() {
        if (m_current < m_rows.size())
            ++m_current;
    }
    void moveLast() { m_current = m_rows.empty() ? 0 : m_rows.size() - 1; }
    void moveTo(std::size_t row) { m_current = row < m_rows.size() ? row : m_rows.size(); }
    // Positions past the last row.
    void moveEnd() { m_current = m_rows.size(); }
    std::size_t position() const { return m_current; }

    // Column names match without regard to letter case. A column the record set lacks, or a read
    // when no row is current, throws DbError: that is a programming error, not bad data.
    bool hasColumn(std::string_view column) const;
    const Value& value(std::string_view column) const;
    bool isNull(std::string_view column) const { return db::isNull(value(column)); }
    std::int64_t integer(std::string_view column) const { return asInt(value(column)); }
    double real(std::string_view column) const { return asReal(value(column)); }
    // Null reads as empty text.
    std::string text(std::string_view column) const { return asText(value(column)); }
    Date date(std::string_view column) const { return asDate(value(column)); }

    const std::vector<std::string>& columns() const { return m_columns; }
    const std::vector<Value>& row(std::size_t index) const { return m_rows.at(index); }

private:
    std::size_t columnIndex(std::string_view column) const;

    std::vector<std::string> m_columns;
    std::vector<std::vector<Value>> m_rows;
    std::size_t m_current = 0;
};

} // namespace wavelog::db
