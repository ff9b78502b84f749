/*
 * Reads the registration lists through shapelib's DBF functions. dBaseIII keeps the folder and up
 * to two DbfCursor objects, one for Club3 and one for the athlete table. openDB must come first,
 * because openClub and openSwimmers search m_folder; openDB also drops any cursor already open.
 * Each open puts its cursor on the first undeleted row. The field readers read that cursor's
 * current row, and club() and athlete() throw when the table is not open.
 */
#include "people/dBaseIII.h"

#include "db/Dates.h"
#include "text/Cp1252.h"
#include "text/TextCase.h"

#include <cctype>
#include <filesystem>
#include <memory>
#include <shapefil.h>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace wavelog::people {
namespace {

// The two-character view is needed because a plain " \0" literal would end at the NUL and leave
// only the blank. Example: "AB \0\0" gives "AB", and a field of blanks and NULs gives "".
std::string trimTrailing(std::string_view text) {
    const auto last = text.find_last_not_of(std::string_view(" \0", 2));
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// Empty text is not all digits, so packedDate rejects "".
bool allDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Reads yyyymmdd, so "20010315" gives year 2001, month 3, day 15. It gives nothing for a wrong
// length, a non-digit or a date that db::Date::valid rejects. std::stoi cannot fail here, because
// every part is digits only.
std::optional<db::Date> packedDate(std::string_view digits) {
    if (digits.size() != 8 || !allDigits(digits))
        return std::nullopt;
    const db::Date date{std::stoi(std::string(digits.substr(0, 4))), std::stoi(std::string(digits.substr(4, 2))),
                        std::stoi(std::string(digits.substr(6, 2)))};
    return date.valid() ? std::optional(date) : std::nullopt;
}

} // namespace

// One open table: its file, its field layout and the current row's bytes. Rows are read by raw
// record, so that every field's bytes stay exactly as stored (leading blanks included) before the
// program's own rules of trimming apply.
class DbfCursor {
public:
    // The handle is owned from the moment it opens: every refusal below (a missing field, a first
    // row that cannot be read) throws out of the constructor, where no destructor would close it.
    DbfCursor(std::string file, std::vector<std::string_view> requiredFields)
        : m_file(std::move(file)), m_handle(DBFOpen(m_file.c_str(), "rb")) {
        // DBFOpen returns null when the file cannot be opened as a table.
        if (!m_handle)
            throw std::runtime_error(m_file + ": cannot be read as a dBase-III table");
        for (const auto field : requiredFields)
            if (fieldIndex(field) < 0)
                throw std::runtime_error(m_file + ": the table has no field " + std::string(field));
        // m_row starts one before the first row, so moveNext lands on row 0, or on the first row
        // after it that is not deleted.
        m_rows = DBFGetRecordCount(m_handle.get());
        m_row = -1;
        moveNext();
    }

    bool eof() const { return m_row >= m_rows; }
    int row() const { return m_row + 1; }
    const std::string& file() const { return m_file; }

    void moveNext() {
        // Deleted rows still lie in the file until it is packed; the registration lists never
        // mean them.
        do {
            ++m_row;
        } while (m_row < m_rows && DBFIsRecordDeleted(m_handle.get(), m_row));
        m_record.clear();
        if (eof())
            return;
        // The record's bytes are copied into m_record at the table's record length. Every field
        // read below slices this row's own copy.
        const char* record = DBFReadTuple(m_handle.get(), m_row);
        if (!record)
            throw std::runtime_error(m_file + ": row " + std::to_string(row()) + " cannot be read");
        m_record.assign(record, static_cast<std::size_t>(m_handle->nRecordLength));
    }

    // The field's text with trailing blanks (and NUL fill) removed, in UTF-8; empty when the table
    // has no such field.
    std::string text(std::string_view field) const {
        const int index = fieldIndex(field);
        if (index < 0 || eof())
            return {};
        // Offset and width come from the table header. A field that would reach past the copied
        // record reads as empty instead of going out of range.
        const auto offset = static_cast<std::size_t>(m_handle->panFieldOffset[index]);
        const auto width = static_cast<std::size_t>(m_handle->panFieldSize[index]);
        if (offset + width > m_record.size())
            return {};
        std::string value = trimTrailing(std::string_view(m_record).substr(offset, width));
        // A number, date or logical field read as text gives its text form, without the blanks
        // that right-align numbers in the file.
        if (DBFGetNativeFieldType(m_handle.get(), index) != 'C')
            value = text::trimBlanks(value);
        // Conversion from Windows-1252 comes last, so the trimming above works on the file's
        // single-byte text.
        return text::cp1252ToUtf8(value);
    }

    // '\0' means the table has no such field. Birthday uses the type to tell a dBase date field
    // from text.
    char type(std::string_view field) const {
        const int index = fieldIndex(field);
        return index < 0 ? '\0' : DBFGetNativeFieldType(m_handle.get(), index);
    }

private:
    // Field names are matched without regard to letter case.
    int fieldIndex(std::string_view field) const {
        // A negative index means the field is absent. text and type read that as an empty field.
        return DBFGetFieldIndex(m_handle.get(), std::string(field).c_str());
    }

    // A deleter, so that unique_ptr closes the table with DBFClose when the cursor goes away.
    struct Close {
        void operator()(DBFHandle handle) const { DBFClose(handle); }
    };

    std::string m_file;
    // DBFHandle is a pointer type, so the pointee type is taken for unique_ptr.
    std::unique_ptr<std::remove_pointer_t<DBFHandle>, Close> m_handle;
    int m_rows = 0;
    // The 0-based index of the current row; row() adds 1 for messages, and eof holds once it
    // reaches m_rows.
    int m_row = 0;
    std::string m_record;
};

dBaseIII::dBaseIII() = default;
dBaseIII::~dBaseIII() = default;

// The first entry in directory order whose name matches is returned. The error_code overloads make
// a folder that cannot be listed give no entries instead of throwing.
std::string dBaseIII::findTableFile(const std::string& folder, std::string_view table) {
    const std::string wanted = std::string(table) + ".dbf";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && text::equalsNoCase(entry.path().filename().string(), wanted))
            return entry.path().string();
    }
    return {};
}

void dBaseIII::openDB(const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        throw std::runtime_error(folder + ": no such folder");
    // Cursors of a previously opened folder are dropped, so no reader goes on reading tables from
    // elsewhere.
    m_folder = folder;
    m_club.reset();
    m_athlete.reset();
}

void dBaseIII::openClub() {
    const std::string file = findTableFile(m_folder, "Club3");
    if (file.empty())
        throw std::runtime_error(m_folder + ": the folder holds no club table Club3.dbf");
    // Only "code" is required. Any other club field the table lacks reads as empty.
    m_club = std::make_unique<DbfCursor>(file, std::vector<std::string_view>{"code"});
}

bool dBaseIII::clubEOF() const {
    return club().eof();
}
void dBaseIII::clubMoveNext() {
    m_club->moveNext();
}
void dBaseIII::clubClose() {
    m_club.reset();
}
int dBaseIII::clubRow() const {
    return club().row();
}
std::string dBaseIII::clubFile() const {
    return club().file();
}

void dBaseIII::openSwimmers(const std::string& athleteTable) {
    if (athleteTable.empty())
        throw std::runtime_error("no athlete table is named for the registration format year (1999 or 2000)");
    const std::string file = findTableFile(m_folder, athleteTable);
    if (file.empty())
        throw std::runtime_error(m_folder + ": the folder holds no athlete table " + athleteTable + ".dbf");
    // These three fields are required. The rest of the athlete fields read empty when absent.
    m_athlete = std::make_unique<DbfCursor>(file, std::vector<std::string_view>{"USSID", "L_Name", "F_Name"});
}

bool dBaseIII::swimmerEOF() const {
    return athlete().eof();
}
void dBaseIII::swmrMoveNext() {
    m_athlete->moveNext();
}
void dBaseIII::swimmerClose() {
    m_athlete.reset();
}
int dBaseIII::swimmerRow() const {
    return athlete().row();
}
std::string dBaseIII::swimmerFile() const {
    return athlete().file();
}

const DbfCursor& dBaseIII::club() const {
    if (!m_club)
        throw std::runtime_error("the club table is not open");
    return *m_club;
}

const DbfCursor& dBaseIII::athlete() const {
    if (!m_athlete)
        throw std::runtime_error("the athlete table is not open");
    return *m_athlete;
}

std::string dBaseIII::clubcode() const {
    return text::trimBlanks(club().text("code"));
}
std::string dBaseIII::clubName() const {
    return text::trimBlanks(club().text("Name"));
}
std::string dBaseIII::clubHPhone() const {
    return text::trimBlanks(club().text("HPhone"));
}
std::string dBaseIII::clubAddr1() const {
    return club().text("Addr1");
}
std::string dBaseIII::clubAddr2() const {
    return club().text("Addr2");
}
std::string dBaseIII::clubTown() const {
    return club().text("city");
}
std::string dBaseIII::clubState() const {
    return club().text("state");
}
std::string dBaseIII::clubCoach() const {
    return club().text("CoName");
}
std::string dBaseIII::clubEmail() const {
    return club().text("eMail");
}

std::string dBaseIII::clubZip() const {
    const std::string zip2 = club().text("Zip2");
    const std::string zip1 = club().text("zip1");
    // Example: zip1 "12345" and Zip2 "6789" give "12345-6789". An empty zip1 with Zip2 "6789"
    // gives "-6789".
    return zip2.empty() ? zip1 : zip1 + "-" + zip2;
}

std::string dBaseIII::swmrUSSID() const {
    return athlete().text("USSID");
}
std::string dBaseIII::swmrLname() const {
    return athlete().text("L_Name");
}
std::string dBaseIII::swmrFrname() const {
    return athlete().text("F_Name");
}
std::string dBaseIII::swmrPFname() const {
    return athlete().text("PF_Name");
}
std::string dBaseIII::swmrInitial() const {
    return athlete().text("MI");
}
std::string dBaseIII::swmrCbirth() const {
    return athlete().text("cbirth");
}
std::string dBaseIII::swmrAdl1() const {
    return athlete().text("Adl1");
}
std::string dBaseIII::swmrTown() const {
    return athlete().text("city");
}
std::string dBaseIII::swmrState() const {
    return athlete().text("state");
}
std::string dBaseIII::swmrZip() const {
    return athlete().text("zip1");
}
std::string dBaseIII::swmrPhone() const {
    return athlete().text("phone");
}
std::string dBaseIII::regyear() const {
    return athlete().text("regyear");
}
std::string dBaseIII::swmrClub() const {
    return text::trimBlanks(athlete().text("club"));
}
std::string dBaseIII::swmrInits() const {
    return athlete().text("inits");
}

std::string dBaseIII::swmrSex() const {
    std::string sex = athlete().text("sex");
    return sex.empty() ? "F" : sex;
}

std::optional<db::Date> dBaseIII::Birthday() const {
    // For a text field this also drops leading blanks, which text() keeps on character fields.
    const std::string value = text::trimBlanks(athlete().text("BIRTH"));
    if (value.empty())
        return std::nullopt;
    // An eight-digit value is tried first, whether it comes from a date field or from text. A date
    // field that does not hold one gives nothing, and only text goes on to
    // db::Dates::setStringDate, whose date is used only when it accepts the text.
    if (auto date = packedDate(value))
        return date;
    if (athlete().type("BIRTH") == 'D')
        return std::nullopt;
    db::Dates dates;
    if (!dates.setStringDate(value))
        return std::nullopt;
    return dates.getDate();
}

} // namespace wavelog::people
