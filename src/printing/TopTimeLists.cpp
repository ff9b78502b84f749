/*
 * Prints the on-screen ranking and the meet-wide top-time lists on a Printer, one row per line.
 * Each list measures its club, time and date texts in a ColumnLayout from listColumns and arranges
 * it. It then prints each row's name itself and passes the remaining columns to printRow, which
 * ends the line. printEventLists walks the meet's events in order, fetches each event's rows from
 * FastestTimes and prints them with print_event_list, which collects the keys of individual
 * swimmers. The keys are appended to the key file only after endDoc returns, and a requested stop
 * throws before either happens.
 */
#include "printing/TopTimeLists.h"

#include "db/Codes.h"
#include "db/Dates.h"
#include "db/times.h"
#include "meetfile/Meet.h"
#include "printing/ColumnLayout.h"
#include "printing/Printer.h"
#include "reports/FastestTimes.h"
#include "reports/RankingList.h"
#include "reports/RankingQuery.h"
#include "reports/ReportFile.h"
#include "text/SignedText.h"

#include <cstdio>
#include <limits>

namespace wavelog::printing {
namespace {

// Measuring and printing both go through this one formatter, so a column is always sized by the
// exact text it will print.
std::string timeText(double time) {
    db::times t;
    t.setTime(time);
    return t.formatTime();
}

// Relays are recognised only by their stroke name. Their time is read from SwimTime rather than
// MinOfSwimTime, and they print the club name where a swimmer's name would go.
bool isRelayRow(const db::RecordSet& row) {
    const std::string stroke = row.text("strokeName");
    return stroke == "Free Relay" || stroke == "Medley Relay";
}

// Name at column 1, then club code, time, meet name and meet date at columns 33, 43, 55 and 95
// (closer together when a page is too narrow for them); names and meet names shorten to fit.
enum ListColumn : std::size_t { NameColumn, ClubColumn, TimeColumn, MeetColumn, DateColumn };

// The true flag marks the name and meet columns, the two that the comment above says are shortened
// to fit.
ColumnLayout listColumns(Printer& printer) {
    return ColumnLayout(printer, {{1, true}, {33, false}, {43, false}, {55, true}, {95, false}});
}

} // namespace

ColumnLayout TopTimeLists::rowLayout(db::RecordSet& rows, int rowLimit, const char* timeField) const {
    ColumnLayout layout = listColumns(m_printer);
    int measured = 0;
    // Only the first rowLimit rows are measured, the same rows print_event_list prints, so a wide
    // club code or time further down the list cannot widen the columns.
    for (rows.moveFirst(); !rows.eof() && measured < rowLimit; rows.moveNext(), ++measured) {
        layout.measure(ClubColumn, rows.text("ClubCode"));
        // With timeField null, each row chooses its field the same way the print loop does:
        // SwimTime for a relay, MinOfSwimTime otherwise.
        const char* field = timeField ? timeField : isRelayRow(rows) ? "SwimTime" : "MinOfSwimTime";
        layout.measure(TimeColumn, timeText(rows.real(field)));
        layout.measure(DateColumn, db::monthDayYear(rows.date("MeetDate")));
    }
    layout.arrange();
    // The rows are rewound because print_event_list's loop begins at the current row right after
    // this call.
    rows.moveFirst();
    return layout;
}

std::string TopTimeLists::sexText(const std::string& sex) {
    // Anything but "F", an empty string included, prints as Boys; both texts are ten characters
    // long, so the heading that follows starts at the same place.
    return sex == "F" ? " Girls -- " : " Boys  -- ";
}

// The time is passed in separately because relay and individual rows keep it in different fields.
void TopTimeLists::printRow(const ColumnLayout& layout, const db::RecordSet& row, double time) {
    printRow(layout, row.text("ClubCode"), timeText(time), row.text("MeetName"),
             db::monthDayYear(row.date("MeetDate")));
}

// Prints only from the club column on; the caller has already printed the name on the same line.
void TopTimeLists::printRow(const ColumnLayout& layout, const std::string& club, const std::string& time,
                            const std::string& meet, const std::string& date) {
    layout.moveTo(m_printer, ClubColumn);
    m_printer.printText(layout.fit(ClubColumn, club));
    layout.moveTo(m_printer, TimeColumn);
    m_printer.printText(layout.fit(TimeColumn, time));
    layout.moveTo(m_printer, MeetColumn);
    m_printer.printText(layout.fit(MeetColumn, meet));
    layout.moveTo(m_printer, DateColumn);
    m_printer.printLine(layout.fit(DateColumn, date));
}

void TopTimeLists::printRanking(const std::vector<reports::RankingRow>& rows, const reports::RankingQuery& query,
                                const std::string& ageText) {
    // Returning here skips both the heading and endDoc, so an empty ranking starts no document at
    // all.
    if (rows.empty())
        return;
    const auto& strokes = db::stroke::names();
    // strokeKey is one-based: key 1 reads strokes[0]. Any key outside 1 to size leaves the stroke
    // part of the heading empty instead of indexing out of range.
    const bool knownStroke = query.strokeKey >= 1 && query.strokeKey <= static_cast<db::Key>(strokes.size());
    m_printer.setFontName("Arial");
    m_printer.setFontBold(true);
    m_printer.setFontSize(18);
    m_printer.printLine(
        ColumnLayout::fitted(m_printer,
                             ageText + sexText(query.sex) + text::signedText(query.distance) + " " +
                                 (knownStroke ? strokes[static_cast<std::size_t>(query.strokeKey - 1)] : std::string()),
                             m_printer.pageWidth()));
    m_printer.setFontSize(11);
    m_printer.setFontBold(false);
    // Every row is measured because every row is printed; there is no row limit here.
    ColumnLayout layout = listColumns(m_printer);
    for (const auto& row : rows) {
        layout.measure(ClubColumn, row.club);
        layout.measure(TimeColumn, row.time);
        layout.measure(DateColumn, db::monthDayYear(row.date));
    }
    layout.arrange();
    for (const auto& row : rows) {
        m_printer.printText(layout.fit(NameColumn, row.name));
        printRow(layout, row.club, row.time, row.meet, db::monthDayYear(row.date));
    }
    m_printer.endDoc();
}

void TopTimeLists::print_event_list(db::RecordSet& rows, const std::string& sex, int minAge, int maxAge, int rowLimit,
                                    std::vector<std::string>& keys) {
    m_printer.setFontName("Arial");
    m_printer.setFontBold(true);
    m_printer.setFontSize(12);
    // The age range and sex are printed before the empty check, so an empty event still gets this
    // text, with no distance or stroke after it.
    m_printer.printText(reports::printNumber(minAge) + "-" + reports::printNumber(maxAge) + " " + sexText(sex));
    if (rows.empty())
        return;
    rows.moveFirst();
    // The distance and stroke are read from the first row. printLine ends the heading line that
    // the age text began.
    m_printer.printLine(text::signedText(static_cast<long>(rows.integer("Distance"))) + " " + rows.text("strokeName"));
    m_printer.setFontSize(10);
    m_printer.setFontBold(false);
    // The layout is built after the switch to 10 points, so its measurements match the font the
    // rows are printed in.
    const ColumnLayout layout = rowLayout(rows, rowLimit, nullptr);
    // The loop stops at rowLimit rows or at the end of the rows, whichever comes first.
    for (int printed = 0; !rows.eof() && printed < rowLimit; rows.moveNext(), ++printed) {
        const bool relay = isRelayRow(rows);
        if (relay) {
            // A relay prints its club name across the full page width, and printRow then puts the
            // club, time, meet and date on the next line.
            m_printer.printLine(ColumnLayout::fitted(m_printer, rows.text("Clubname"), m_printer.pageWidth()));
        } else {
            // Only individual rows add a key, one per printed row, so a swimmer listed in several
            // events adds the key once for each of them.
            keys.push_back(reports::printNumber(static_cast<long>(rows.integer("Swimmerkey"))));
            char age[16];
            // The age at the meet: from the birthday, or for a swimmer without one the age the result
            // file gave (blank when it gave none).
            if (rows.isNull("Age"))
                std::snprintf(age, sizeof age, " ");
            else
                std::snprintf(age, sizeof age, " %02lld", static_cast<long long>(rows.integer("Age")));
            // A long name gives way to the age, which stays whole.
            const double nameRoom = layout.room(NameColumn) - m_printer.textWidth(age);
            m_printer.printText(
                ColumnLayout::fitted(m_printer, rows.text("Firstname") + " " + rows.text("Lastname"), nameRoom) + age);
        }
        printRow(layout, rows, rows.real(relay ? "SwimTime" : "MinOfSwimTime"));
    }
}

void TopTimeLists::printEventLists(reports::FastestTimes& ranking, const meetfile::Meet& meet,
                                   const std::filesystem::path& keyFile, int depth,
                                   const std::function<void()>& afterEvent) {
    std::vector<std::string> keys;
    for (int p = 1; p <= meet.numEvents(); ++p) {
        // This check runs before every event, the first one included. A stop throws before endDoc,
        // so the pages laid out so far are never ended.
        if (m_stopRequested && m_stopRequested())
            throw PrintingStopped();
        const auto& event = *meet.getEvent(p);
        if (m_progress)
            m_progress(event.eventName());
        auto rows =
            ranking.get_event_times(event.sex(), event.Minage(), event.Maxage(), event.Distance(), event.stroke());
        // depth becomes the row limit, so each event prints at most 25 or 3 rows.
        print_event_list(rows, event.sex(), event.Minage(), event.Maxage(), depth, keys);
        afterEvent();
    }
    // The keys are written only after endDoc has returned, so a stop, or an endDoc that throws,
    // leaves the key file untouched.
    m_printer.endDoc();
    // Append mode keeps the keys from earlier runs in the file.
    reports::ReportFile keyLines(keyFile, reports::ReportFile::Mode::Append);
    for (const auto& key : keys)
        keyLines.writeLine(key);
    keyLines.close();
}

void TopTimeLists::printEvents(reports::FastestTimes& ranking, const meetfile::Meet& meet,
                               const std::filesystem::path& keyFile) {
    printEventLists(ranking, meet, keyFile, 25, [this] { m_printer.newPage(); });
}

void TopTimeLists::printTop3(reports::FastestTimes& ranking, const meetfile::Meet& meet,
                             const std::filesystem::path& keyFile) {
    // Many events share a page: a new one starts only when fewer than 8 lines are left.
    printEventLists(ranking, meet, keyFile, 3, [this] {
        m_printer.endLine();
        // The last row's line is ended first, then the remaining room is counted in lines of "W"
        // height. For example, 1500 left with a height of 200 gives 7.5, under 8, so a new page
        // starts.
        const double linesLeft = (m_printer.pageHeight() - m_printer.currentY()) / m_printer.textHeight("W");
        if (linesLeft < 8)
            m_printer.newPage();
    });
}

} // namespace wavelog::printing
