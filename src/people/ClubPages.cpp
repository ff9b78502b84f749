#include "people/ClubPages.h"

#include "db/Date.h"
#include "db/dBase.h"
#include "settings/OutputBatch.h"
#include "settings/ReplacedFile.h"
#include "text/Cp1252.h"
#include "text/HtmlEscape.h"
#include "text/TextCase.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <vector>

namespace wavelog::people {
namespace {

constexpr const char* kClubsSql = "SELECT ClubKey, ClubCode, ClubName, ClubAdd1, ClubTown, ClubZip, ClubPhone, "
                                  "ClubEmail FROM Clubs ORDER BY ClubCode, ClubKey";
// A swimmer belongs to every club that carries the page's code, as the code is what the page shows.
constexpr const char* kMembersSql =
    "SELECT s.Firstname, s.Lastname, s.Sex, s.Birthday, s.Initials, s.USSID FROM Swimmers s "
    "JOIN Clubs c ON c.ClubKey = s.ClubKey WHERE c.ClubCode = ?1 AND s.Sex IS NOT NULL AND s.Sex <> '' "
    "ORDER BY s.Lastname, s.SwimmerKey";

// One page: lines converted to Windows-1252 and ended by CR LF; in place once closed.
class Page {
public:
    explicit Page(const std::filesystem::path& file) : m_file(file) {}
    void line(const std::string& utf8) { m_file.stream() << text::utf8ToCp1252(utf8) << "\r\n"; }
    void close() { m_file.commit(); }

private:
    settings::ReplacedFile m_file;
};

// The birth-date cell: the full date on private pages, the year alone on public ones.
std::string birthCell(const db::Date& birthday, ClubPages::Privacy privacy) {
    if (!birthday.valid())
        return {};
    return privacy == ClubPages::Privacy::Private ? db::monthDayYear(birthday) : std::to_string(birthday.year);
}

bool plainName(std::string_view code) {
    static const std::array<std::string_view, 4> devices = {"CON", "PRN", "AUX", "NUL"};
    if (code.empty())
        return false;
    for (const char c : code)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
            return false;
    const std::string upper = text::toUpper(code);
    for (const auto device : devices)
        if (upper == device)
            return false;
    // COM1..COM9 and LPT1..LPT9 are devices on Windows as well.
    return !(upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
             std::isdigit(static_cast<unsigned char>(upper[3])));
}

} // namespace

ClubPages::ClubPages(db::dBase& db) : m_db(db), m_today(db::localToday()) {}

std::string ClubPages::pageName(std::string_view code, db::Key clubKey) {
    if (plainName(code))
        return std::string(code) + ".htm";
    std::string safe;
    for (const char c : code)
        safe += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
    return safe + "_" + std::to_string(clubKey) + ".htm";
}

std::string ClubPages::mailCell(std::string_view email) {
    std::string mail(email);
    const auto open = mail.find('<');
    const auto close = mail.find('>');
    if (open != std::string::npos)
        mail[open] = ' ';
    if (close != std::string::npos)
        mail[close] = ' ';
    // A '>' before the '<' encloses no address; the text stays plain.
    if (open == std::string::npos || close == std::string::npos || close < open)
        return text::htmlText(mail);
    const std::string address = text::trimBlanks(mail.substr(open + 1, close - open - 1));
    // The link keeps the form the pages have always had (href=mailto:"ADDRESS"); the address in it is
    // URL-escaped, so it cannot end the unquoted value and add attributes of its own.
    return text::htmlText(mail.substr(0, open)) + "<a href=mailto:\"" + text::mailtoAddress(address) + "\">" +
           text::htmlText(address) + "</a>" + text::htmlText(mail.substr(close + 1));
}

int ClubPages::makeFiles(const std::string& listFile, Privacy privacy) {
    const std::filesystem::path list(listFile);
    const std::filesystem::path folder = list.parent_path();
    settings::makeOutputFolder(folder);
    const std::string date = db::monthDayYear(m_today);
    auto clubs = m_db.openRecord(kClubsSql);
    // The list page and every club page are put in place together once all are whole: a failure
    // halfway leaves the old site as it was, not a list linking to pages of two runs.
    settings::OutputBatch outputs;

    Page page(list);
    page.line("<HTML><HEADER><TITLE>List of Clubs</title></header>");
    page.line("<body>");
    page.line("<h2>For a listing of that club's swimmers, click on the club name</h2>");
    page.line("<table border=1>");
    for (clubs.moveFirst(); !clubs.eof(); clubs.moveNext()) {
        const std::string code = text::htmlText(clubs.text("ClubCode"));
        const std::string href =
            text::htmlText(pageName(clubs.text("ClubCode"), static_cast<db::Key>(clubs.integer("ClubKey"))));
        page.line("<tr>");
        page.line("<td><A href=\"" + href + "\">" + code + "</a></td><td>" + text::htmlText(clubs.text("ClubName")) +
                  "</td><td>" + text::htmlText(clubs.text("ClubAdd1")) + "</td><td>" +
                  text::htmlText(clubs.text("ClubTown")) + "</td><td>" + text::htmlText(clubs.text("ClubZip")) +
                  "</td><td>" + text::htmlText(clubs.text("ClubPhone")) + "</td><td>" +
                  mailCell(clubs.text("ClubEmail")) + "</td></tr>");
    }
    page.line("</table><B><I> Tarn Wavelog 1.0</i><b><br>" + date);
    page.line("</body></html>");
    page.close();

    int written = 0;
    for (clubs.moveFirst(); !clubs.eof(); clubs.moveNext()) {
        const std::string rawCode = clubs.text("ClubCode");
        const std::string code = text::htmlText(rawCode);
        Page club(folder / pageName(rawCode, static_cast<db::Key>(clubs.integer("ClubKey"))));
        club.line("<html><Header><title>" + code + " - List of club members</title>");
        club.line("<body><h2>List of club members --" + code + "</h2>");
        club.line("<hr>");
        club.line("<table>");
        for (auto s = m_db.openRecord(kMembersSql, rawCode); !s.eof(); s.moveNext())
            club.line("<tr><td>" + text::htmlText(s.text("Firstname")) + " " + text::htmlText(s.text("Lastname")) +
                      "</td><td>" + text::htmlText(s.text("Sex")) + "</td><td>" +
                      birthCell(s.date("Birthday"), privacy) + "<td>" +
                      (privacy == Privacy::Private ? text::htmlText(s.text("USSID")) : std::string()) + "</td></tr>");
        club.line("</table><hr><B><i>Tarn Wavelog 1.0<br>" + date + "</I></b></body></html>");
        club.close();
        ++written;
    }
    outputs.commit();
    return written;
}

} // namespace wavelog::people
