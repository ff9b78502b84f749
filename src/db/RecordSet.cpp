/*
 * Copies a query's result into memory at construction: column names and every row's values. Reads
 * then come from the current row by case-blind column name. Both constructors start on row 0,
 * which eof() reports as past the end when there are no rows.
 */
#include "db/RecordSet.h"

#include "db/DbError.h"
#include "db/Statement.h"
#include "text/TextCase.h"

namespace wavelog::db {

RecordSet::RecordSet(Statement& statement) {
    const int columns = statement.columnCount();
    m_columns.reserve(columns);
    for (int c = 0; c < columns; ++c)
        m_columns.push_back(statement.columnName(c));
    while (statement.step()) {
        std::vector<Value> row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.push_back(statement.getValue(c));
        m_rows.push_back(std::move(row));
    }
}

RecordSet::RecordSet(std::vector<std::string> columns, std::vector<std::vector<Value>> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows)) {}

bool RecordSet::hasColumn(std::string_view column) const {
    for (const auto& name : m_columns)
        if (text::equalsNoCase(name, column))
            return true;
    return false;
}

std::size_t RecordSet::columnIndex(std::string_view column) const {
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (text::equalsNoCase(m_columns[i], column))
            return i;
    throw DbError("the record set has no column " + std::string(column));
}

const Value& RecordSet::value(std::string_view column) const {
    const std::size_t index = columnIndex(column);
    // The name is checked before the row, so a wrong column is reported even on an empty set, and
    // a position past the end throws here instead of indexing past the vector.
    if (eof())
        throw DbError("no current row to read " + std::string(column) + " from");
    return m_rows[m_current][index];
}

} // namespace wavelog::db
