/*
 * A blank goes before non-negative numbers, so 7 gives " 7" and -7 gives "-7".
 */
#include "text/SignedText.h"

namespace wavelog::text {

std::string signedText(long number) {
    return (number >= 0 ? " " : "") + std::to_string(number);
}

} // namespace wavelog::text
