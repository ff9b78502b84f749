/*
 * Maps course keys 1 to 3 to the names YDS, LCM and SCM and back: name() and keyOfExactName()
 * index one static list, and keyOfName() cleans typed text before the exact lookup and throws
 * InputError when nothing matches.
 */
#include "db/CourseNames.h"

#include "db/InputError.h"
#include "text/TextCase.h"

namespace wavelog::db {

const std::vector<std::string>& CourseNames::names() {
    static const std::vector<std::string> all = {"YDS", "LCM", "SCM"};
    return all;
}

std::string CourseNames::name(Key courseKey) {
    const auto& all = names();
    // Keys are 1-based, so key 3 reads all[2], while 0 or 4 give empty text.
    if (courseKey < 1 || courseKey > static_cast<Key>(all.size()))
        return {};
    return all[static_cast<std::size_t>(courseKey - 1)];
}

Key CourseNames::keyOfExactName(std::string_view name) {
    const auto& all = names();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == name)
            return static_cast<Key>(i + 1);
    return 0;
}

Key CourseNames::keyOfName(std::string_view typed) {
    const std::string name = text::toUpper(text::trimBlanks(std::string(typed)));
    // Short course yards is what a few files and users call the yards course.
    if (const Key key = keyOfExactName(name == "SCY" ? "YDS" : name))
        return key;
    throw InputError("course", std::string(typed) + ": use YDS, LCM or SCM");
}

} // namespace wavelog::db
