// One event of a meet description file: who may swim it (sex, ages), what is swum (distance,
// stroke, course) and its time cuts, with the names the event lists and web pages print.
#pragma once

#include "db/Value.h"

#include <string>
#include <string_view>

namespace wavelog::meetfile {

class clsEvents {
public:
    int Eventnumber() const { return m_eventnumber; }
    void setEventnumber(int number) { m_eventnumber = number; }

    // One character: "F", "M" or another code; empty when the file gave none.
    const std::string& sex() const { return m_sex; }
    // Keeps the first character of the value once it is in capitals and trimmed.
    void setSex(std::string_view value);

    int Minage() const { return m_minage; }
    void setMinage(int age) { m_minage = age; }
    int Maxage() const { return m_maxage; }
    void setMaxage(int age) { m_maxage = age; }

    int Distance() const { return m_distance; }
    void setDistance(int distance) { m_distance = distance; }

    // "Free", "Back", "Breast", "Fly", "IM", "Free Relay", "Medley Relay", or empty.
    const std::string& stroke() const { return m_stroke; }
    // Turns a meet file's stroke value into one of the names above. A value that names no stroke
    // the program knows leaves the stroke as it was: meet files carry other events (diving) that
    // keep whatever an earlier value gave.
    void setStroke(std::string_view value);

    // Packed swim times (minutes * 100 + seconds).
    float slowcut() const { return m_slowcut; }
    void setSlowcut(float cut) { m_slowcut = cut; }
    float fastcut() const { return m_fastcut; }
    void setFastcut(float cut) { m_fastcut = cut; }

    bool Final() const { return m_final; }
    void setFinal(bool final) { m_final = final; }

    // The meet's course text ("YDS", "LCM", "SCM" or as the file wrote it).
    const std::string& course() const { return m_course; }
    void setCourse(std::string_view course) { m_course = std::string(course); }

    const std::string& Links() const { return m_links; }
    void setLinks(std::string_view links) { m_links = std::string(links); }

    // " 11- 12", " 15/O" (maximum 100), " 10&U" (minimum 0), " Senior " (minimum 0, maximum 25).
    std::string AgeString() const;
    // " 100 YDS Free"
    std::string strokeName() const;
    // "Girl's  11- 12 100 YDS Free": a prefix by sex and age (Girl's/Boy's below 18, Women's/Men's
    // from 18), the age text and the stroke name.
    std::string eventName() const;
    // " 11- 12 100 Free"
    std::string Name() const;

    db::Key getStrokeKey() const;
    bool isRelay() const;

private:
    int m_eventnumber = 0;
    std::string m_sex;
    int m_minage = 0;
    int m_maxage = 0;
    int m_distance = 0;
    std::string m_stroke;
    float m_slowcut = 0;
    float m_fastcut = 0;
    bool m_final = false;
    std::string m_course;
    std::string m_links;
};

} // namespace wavelog::meetfile
