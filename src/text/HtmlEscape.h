// Values written into the web pages, escaped so that no value (a name, a club's e-mail address, a
// meet name) can open a tag, end an attribute or add one. Every page writer uses these two and no
// other.
#pragma once

#include <string>
#include <string_view>

namespace wavelog::text {

// Element text or an attribute value in either kind of quotes: & < > " and ' as entities. A browser
// shows O&#39;Brien as O'Brien; every other byte stays as it is.
std::string htmlText(std::string_view text);

// An e-mail address as the URL of a mailto: link: letters, digits and @ . _ + - as they are, every
// other byte as %XX. The result holds no blank, quote, angle bracket, ampersand or equals sign, so it
// stays one attribute value even where the page leaves the value unquoted.
std::string mailtoAddress(std::string_view address);

} // namespace wavelog::text
