#!/usr/bin/env python3
"""Writes the record files of the sample meet samples/bluegrass-champs.mt4 (blueswmr.rc5,
blueextn.rc5, blueentr.rc5, bluesplt.rc5, bluerela.rc5), so that `import-meet` can be tried on the
samples. The swimmers are the made-up ones of samples/registration; the times are invented.

Usage: scripts/make-sample-meet.py [FOLDER]   (default: samples/ of this checkout)
"""
import os
import struct
import sys

# (first, last, sex, birth as yymmdd, initials, club, USS ID)
ATHLETES = [
    ("Nora", "Ashworth", "F", 120412, "NBA", "BLU", "KV0NBA041212"),
    ("Lily", "Beaumont", "F", 130905, "LIB", "BLU", "KV0LIB090513"),
    ("Eve", "Castellan", "F", 121211, "EMC", "BLU", "KV0EMC121112"),
    ("Jane", "Delacroix", "F", 120303, "JAD", "BLU", "KV0JAD030312"),
    ("Tom", "Eastwood", "M", 110202, "TOE", "RIV", "KV0TOE020211"),
    ("Sam", "Fairbanks", "M", 110707, "SJF", "RIV", "KV0SJF070711"),
    ("Ben", "Gallagher", "M", 111010, "BEG", "RIV", "KV0BEG101011"),
    ("Max", "Holloway", "M", 110505, "MAH", "RIV", "KV0MAH050511"),
    ("Zoe", "Ingram", "F", 101111, "ZOI", "HIL", "KV0ZOI111110"),
    ("Ola", "Jansen", "F", 100101, "OLJ", "HIL", "KV0OLJ010110"),
    # A relay team is an athlete record of its own, named after its club.
    ("BLU", "Bluegrass Barracudas", "F", 0, "", "BLU", ""),
]

# (athlete number, event position in the .mt4, finals time as minutes*100+seconds,
#  cumulative finals splits, relay line-up as athlete numbers or None)
ENTRIES = [
    (2, 1, 38.45, [], None),
    (3, 1, 36.90, [], None),
    (1, 2, 102.31, [29.80, 102.31], None),
    (1, 6, 30.12, [], None),
    (1, 8, 110.55, [33.10, 110.55], None),
    (4, 2, 104.88, [], None),
    (4, 4, 119.02, [], None),
    (4, 7, 218.40, [32.10, 107.50, 143.20, 218.40], None),
    (9, 2, 59.98, [28.70, 59.98], None),
    (9, 6, 29.40, [], None),
    (10, 10, 27.15, [], None),
    (5, 3, 58.21, [], None),
    (5, 9, 540.12, [], None),
    (6, 3, 100.05, [], None),
    (6, 5, 114.33, [], None),
    (7, 5, 116.90, [], None),
    (8, 3, 57.60, [27.90, 57.60], None),
    (8, 9, 532.80, [], None),
    (11, 11, 158.30, [29.10, 59.20, 128.90, 158.30], (1, 4, 9, 3)),
]

FINALS = 3


def text(value, width):
    return value.encode("cp1252").ljust(width, b" ")[:width]


def athlete_record(athlete, first_entry):
    first, last, sex, birth, initials, club, _ = athlete
    return (text(first, 20) + text(last, 30) + struct.pack("<hh", 0, 0) + text(sex, 2) +
            struct.pack("<f", birth) + text(initials, 4) + text(club, 6) + text("KV", 4) +
            struct.pack("<h", first_entry))


def extension_record(athlete):
    return text("", 20) + text(athlete[6], 14)


def entry_record(event, finals, line_up, first_split, next_entry):
    record = bytearray(51)
    struct.pack_into("<h", record, 0, event)
    struct.pack_into("<f", record, 14, finals)
    struct.pack_into("<h", record, 30, line_up)
    struct.pack_into("<h", record, 32, first_split)
    record[38] = 1  # attached
    struct.pack_into("<h", record, 49, next_entry)
    return bytes(record)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "samples")

    entries, splits, line_ups = [], [], []
    first_entry = [0] * len(ATHLETES)
    last_entry = [0] * len(ATHLETES)
    for athlete, event, finals, split_times, legs in ENTRIES:
        first_split = 0
        for i, time in enumerate(split_times):
            number = len(splits) + 1
            is_last = i == len(split_times) - 1
            splits.append(struct.pack("<fhh", time, FINALS, 0 if is_last else number + 1))
            if i == 0:
                first_split = number
        line_up = 0
        if legs:
            line_ups.append(struct.pack("<hhhhh", 0, *legs))
            line_up = len(line_ups)
        entries.append([event, finals, line_up, first_split, 0])
        number = len(entries)
        index = athlete - 1
        if last_entry[index]:
            entries[last_entry[index] - 1][4] = number
        else:
            first_entry[index] = number
        last_entry[index] = number

    files = {
        "blueswmr.rc5": b"".join(athlete_record(a, first_entry[i]) for i, a in enumerate(ATHLETES)),
        "blueextn.rc5": b"".join(extension_record(a) for a in ATHLETES),
        "blueentr.rc5": b"".join(entry_record(*e) for e in entries),
        "bluesplt.rc5": b"".join(splits),
        "bluerela.rc5": b"".join(line_ups),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
