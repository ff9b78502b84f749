/*
 * Turns a meet file's sex and stroke values into fixed codes and names as they are set, and builds
 * the printed names from the stored fields: eventName() joins a prefix with AgeString() and
 * strokeName(), while Name() joins AgeString() with the distance and the stroke.
 */
#include "meetfile/clsEvents.h"

#include "db/Codes.h"
#include "text/SignedText.h"
#include "text/TextCase.h"

namespace wavelog::meetfile {

using text::signedText;

void clsEvents::setSex(std::string_view value) {
    const std::string code = text::trimBlanks(text::toUpper(value));
    m_sex = text::leftChars(code, 1);
}

void clsEvents::setStroke(std::string_view value) {
    // The first three characters, in capitals, choose the stroke: "Freestyle" and "free" both give
    // "Free". The Free Relay test compares the whole value as written, so "free relay" gives
    // "Free".
    const std::string head = text::toUpper(text::leftChars(value, 3));
    if (head == "FRE")
        m_stroke = value == "FREE RELAY" ? "Free Relay" : "Free";
    else if (head == "FLY" || head == "BUT")
        m_stroke = "Fly";
    else if (head == "BRE")
        m_stroke = "Breast";
    else if (head == "BAC")
        m_stroke = "Back";
    else if (head == "IM")
        m_stroke = "IM"; // only a value of exactly two characters has this head
    else if (head == "REL")
        m_stroke = "Free Relay";
    else if (head == "MED")
        m_stroke = "Medley Relay";
}

std::string clsEvents::AgeString() const {
    // A nonzero minimum picks the range form, where a maximum of 100 means "and over"; otherwise a
    // maximum of 25 is the senior group and any other maximum gives the "and under" form.
    if (m_minage != 0)
        return signedText(m_minage) + (m_maxage == 100 ? "/O" : "-" + signedText(m_maxage));
    if (m_maxage == 25)
        return " Senior ";
    return signedText(m_maxage) + "&U";
}

std::string clsEvents::strokeName() const {
    return signedText(m_distance) + " " + m_course + " " + m_stroke;
}

std::string clsEvents::eventName() const {
    std::string prefix;
    // Only the maximum age chooses the prefix: 17 gives Girl's or Boy's, 18 gives Women's or
    // Men's; a sex other than F or M gives Swimmer's.
    if (m_maxage < 18)
        prefix = m_sex == "F" ? "Girl's " : m_sex == "M" ? "Boy's " : "Swimmer's";
    else
        prefix = m_sex == "F" ? "Women's " : m_sex == "M" ? "Men's " : "Swimmer's";
    return prefix + AgeString() + strokeName();
}

std::string clsEvents::Name() const {
    return AgeString() + signedText(m_distance) + " " + m_stroke;
}

db::Key clsEvents::getStrokeKey() const {
    return db::stroke::getStrokeKey(m_stroke);
}

bool clsEvents::isRelay() const {
    return db::stroke::isRelay(getStrokeKey());
}

} // namespace wavelog::meetfile
