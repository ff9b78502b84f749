// Numbers typed or read are taken whole or not at all: no wrap-around, no trailing letters, no
// other bases.
#include "text/WholeNumber.h"

#include <gtest/gtest.h>
#include <limits>

namespace wavelog::text::test {
namespace {

// At most one leading sign is taken, with no spaces, prefixes, exponents or fractions. Values
// beyond 32 bits are kept up to INT64_MAX, and a longer number is refused rather than wrapped.
TEST(WholeNumber, ReadWholeOrRefused) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    for (const auto& c : {Case{"0", 0}, Case{"-1", -1}, Case{"+7", 7}, Case{"2147483648", 2147483648LL},
                          Case{"4294967297", 4294967297LL}, Case{"9223372036854775807", INT64_MAX},
                          Case{"12345678901234567890", std::nullopt}, Case{"", std::nullopt}, Case{"-", std::nullopt},
                          Case{"+", std::nullopt}, Case{"+-1", std::nullopt}, Case{" 5", std::nullopt},
                          Case{"5 ", std::nullopt}, Case{"0x10", std::nullopt}, Case{"1e3", std::nullopt},
                          Case{"12abc", std::nullopt}, Case{"3.0", std::nullopt}}) {
        EXPECT_EQ(parseWholeNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

// Both bounds are inclusive, so 1 and 2147483647 pass. Zero, anything above the upper bound,
// numbers too large for int64 and empty text all come back empty.
TEST(WholeNumber, ARangeRefusesWhatIsOutside) {
    constexpr std::int64_t keyMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(parseWholeNumber("1", 1, keyMax), 1);
    EXPECT_EQ(parseWholeNumber("2147483647", 1, keyMax), keyMax);
    for (const char* text : {"0", "-1", "2147483648", "4294967297", "99999999999999999999", ""})
        EXPECT_FALSE(parseWholeNumber(text, 1, keyMax)) << '"' << text << '"';
}

} // namespace
} // namespace wavelog::text::test
