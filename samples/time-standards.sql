-- A made-up time standards file for `wavelog-cli stats` and Statistics in the desktop program.
-- Build it with: sqlite3 samples/TimesKV.mdb < samples/time-standards.sql
-- Classes rise from the fastest standard (ClassKey 1) to the slowest; a swim achieves the first
-- class whose Time it meets. Times are minutes * 100 + seconds, as in the results database.
CREATE TABLE TimeClass (ClassKey INTEGER PRIMARY KEY, ClassName TEXT);
CREATE TABLE Strokes (strokeKey INTEGER PRIMARY KEY, Stroke TEXT);
CREATE TABLE Course (courseKey INTEGER PRIMARY KEY, Course TEXT);
CREATE TABLE Times (TimeKey INTEGER PRIMARY KEY, MinAge INTEGER, Maxage INTEGER, Sex TEXT,
                    Distance INTEGER, Time REAL, ClassKey INTEGER, StrokeKey INTEGER, CourseKey INTEGER);

INSERT INTO TimeClass VALUES (1, 'AAAA'), (2, 'AAA'), (3, 'AA'), (4, 'A'), (5, 'BB'), (6, 'B');
INSERT INTO Strokes VALUES (1, 'Free'), (2, 'Back'), (3, 'Breast'), (4, 'Fly'), (5, 'IM');
INSERT INTO Course VALUES (1, 'YDS'), (2, 'LCM'), (3, 'SCM');

-- The AAAA standard of a 13-14 girl in yards, in seconds; other age groups, the boys and the
-- slower classes are derived from it.
CREATE TEMP TABLE Base (StrokeKey INTEGER, Distance INTEGER, Seconds REAL);
INSERT INTO Base VALUES (1, 50, 25.0), (1, 100, 54.0), (1, 200, 117.0), (1, 500, 315.0),
                        (2, 50, 28.5), (2, 100, 59.5), (3, 100, 66.0), (4, 50, 27.0), (5, 100, 61.0);
CREATE TEMP TABLE AgeGroup (MinAge INTEGER, Maxage INTEGER, Factor REAL);
INSERT INTO AgeGroup VALUES (0, 10, 1.30), (11, 12, 1.12), (13, 14, 1.00), (15, 18, 0.96);
CREATE TEMP TABLE SexFactor (Sex TEXT, Factor REAL);
INSERT INTO SexFactor VALUES ('F', 1.00), ('M', 0.93);

INSERT INTO Times (MinAge, Maxage, Sex, Distance, Time, ClassKey, StrokeKey, CourseKey)
SELECT MinAge, Maxage, Sex, Distance,
       CAST(s / 60 AS INTEGER) * 100 + round(s - CAST(s / 60 AS INTEGER) * 60, 2),
       ClassKey, StrokeKey, 1
FROM (SELECT a.MinAge, a.Maxage, x.Sex, b.Distance, b.StrokeKey, c.ClassKey,
             b.Seconds * a.Factor * x.Factor * (1 + 0.06 * (c.ClassKey - 1)) AS s
      FROM Base b, AgeGroup a, SexFactor x, TimeClass c);
