// Every printed list through the PDF path on Letter and A4, portrait, with the widest names a
// district holds: every word pdftotext finds lies inside the page's printable area, and the long
// names are shortened rather than cut by the page edge.
#include "printing/TopTimeLists.h"
#include "printing/ZoneReport.h"
#include "qtprint/QtPrinter.h"
#include "reports/FastestTimes.h"
#include "reports/MeetReportsFixture.h"
#include "reports/RankingList.h"
#include "reports/ZoneEntry.h"
#include "support/TestSupport.h"

#include <QPageSize>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>

namespace wavelog::reports::test {
namespace {

struct Box {
    double xMin, yMin, xMax, yMax;
    QString word;
};
struct PdfWords {
    double width = 0;
    double height = 0;
    std::vector<Box> words;
};

// The words of a PDF with their boxes in points from the page's top left (pdftotext -bbox).
PdfWords wordsOf(const std::filesystem::path& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    PdfWords result;
    const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
    if (const auto m = page.match(html); m.hasMatch()) {
        result.width = m.captured(1).toDouble();
        result.height = m.captured(2).toDouble();
    }
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        result.words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                m.captured(4).toDouble(), m.captured(5)});
    }
    return result;
}

class PrintedListsFitThePageTest : public MeetReportsTest, public ::testing::WithParamInterface<QPageSize::PageSizeId> {
protected:
    PrintedListsFitThePageTest() {
        // The widest names the database holds: a name of 30 characters (20 of them the last name),
        // club and meet names of 30, in capitals and wide letters (the real files' longest, "Whitby O'Carlson,
        // Kennedy" and "Reno Aquatic Club Post NIAA Wa", are narrower).
        const db::Key club = this->club("MWWMWW", "WOLLENSWORTH MAWMOW AQUATIC WW");
        const db::Key longMeet = meet("WWMM MID-WINTER MEMORIAL MEETS", day(2013, 5, 4));
        const db::Key wide = swimmer("MAXIMWOW", "WOLLENSWORTHS-MAWMOW", "F", day(2001, 6, 1), club);
        swim(wide, longMeet, db::StrokeKey::Free, 50, 29.99);
        const db::Key team = swimmer("MWWMWW", "Relay", "", std::nullopt, club);
        relay(team, club, longMeet, db::StrokeKey::FreeRelay, 200, 158.0, {wide, ann, cat, eve});
    }

    // Prints with a PDF printer on the page size; returns the PDF's words.
    PdfWords printed(const char* name, const std::function<void(qtprint::QtPrinter&)>& print) {
        qtprint::QtPrinter pdf;
        pdf.setOutput(qtprint::QtPrinter::Output::Pdf);
        pdf.setPageSize(QPageSize(GetParam()));
        const auto file = m_out / (std::string(name) + ".pdf");
        pdf.setPdfFile(QString::fromStdString(file.string()));
        print(pdf);
        m_printable = QRectF(0, 0, pdf.pageWidth() / 20, pdf.pageHeight() / 20);
        return wordsOf(file);
    }

    // Every word inside the printable area, which is centred on the page by its margins.
    void expectInside(const PdfWords& pdf, const char* list) {
        ASSERT_FALSE(pdf.words.empty()) << list;
        const double left = (pdf.width - m_printable.width()) / 2;
        const double top = (pdf.height - m_printable.height()) / 2;
        const double slack = 0.5; // pdftotext rounds to hundredths of a point
        for (const auto& w : pdf.words) {
            EXPECT_GE(w.xMin, left - slack) << list << ": " << w.word.toStdString();
            EXPECT_LE(w.xMax, left + m_printable.width() + slack) << list << ": " << w.word.toStdString();
            EXPECT_GE(w.yMin, top - slack) << list << ": " << w.word.toStdString();
            EXPECT_LE(w.yMax, top + m_printable.height() + slack) << list << ": " << w.word.toStdString();
        }
    }
    static bool hasWord(const PdfWords& pdf, const QString& text) {
        return std::any_of(pdf.words.begin(), pdf.words.end(), [&](const Box& w) { return w.word.contains(text); });
    }

    wavelog::test::TempDir m_out;
    QRectF m_printable;
};

TEST_P(PrintedListsFitThePageTest, EveryWordOfEveryListLiesInsideThePrintableArea) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    FastestTimes ranking(m_db);
    const auto meet = zoneMeet();

    const auto rankingPdf = printed("ranking", [&](qtprint::QtPrinter& p) {
        const RankingQuery girls{db::StrokeKey::Free, 50, "F", 11, 12, 1};
        printing::TopTimeLists(p).printRanking(RankingList::rank(m_db, girls), girls, "11-12");
    });
    expectInside(rankingPdf, "Print");
    // The date column of the ranking ends inside the page, and the long names are shortened.
    EXPECT_TRUE(hasWord(rankingPdf, QStringLiteral("06-08-2013")));
    EXPECT_TRUE(hasWord(rankingPdf, QStringLiteral("\u2026")));
    EXPECT_FALSE(hasWord(rankingPdf, QStringLiteral("MEETS")));

    const auto relayPdf = printed("relay", [&](qtprint::QtPrinter& p) {
        const RankingQuery relay{db::StrokeKey::FreeRelay, 200, "F", 11, 12, 1};
        printing::TopTimeLists(p).printRanking(RankingList::rank(m_db, relay), relay, "11-12");
    });
    expectInside(relayPdf, "Print (relay)");

    const auto eventsPdf = printed("events", [&](qtprint::QtPrinter& p) {
        printing::TopTimeLists(p).printEvents(ranking, meet, m_out / "keys.txt");
    });
    expectInside(eventsPdf, "Print events");
    EXPECT_TRUE(hasWord(eventsPdf, QStringLiteral("MAXIMWOW")));

    expectInside(
        printed("top3",
                [&](qtprint::QtPrinter& p) { printing::TopTimeLists(p).printTop3(ranking, meet, m_out / "keys.txt"); }),
        "Print top 3");

    expectInside(
        printed("zone",
                [&](qtprint::QtPrinter& p) { ZoneEntry(m_db, meet).make_zone_file(5, m_out / "zone.txt", &p); }),
        "Zone entry report");
}

INSTANTIATE_TEST_SUITE_P(LetterAndA4, PrintedListsFitThePageTest, ::testing::Values(QPageSize::Letter, QPageSize::A4),
                         [](const auto& info) { return info.param == QPageSize::Letter ? "Letter" : "A4"; });

} // namespace
} // namespace wavelog::reports::test
