#!/usr/bin/env python3
"""Writes the seed files of the fuzz targets into corpus/<target>/: small, well-formed inputs of
each reader, made here so that the fuzzers start from files that reach deep into the readers."""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def save(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# --- SDIF: 160-column records, columns counted from 1 -------------------------------------------

def record(code, fields):
    line = bytearray(b" " * 160)
    line[0:2] = code.encode()
    for column, text in fields:
        data = text.encode("cp1252")
        line[column - 1:column - 1 + len(data)] = data
    return bytes(line).rstrip(b" ")


def sdif_file():
    lines = [
        record("A0", [(3, "1V3"), (12, "Meet Results")]),
        record("B1", [(12, "Spring Invitational"), (86, "Springfield"), (106, "KV"),
                      (122, "03152024"), (130, "03172024"), (141, "0"), (150, "Y")]),
        record("C1", [(12, "KVABC"), (18, "Aqua Bears Club")]),
        record("D0", [(12, "Smith, Anna M"), (40, "KV ANM041510"), (52, "A"), (68, " 100"), (72, "1"),
                      (98, " 1:02.34"), (106, "Y"), (116, " 1:01.50"), (124, "Y")]),
        record("G0", [(16, "Smith, Anna M"), (44, "KV ANM041510"), (57, " 4"),
                      (64, "   29.10"), (72, " 1:01.50"), (80, " 1:33.00"), (88, " 2:05.22")]),
        record("D3", [(3, "041510ANNMSMIT")]),
        record("D0", [(12, "Jones, Bob"), (40, "KV BOJ120909"), (68, "1650"), (72, "1"),
                      (116, "17:45.99"), (124, "S")]),
        record("G0", [(16, "Jones, Bob"), (44, "KV BOJ120909"), (57, "12")] +
               [(64 + 8 * i, "%8.2f" % (30.0 + i)) for i in range(10)]),
        record("G0", [(16, "Jones, Bob"), (44, "KV BOJ120909"), (57, "12"),
                      (64, " 5:10.00"), (72, " 5:40.00")]),
        record("E0", [(12, "A"), (22, " 200"), (26, "6"), (55, " 1:50.00"), (63, "L"), (73, "NS"), (81, "L")]),
        record("F0", [(16, "Smith, Anna M"), (44, "KV ANM041510")]),
        record("G0", [(16, "Smith, Anna M"), (44, "KV ANM041510"), (57, " 2"), (64, "   27.00"), (72, "   55.00")]),
        record("Z0", [(3, "results")]),
    ]
    return b"\r\n".join(lines) + b"\r\n"


# --- meet description files -----------------------------------------------------------------------

MT4 = (b"Kelp 4.0\r\nSpring Invitational\r\nSpringfield, KV\r\n03/15/2024\r\nYDS\r\n"
       b"Sessions:  2\r\nSaturday AM\r\n10,F\r\nSaturday PM\r\n20,M\r\n"
       b"1,F,0,10,50,Free,35.19,0,1,links\r\n"
       b"2,M,11,12,100,Back,1:20.00,0,0,\r\n"
       b"3,\"F\",13,14,200,IM,0,0,1,\r\n"
       b"4,M,15,99,400,Free Relay,0,0,0,\r\n")

MT4_LINES = (b"Kelp 4.0\r\nSpring Invitational\r\nSpringfield\r\n20240315\r\nLCM\r\nSessions:  1\r\n"
             b"Day one\r\n4,F\r\n"
             b"1\r\nF\r\n0\r\n10\r\n50\r\nFree\r\n35.19\r\n0\r\n1\r\nlinks\r\n"
             b"2\r\nM\r\n11\r\n12\r\n100\r\nBreast\r\n0\r\n0\r\n0\r\n\r\n")

MT4_OLDER = b"Winter Meet,12-01-1999,SCM\r\nF,9,10,50,Fly,0,0\r\nM,9,10,50,Back,0,0\r\n"

MT6 = (b"[Meet]\r\nName=Spring Invitational\r\nDate=2024-03-15\r\nLocation=Springfield\r\n"
       b"SeedCourse=LCM\r\nMeetType=AgeGroup\r\nEventCount=2\r\n"
       b"[Event1]\r\nSex=F\r\nName=1\r\nDistance=50\r\nStroke=free\r\nAgeClass=AgeGroup\r\n"
       b"Minage=0\r\nMaxage=25\r\nSlowCut LCM=35.19\r\nFinals=true\r\n"
       b"[Event2]\r\nSex=M\r\nName=2A\r\nDistance=100\r\nStroke=back\r\nAgeClass=Senior\r\nFinals=false\r\n")


# --- meet record files -------------------------------------------------------------------------

def text(value, width):
    return value.encode("cp1252").ljust(width, b" ")[:width]


def athlete(first, last, sex, birth, club, first_entry):
    r = text(first, 20) + text(last, 30) + b"\0" * 4 + text(sex, 2) + struct.pack("<f", birth)
    r += text("", 4) + text(club, 6) + text("KV", 4) + struct.pack("<h", first_entry)
    assert len(r) == 76
    return r


def extension(uss_id):
    return text("", 20) + text(uss_id, 14)


def entry(event, prelim, finals, line_up, first_split, next_entry, attached=1):
    r = bytearray(51)
    r[0:2] = struct.pack("<h", event)
    r[6:10] = struct.pack("<f", prelim)
    r[14:18] = struct.pack("<f", finals)
    r[30:32] = struct.pack("<h", line_up)
    r[32:34] = struct.pack("<h", first_split)
    r[38] = attached
    r[49:51] = struct.pack("<h", next_entry)
    return bytes(r)


def split(time, kind, next_split):
    return struct.pack("<fhh", time, kind, next_split)


def line_up(*legs):
    return b"\0\0" + b"".join(struct.pack("<h", leg) for leg in legs)


def record_files(flags):
    swmr = (athlete("Anna", "Smith", "F", 20100415, "ABC", 1) + athlete("Bob", "Jones", "M", 20091209, "ABC", 3)
            + athlete("ABC Relay A", "", "F", 0, "ABC", 4))
    extn = extension("041510ANNMSMIT") + extension("120909BOBJONES")
    entr = (entry(1, 35.19, 34.80, 0, 1, 2) + entry(2, 0, 120.55, 0, 3, 0)
            + entry(1, 29.1, 0, 0, 0, 0) + entry(4, 0, 215.0, 1, 0, 0))
    splt = split(17.1, 2, 2) + split(35.19, 2, 0) + split(58.0, 3, 4) + split(120.55, 3, 0)
    rela = line_up(1, 2, 1, 2)
    return bytes([flags]) + b"#rc#".join([swmr, extn, entr, splt, rela])


# --- ini files: section, key, value, watched section and key, then the file --------------------

def ini_input(section, key, value, watched_section, watched_key, contents):
    parts = b""
    for s in (section, key, value, watched_section, watched_key):
        parts += s.replace(b"\\", b"\\\\") + b"\\;"
    return parts + contents


INI = b"[Database]\r\nPath=C:\\SWIM\r\nFilename=Swimdata\r\nLSC=KV\r\n\r\n[Year]\r\nFormat=2000\r\n"


# --- dBase-III tables ---------------------------------------------------------------------------

def dbf(fields, rows, deleted=()):
    record_length = 1 + sum(width for _, _, width in fields)
    header_length = 32 + 32 * len(fields) + 1
    out = struct.pack("<BBBBIHH20x", 3, 124, 3, 15, len(rows), header_length, record_length)
    for name, kind, width in fields:
        out += name.encode().ljust(11, b"\0") + kind.encode() + b"\0" * 4 + bytes([width, 0]) + b"\0" * 14
    out += b"\r"
    for i, row in enumerate(rows):
        out += b"*" if i in deleted else b" "
        for (name, kind, width) in fields:
            value = row.get(name, "").encode("cp1252")
            out += value.rjust(width, b" ") if kind == "N" else value.ljust(width, b" ")[:width]
    return out + b"\x1a"


CLUB_FIELDS = [("CODE", "C", 8), ("NAME", "C", 40), ("HPHONE", "C", 15), ("ADDR1", "C", 40),
               ("CITY", "C", 30), ("STATE", "C", 2), ("ZIP1", "C", 5), ("ZIP2", "C", 4),
               ("CONAME", "C", 30), ("EMAIL", "C", 40)]
ATHLETE_FIELDS = [("USSID", "C", 14), ("L_NAME", "C", 20), ("F_NAME", "C", 15), ("PF_NAME", "C", 15),
                  ("MI", "C", 1), ("BIRTH", "D", 8), ("SEX", "C", 1), ("CLUB", "C", 6),
                  ("REGYEAR", "N", 4), ("INITS", "C", 3)]


def main():
    save("sdif", "results.sd3", sdif_file())
    save("sdif", "lf-only.sd3", sdif_file().replace(b"\r\n", b"\n"))
    save("meet", "sessions.mt4", MT4)
    save("meet", "lines.mt4", MT4_LINES)
    save("meet", "older.mt4", MT4_OLDER)
    save("meet", "settings.mt6", MT6)
    save("meet_record_files", "newer", record_files(0))
    save("meet_record_files", "older-capitals", record_files(3))
    save("ini_file", "existing-key", ini_input(b"Database", b"LSC", b"PV", b"Year", b"Format", INI))
    save("ini_file", "new-section", ini_input(b"Window", b"Left", b" 120 ", b"Database", b"Path", INI))
    save("ini_file", "new-file", ini_input(b"Database", b"Path", b"", b"Database", b"Path", b""))
    save("dbase", "club3.dbf", dbf(CLUB_FIELDS, [
        {"CODE": "KVABC", "NAME": "Aqua Bears", "CITY": "Springfield", "STATE": "KV", "ZIP1": "12345",
         "ZIP2": "6789", "EMAIL": "coach@example.org"},
        {"CODE": " KVXYZ", "NAME": "Gone Club"}], deleted=(1,)))
    save("dbase", "athlete3.dbf", dbf(ATHLETE_FIELDS, [
        {"USSID": "041510ANNMSMIT", "L_NAME": "Smith", "F_NAME": "Anna", "MI": "M", "BIRTH": "20100415",
         "SEX": "F", "CLUB": "ABC", "REGYEAR": "2024", "INITS": "ANM"},
        {"USSID": "120909BOBJONES", "L_NAME": "Jones", "F_NAME": "Bob", "BIRTH": "", "SEX": "", "CLUB": "ABC"}]))


if __name__ == "__main__":
    main()
