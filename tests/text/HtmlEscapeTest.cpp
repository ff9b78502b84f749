// A page value is escaped the same wherever it stands; a mailto address has its own escaper.
#include "text/HtmlEscape.h"

#include <gtest/gtest.h>

namespace wavelog::text::test {
namespace {

TEST(HtmlEscape, EachPlaceEscapesWhatWouldEndIt) {
    const std::string markup = R"(Tom & "Jerry" <b onclick='x'>)";
    EXPECT_EQ(htmlText(markup), "Tom &amp; &quot;Jerry&quot; &lt;b onclick=&#39;x&#39;&gt;");
    EXPECT_EQ(mailtoAddress(markup), "Tom%20%26%20%22Jerry%22%20%3Cb%20onclick%3D%27x%27%3E");
}

TEST(HtmlEscape, OrdinaryValuesStayAsTheyAre) {
    EXPECT_EQ(htmlText("Mary O'Brien"), "Mary O&#39;Brien");
    EXPECT_EQ(htmlText("ABC.htm"), "ABC.htm");
    EXPECT_EQ(htmlText("Zo\xc3\xab Smith-Jones, 1:05.32"), "Zo\xc3\xab Smith-Jones, 1:05.32");
    EXPECT_EQ(mailtoAddress("coach.bob+swim@abc-club.org"), "coach.bob+swim@abc-club.org");
    // Bytes beyond ASCII (an accented letter in UTF-8) are escaped byte by byte.
    EXPECT_EQ(mailtoAddress("j\xc3\xa9@x.org"), "j%C3%A9@x.org");
}

} // namespace
} // namespace wavelog::text::test
