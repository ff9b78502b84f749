// Each place in a page has its escaper: text, attribute value, mailto address.
#include "text/HtmlEscape.h"

#include <gtest/gtest.h>

namespace wavelog::text::test {
namespace {

TEST(HtmlEscape, EachPlaceEscapesWhatWouldEndIt) {
    const std::string markup = R"(Tom & "Jerry" <b onclick='x'>)";
    EXPECT_EQ(htmlText(markup), "Tom &amp; &quot;Jerry&quot; &lt;b onclick='x'&gt;");
    EXPECT_EQ(htmlAttribute(markup), "Tom &amp; &quot;Jerry&quot; &lt;b onclick=&#39;x&#39;&gt;");
    EXPECT_EQ(mailtoAddress(markup), "Tom%20%26%20%22Jerry%22%20%3Cb%20onclick%3D%27x%27%3E");
}

TEST(HtmlEscape, OrdinaryValuesStayAsTheyAre) {
    EXPECT_EQ(htmlText("Mary O'Brien"), "Mary O'Brien");
    EXPECT_EQ(htmlAttribute("ABC.htm"), "ABC.htm");
    EXPECT_EQ(mailtoAddress("coach.bob+swim@abc-club.org"), "coach.bob+swim@abc-club.org");
    // Bytes beyond ASCII (an accented letter in UTF-8) are escaped byte by byte.
    EXPECT_EQ(mailtoAddress("j\xc3\xa9@x.org"), "j%C3%A9@x.org");
}

} // namespace
} // namespace wavelog::text::test
