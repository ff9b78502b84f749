// Where each field the program takes lies in an SDIF record: every column position of the format
// is written here and nowhere else.
#pragma once

#include <cstddef>

namespace wavelog::import::sdif {

// A field of a record: its first column (1-based, as the format's tables count) and its width.
struct Field {
    std::size_t column;
    std::size_t width;
};

// Every record is held as exactly this many characters.
inline constexpr std::size_t kRecordLength = 160;

inline constexpr Field kRecordCode{1, 2};

namespace B1 {
inline constexpr Field meetName{12, 30};
inline constexpr Field city{86, 20};
inline constexpr Field state{106, 2};
inline constexpr Field startDate{122, 8}; // MMDDYYYY
// The course letter with the blank columns around it, and the one column where files keep the letter.
inline constexpr Field course{138, 21};
inline constexpr Field courseLetter{150, 1};
} // namespace B1

namespace C1 {
inline constexpr Field teamCode{12, 6};
inline constexpr Field teamCodeExtension{150, 1};
// The club's own heading, for adding a club the district does not know yet.
inline constexpr Field teamName{18, 30};
inline constexpr Field address1{64, 22};
inline constexpr Field address2{86, 22};
inline constexpr Field city{108, 20};
inline constexpr Field state{128, 2};
inline constexpr Field postalCode{130, 10};
} // namespace C1

namespace D0 {
inline constexpr Field name{12, 28};
inline constexpr Field ussNumber{40, 12};
inline constexpr Field attachCode{52, 1};
inline constexpr Field birthDate{56, 8}; // MMDDYYYY
// The swimmer's age at the meet, or a school class ("FR", "SR") in high-school files.
inline constexpr Field ageOrClass{64, 2};
inline constexpr Field sex{66, 1};
inline constexpr Field distance{68, 4};
inline constexpr Field stroke{72, 1};
inline constexpr Field prelimTime{98, 8};
inline constexpr Field prelimCourse{106, 1};
inline constexpr Field finalsTime{116, 8};
inline constexpr Field finalsCourse{124, 1};
} // namespace D0

namespace D3 {
inline constexpr Field ussId{3, 14};
}

namespace E0 {
inline constexpr Field distance{22, 4};
inline constexpr Field stroke{26, 1};
inline constexpr Field prelimTime{55, 8};
inline constexpr Field prelimCourse{63, 1};
inline constexpr Field finalsTime{73, 8};
inline constexpr Field finalsCourse{81, 1};
} // namespace E0

namespace F0 {
inline constexpr Field name{23, 28};
inline constexpr Field birthDate{66, 8}; // MMDDYYYY
inline constexpr Field sex{76, 1};
inline constexpr Field ussId{93, 14};
} // namespace F0

namespace G0 {
inline constexpr Field name{16, 28};
inline constexpr Field ussNumber{44, 12};
inline constexpr Field splitCount{57, 2};
inline constexpr std::size_t firstSplitColumn = 64;
inline constexpr std::size_t splitWidth = 8;
inline constexpr std::size_t splitsPerRecord = 10;
// The round whose times the record gives: P prelim, S swim-off, F final; blank in older files.
inline constexpr Field round{144, 1};
} // namespace G0

// Within the 12-character USS number: LSC (1-2), initials (4-6), birth code digits (7-12).
namespace UssNumber {
inline constexpr Field lsc{1, 2};
inline constexpr Field initials{4, 3};
inline constexpr Field birthCode{7, 6};
} // namespace UssNumber

} // namespace wavelog::import::sdif
