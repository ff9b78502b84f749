// A small time standards file for tests: the four tables, strokes 1-5 and courses 1-3.
#pragma once

#include "db/dBase.h"

#include <string>

namespace wavelog::reports::test {

// Creates base + ".mdb" with the tables; returns its name. Add standards with addStandard.
inline std::string makeStandardsFile(db::dBase& file, const std::string& base) {
    file.createDB(base);
    file.executeScript("CREATE TABLE Times (TimeKey INTEGER PRIMARY KEY, MinAge INTEGER, Maxage INTEGER, Sex TEXT, "
                       "Distance INTEGER, Time REAL, ClassKey INTEGER, StrokeKey INTEGER, CourseKey INTEGER);"
                       "CREATE TABLE TimeClass (ClassKey INTEGER PRIMARY KEY, ClassName TEXT);"
                       "CREATE TABLE Strokes (strokeKey INTEGER PRIMARY KEY, strokeName TEXT);"
                       "CREATE TABLE Course (courseKey INTEGER PRIMARY KEY, courseName TEXT);"
                       "INSERT INTO Strokes (strokeKey) VALUES (1), (2), (3), (4), (5);"
                       "INSERT INTO Course (courseKey) VALUES (1), (2), (3);");
    return file.getPath();
}

inline void addClass(db::dBase& file, int key, const std::string& name) {
    file.execute("INSERT INTO TimeClass (ClassKey, ClassName) VALUES (?1, ?2)", key, name);
}

struct StandardRow {
    int minAge, maxAge;
    const char* sex;
    int distance;
    double time;
    int classKey, strokeKey, courseKey;
};

inline void addStandard(db::dBase& file, const StandardRow& r) {
    file.execute("INSERT INTO Times (MinAge, Maxage, Sex, Distance, Time, ClassKey, StrokeKey, CourseKey) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                 r.minAge, r.maxAge, r.sex, r.distance, r.time, r.classKey, r.strokeKey, r.courseKey);
}

} // namespace wavelog::reports::test
