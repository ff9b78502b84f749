/*
 * Compares a typed text's character count (not its bytes) with the column width the schema
 * reports. A width of 0 or less leaves the text unchecked.
 */
#include "people/RefusedValue.h"

#include "db/Schema.h"
#include "text/TextCase.h"

namespace wavelog::people {

void RefusedValue::checkLength(const std::string& table, const std::string& column, std::string_view text) {
    const int size = db::Schema::textSize(table, column);
    if (size > 0 && text::charCount(text) > static_cast<std::size_t>(size))
        throw RefusedValue(table, column, "is longer than the " + std::to_string(size) + " characters it can hold");
}

} // namespace wavelog::people
