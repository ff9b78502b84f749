// A value typed by a user (a command-line option, a dialog's field) that the program cannot take.
// Both front ends show it as it is; the text already names the value and what would be accepted.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace wavelog::db {

class InputError : public std::invalid_argument {
public:
    // field: what the value was meant to be, in lower case ("course", "stroke", "location"), so that a
    // front end can point at its own option or control. message: what is wrong and what is accepted,
    // e.g. "MILES: use YDS, LCM or SCM"; it does not repeat the field. missing: no value was given
    // at all (an empty field with nothing to fall back on), e.g. "You must enter a meet name".
    InputError(std::string field, const std::string& message, bool missing = false)
        : std::invalid_argument(message), m_field(std::move(field)), m_missing(missing) {}

    const std::string& field() const { return m_field; }
    bool missing() const { return m_missing; }

private:
    std::string m_field;
    bool m_missing;
};

} // namespace wavelog::db
