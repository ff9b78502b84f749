/*
 * Builds a meet's top-times web pages. makePages walks the sex codes, then the age groups from
 * get_age_groups, then the event positions from make_eventlist, and hands each event to
 * writeEventPage. writeEventPage asks m_ranking for the event's rows and writes them as individual
 * or relay lines. Individual rows also go to the tab-separated list, and their swimmer keys go to
 * the key file of the current sex. Once every event is written, the list and key files are closed
 * and make_Final_Index_Page writes the index and frame pages. The stop callback is checked before
 * each event.
 */
#include "reports/TopTimesPages.h"

#include "db/Date.h"
#include "db/times.h"
#include "meetfile/Meet.h"
#include "reports/FastestTimes.h"
#include "reports/ReportFile.h"
#include "settings/ReplacedFile.h"

#include <algorithm>
#include <array>
#include <memory>

namespace wavelog::reports {
namespace {

// These are the distances in page order. make_eventlist matches only these values, so an event of
// any other distance gets no page.
constexpr std::array<int, 10> kDistances = {25, 50, 100, 200, 400, 500, 800, 1000, 1500, 1650};

std::string timeText(double time) {
    db::times t;
    t.setTime(time);
    return t.formatTime();
}

std::string meetDateText(const db::RecordSet& rows) {
    return db::monthDayYear(rows.date("MeetDate"));
}

// The page name comes from the event's 1-based position, so position 3 gives reslt3.htm. The index
// links and the frame page rely on this same scheme.
std::string pageName(int position) {
    return "reslt" + std::to_string(position) + ".htm";
}

// "Girl's 11-12 50 YDS Free": the words before the ages are the program's own and go as they are;
// the ages, course and stroke come from the meet file and are escaped like any value.
void writeEventName(ReportFile& page, const meetfile::clsEvents& event) {
    const std::string name = event.eventName();
    // The split point is counted from the end of the name. For example, a 24-character name whose
    // age text and stroke name total 17 characters has its first 7 characters written raw.
    const std::size_t own = name.size() - (event.AgeString() + event.strokeName()).size();
    page.write(name.substr(0, own));
    page.writeHtml(name.substr(own));
}

// Event pages and the index page share this footer.
void writeFooter(ReportFile& page) {
    for (const char* line : {"<hr>", "<Font size=-1>", "<center>", "Tarn Wavelog 1.0", "</center>", "</body></html>"})
        page.writeLine(line);
}

} // namespace

// This order (F, M, N) sets the order of the pages, the key files and the index headings.
const std::vector<std::string>& TopTimesPages::sexCodes() {
    static const std::vector<std::string> codes = {"F", "M", "N"};
    return codes;
}

std::string TopTimesPages::keyFileName(const std::string& sex) {
    // Every code other than F or M maps to neuter.txt.
    return sex == "F" ? "girlkeys.txt" : sex == "M" ? "boykeys.txt" : "neuter.txt";
}

// Groups are deduplicated by a linear search on maxAge. For example, events (11,12), (9,10) and
// (10,12) give the groups {9,10} and {11,12}; the third event is dropped because maximum age 12 is
// already known.
std::vector<AgeBounds> TopTimesPages::get_age_groups() const {
    std::vector<AgeBounds> groups;
    for (int p = 1; p <= m_meet.numEvents(); ++p) {
        const auto* event = m_meet.getEvent(p);
        const bool known =
            std::any_of(groups.begin(), groups.end(), [&](const AgeBounds& g) { return g.maxAge == event->Maxage(); });
        if (!known)
            groups.push_back({event->Minage(), event->Maxage()});
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const AgeBounds& a, const AgeBounds& b) { return a.maxAge < b.maxAge; });
    return groups;
}

// The loops nest stroke, then distance, then position, so the result comes out already in page
// order. Each call scans every event 70 times. An event whose stroke key lies outside 1 to 7 never
// matches, and minimum age is not compared.
std::vector<int> TopTimesPages::make_eventlist(const std::string& sex, const AgeBounds& group) const {
    std::vector<int> positions;
    for (db::Key strokeKey = 1; strokeKey <= 7; ++strokeKey)
        for (int distance : kDistances)
            for (int p = 1; p <= m_meet.numEvents(); ++p) {
                const auto* event = m_meet.getEvent(p);
                if (event->sex() == sex && event->Distance() == distance && event->getStrokeKey() == strokeKey &&
                    event->Maxage() == group.maxAge)
                    positions.push_back(p);
            }
    return positions;
}

bool TopTimesPages::makePages(const std::filesystem::path& pageFolder, const std::filesystem::path& listFolder,
                              const db::Date& today) {
    // Both folders are created before any file is opened in them.
    settings::makeOutputFolder(pageFolder);
    settings::makeOutputFolder(listFolder);
    const auto groups = get_age_groups();
    // A single list collects the events of every sex and age group.
    ReportFile list(listFolder / "swtext.txt");
    // The key files stay open until the end so that a stopped run leaves all three as they were.
    std::vector<std::unique_ptr<ReportFile>> keyFiles;
    for (const auto& sex : sexCodes()) {
        // The key file is added before its sex's events, so keyFiles.back() is always the current
        // sex's file. A sex with no events still gets an empty key file.
        keyFiles.push_back(std::make_unique<ReportFile>(listFolder / keyFileName(sex)));
        for (const auto& group : groups)
            for (int p : make_eventlist(sex, group)) {
                // Returning here skips the closes below and the index and frame pages.
                if (m_stopRequested && m_stopRequested())
                    return false;
                writeEventPage(p, *m_meet.getEvent(p), pageFolder, list, *keyFiles.back(), today);
            }
    }
    // The key files are closed only after every event has been written.
    for (auto& keys : keyFiles)
        keys->close();
    list.close();
    // The index recomputes the same groups and event lists, so it links exactly the pages written
    // above, in the same order.
    make_Final_Index_Page(pageFolder);
    return true;
}

void TopTimesPages::writeEventPage(int position, const meetfile::clsEvents& event, const std::filesystem::path& folder,
                                   ReportFile& list, ReportFile& keys, const db::Date& today) {
    // open_event_page: the header.
    ReportFile page(folder / pageName(position));
    page.writeLine("<html><body>");
    page.writeLine("<center>");
    page.write("<h2>");
    page.writeLine("<Font color=blue>");
    page.write("Fastest swims in ");
    // The event name goes through the split, so the meet-file parts are escaped.
    writeEventName(page, event);
    page.writeLine("</h2>");
    page.writeLine("</Font>");
    page.writeLine("</center>");
    page.writeLine("<hr>");

    // The list gets the event name before its rows, even for an event that has no rows.
    list.writeLine(event.eventName());
    if (m_progress)
        m_progress(event.eventName());
    page.writeLine("<pre>");

    // The query uses the event's sex, age bounds, distance and stroke. The course comes from the
    // rankings object.
    auto rows =
        m_ranking.get_event_times(event.sex(), event.Minage(), event.Maxage(), event.Distance(), event.stroke());
    // With no rows, the page keeps only its header and the open pre tag, and gets no footer. It is
    // still closed, so the file exists.
    if (!rows.empty()) {
        page.writeLine("<b><i>Top 25 Swims as of " + db::monthDayYear(today) + "</i></b>");
        // Relay rows go to the page only, never to the list or the key files.
        if (event.isRelay())
            write_relay_rows(rows, page);
        else
            writeIndividualRows(rows, page, list, keys);
        page.writeLine("</pre>");
        writeFooter(page);
    }
    page.close();
}

void TopTimesPages::writeIndividualRows(db::RecordSet& rows, ReportFile& page, ReportFile& list, ReportFile& keys) {
    // Places run 1, 2, 3 by row order, so equal times still get successive places.
    int place = 1;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const std::string name = rows.text("Firstname") + " " + rows.text("Lastname");
        const std::string time = timeText(rows.real("MinOfSwimTime"));
        page.writeHtml(std::to_string(place) + " " + name);
        // These are the same column positions that relay lines use, so both kinds of page line up
        // alike.
        page.atColumn(30);
        page.writeHtml(rows.text("ClubCode"));
        page.atColumn(40);
        page.writeHtml(time);
        page.atColumn(55);
        page.writeHtml(rows.text("MeetName"));
        page.atColumn(95);
        page.writeHtml(meetDateText(rows));
        page.endLine();

        // Each list line holds name, club code, time, meet name and meet date, separated by tabs.
        list.writeLine(name + "\t" + rows.text("ClubCode") + "\t" + time + "\t" + rows.text("MeetName") + "\t" +
                       meetDateText(rows));
        // One key line is written per row, in the same order as the page.
        keys.writeLine(printNumber(static_cast<long>(rows.integer("Swimmerkey"))));
        ++place;
    }
}

// The relay ranking comes one row per leg; consecutive rows of one club and time are one relay,
// written once its fourth leg is seen. A relay with fewer matching legs is left out.
void TopTimesPages::write_relay_rows(db::RecordSet& rows, ReportFile& page) {
    int place = 1;
    int legCount = 0;
    std::string lastClub;
    double lastTime = 0;
    std::array<std::string, 4> legNames;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const double time = rows.real("SwimTime");
        // A change of time or club starts a new group. For example, rows (X, 60.1), (X, 60.1), (Y,
        // 60.1) reset the count at the Y row, so the two X legs are never written.
        if (time != lastTime || rows.text("ClubCode") != lastClub) {
            lastClub = rows.text("ClubCode");
            lastTime = time;
            legCount = 0;
        }
        // legCount is reset after every fourth leg and on every new group, so the index stays
        // within 0 to 3.
        legNames[static_cast<std::size_t>(legCount++)] = rows.text("Firstname") + " " + rows.text("Lastname");
        if (legCount < 4)
            continue;
        // The relay line shows the club name, and its meet and date come from the fourth leg's
        // row.
        page.writeHtml(std::to_string(place) + " " + rows.text("Clubname"));
        page.atColumn(30);
        page.writeHtml(rows.text("ClubCode"));
        page.atColumn(40);
        page.writeHtml(timeText(time));
        page.atColumn(55);
        page.writeHtml(rows.text("MeetName"));
        page.atColumn(95);
        page.writeHtml(meetDateText(rows));
        page.endLine();
        page.atColumn(10);
        // Each of the four names is followed by a comma and space, the last one included.
        for (const auto& leg : legNames)
            page.writeHtml(leg + ", ");
        page.endLine();
        // Clearing the club and time makes the next row always start a new group. A second relay
        // of the same club with the same time is therefore counted from its own first leg.
        legCount = 0;
        lastClub.clear();
        lastTime = 0;
        ++place;
    }
}

void TopTimesPages::make_Final_Index_Page(const std::filesystem::path& folder) const {
    ReportFile index(folder / "frindex.htm");
    index.writeLine("<html><body>");
    index.writeLine("<center>");
    index.write("<h2>");
    // The heading is opened before the loop, and these lines close it before the caption.
    for (const char* line : {"<Font color=blue>", "</h2>", "</Font>", "<p>Top times by event", "</center>", "<hr>"})
        index.writeLine(line);
    const auto groups = get_age_groups();
    for (const auto& sex : sexCodes())
        for (const auto& group : groups) {
            const auto positions = make_eventlist(sex, group);
            // An empty group is skipped so that no heading appears without links.
            if (positions.empty())
                continue;
            index.write("<h2>");
            // A group is matched on maximum age only, so its events may differ in minimum age. The
            // heading shows the first event's age text.
            index.writeHtml(m_meet.getEvent(positions.front())->AgeString());
            index.endLine();
            index.writeLine(sex == "F" ? " Girls</h2>" : " Boys</h2>");
            for (int p : positions) {
                // The link opens the event page in the frame named main in frset.htm.
                index.writeLine("<br><a href=\"" + pageName(p) + "\"target=\"main\">");
                index.writeHtml(m_meet.getEvent(p)->strokeName());
                index.writeLine("</a>");
            }
        }
    writeFooter(index);
    index.close();

    ReportFile frames(folder / "frset.htm");
    // The index frame is 300 columns wide, and the main frame starts on reslt1.htm.
    for (const char* line : {"<html><Head>", "<title>", "</title>", "</head>", "<Frameset cols = 300,*>",
                             "<Frame src=\"frindex.htm\"name=\"index\">",
                             "<Frame src=\"reslt1.htm\"marginheight=\"1\"name=\"main\">", "</frameset>", "</html>"})
        frames.writeLine(line);
    frames.close();
}

} // namespace wavelog::reports
