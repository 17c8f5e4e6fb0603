#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/fixpaste.dat, the paste repairs, from the province table data/prov.dat.

Run by hand after prov.dat changes:  python3 tools/fixpaste/make_fixpaste.py

How the table works. Each record is applied in file order: while its search text occurs in
the pasted line, the FIRST character of the first occurrence is replaced by the replacement
text; the rest of the occurrence stays. The paste reader then skips what it does not
understand, but it takes the first S, C, H or - after a location for the kind, the first A
or F for a unit letter and the first three letters that are a province for a location. So
every replacement writes the system's word followed by a blank, and the letters a
replacement leaves behind that the reader would misread are removed by later records, each
searched for with the rest of its word as context. A record whose replacement would bring
its search text back would repeat without end; the program skips such records, and this
script writes none.
"""

import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
COUNTRIES = ["ENG", "FRA", "GER", "RUS", "TUR", "AUS", "ITA"]
KIND_LETTERS = set("SCH-")
UNIT_LETTERS = set("AF")
# What follows a unit's location: the kinds.
KIND_CONTEXTS = (" -", " H", " S", " C")

KIND_WORDS = [("supports", "S"), ("support", "S"), ("convoys", "C"), ("convoy", "C"),
              ("holds", "H"), ("hold", "H"), ("stands", "H"), ("stand", "H"),
              ("moves", "-"), ("move", "-"), ("attacks", "-"), ("attack", "-")]
OTHER_NAMES = [("Saint Petersburg", "stp"), ("St. Petersburg", "stp"),
               ("Mid Atlantic Ocean", "MAO"), ("Heligoland", "HEL"), ("Helgoland Bight", "HEL"),
               ("Helgoland", "HEL"), ("English Channel", "ENG"), ("Western Med", "WES"),
               ("Eastern Med", "EAS"), ("Norwegian", "NWG"), ("Barents", "BAR"),
               ("Tyrrhenian", "TYS"), ("Tyrol", "tyr"), ("Sebastopol", "sev"), ("Romania", "rum"),
               ("Istanbul", "con"), ("Gulf of Lyon", "LYO"), ("Mid-Atlantic", "MAO"),
               ("Mid Atlantic", "MAO"), ("Baltic", "BAL"), ("Adriatic", "ADR"), ("Bothnia", "BOT"),
               ("Adriatic Sea", "ADR"), ("Ionian", "ION"), ("Aegean", "AEG")]
POWERS = [("Austria-Hungary", "AUS"), ("Austro-Hungarian", "AUS"), ("England", "ENG"),
          ("English", "ENG"), ("Britain", "ENG"), ("British", "ENG"), ("France", "FRA"),
          ("French", "FRA"), ("Germany", "GER"), ("German", "GER"), ("Russia", "RUS"),
          ("Russian", "RUS"), ("Turkey", "TUR"), ("Turkish", "TUR"), ("Austria", "AUS"),
          ("Austrian", "AUS"), ("Italy", "ITA"), ("Italian", "ITA")]
COAST_WORDS = ["n", "s", "e"]


def read_provinces(path):
    """(abbreviation, name) of every record of prov.dat."""
    provinces = []
    with open(path, newline="") as lines:
        for line in lines:
            if line.strip():
                items = [item.strip().strip('"') for item in line.strip().split(",")]
                provinces.append((items[0], items[-1]))
    return provinces


def repeats_without_end(search, replacement, mode):
    if not search:
        return True
    rebuilt = replacement + search[1:]
    return search in rebuilt if mode == "case" else search.upper() in rebuilt.upper()


class Table:
    def __init__(self, provinces):
        self.abbrevs = [abbrev for abbrev, _ in provinces]
        self.records = []

    def add(self, search, replacement, mode="any"):
        record = (search, replacement, mode)
        if record not in self.records and not repeats_without_end(*record):
            self.records.append(record)

    def touches_an_abbreviation(self, text):
        upper = text.upper()
        return any(upper in name.upper() for name in self.abbrevs + COUNTRIES)

    def remove_first_letter(self, search, mode="any"):
        """Removes the first letter of search, except where it ends an abbreviation: there
        the abbreviation is written once more in front, so a copy loses the letter."""
        for abbrev in self.abbrevs + COUNTRIES:
            last = abbrev[-1]
            if (last == search[0]) if mode == "case" else (last.upper() == search[0].upper()):
                if "." in abbrev:
                    self.add(abbrev[-2:] + search[1:], abbrev[-2:] + ")", mode)
                else:
                    self.add(abbrev + search[1:], abbrev, mode)
        self.add(search, "", mode)

    def write(self, path):
        with open(path, "w", newline="") as out:
            for search, replacement, mode in self.records:
                out.write('"%s","%s","%s"\r\n' % (search, replacement, mode))


def names_to_replace(provinces):
    """(text, abbreviation, letters its leftover must not keep, mode), longest first."""
    names = [(name, abbrev, KIND_LETTERS, "any") for abbrev, name in provinces]
    names += [(name, abbrev, KIND_LETTERS, "any") for name, abbrev in OTHER_NAMES]
    province_names = [name for _, name in provinces]
    for power, abbrev in POWERS:
        for spelling in (power, power.upper(), power.lower()):
            # A power's name inside a province's name is left alone (Russia in Prussia).
            if any(spelling in n or spelling in n.upper() or spelling in n.lower()
                   for n in province_names):
                continue
            # Power names come before a unit: their leftover must not hold a unit letter.
            names.append((spelling, abbrev, UNIT_LETTERS, "case"))
    seen, ordered = set(), []
    for entry in sorted(names, key=lambda entry: -len(entry[0])):
        key = entry[0] if entry[3] == "case" else entry[0].upper()
        if key not in seen:
            seen.add(key)
            ordered.append(entry)
    return ordered


def leftover_removals(table, names):
    """The records that remove the misread letters a name's replacement leaves behind,
    each searched for with the rest of the name; a search too short to be safe gets the
    kind that follows as more context."""
    removals = []
    for name, _, letters, mode in names:
        rest = name[1:]
        for at, letter in enumerate(rest[:-1]):
            if letter.upper() not in letters:
                continue
            search = rest[at:]
            if not table.touches_an_abbreviation(search):
                removals.append((search, mode))
            else:
                removals += [(search + kind, mode) for kind in KIND_CONTEXTS
                             if not table.touches_an_abbreviation(search + kind)]
    seen = set()
    for search, mode in sorted(removals, key=lambda removal: -len(removal[0])):
        key = search if mode == "case" else search.upper()
        if key not in seen:
            seen.add(key)
            table.add(search, "", mode)


def coast_records(table):
    """Coasts written after an abbreviation, "spa(sc)", "spa (sc)" or "spa/sc", become
    "spa.s"; the letters left of "sc)" go."""
    coasts = [(form, letter) for letter in COAST_WORDS
              for form in ("(" + letter + "c)", "/" + letter + "c")]
    for form, _ in coasts:
        if form.startswith("("):
            table.add(" " + form, "")
    for form, letter in coasts:
        table.add(form, "." + letter + " ")
    leftovers = set()
    for form, letter in coasts:
        rest = form[1:]
        for at, char in enumerate(rest[:-1]):
            if char.upper() in KIND_LETTERS | {letter.upper()}:
                leftovers.add(rest[at:])
    for leftover in sorted(leftovers, key=lambda text: (-len(text), text)):
        table.remove_first_letter(leftover)


def abbreviation_cases(table):
    """Abbreviations written with other capitals: "Par" and "PAR" become "par", "Nth" and
    "nth" become "NTH"."""
    for abbrev in table.abbrevs:
        if "." in abbrev:
            continue
        if abbrev.islower():
            table.add(abbrev[0].upper() + abbrev[1:], abbrev[0], "case")
            if not set(abbrev[1:].upper()) & KIND_LETTERS:
                table.add(abbrev.upper(), abbrev + " ", "case")
        else:
            table.add(abbrev.lower(), abbrev + " ", "case")
            table.add(abbrev[0] + abbrev[1:].lower(), abbrev + " ", "case")


def main():
    provinces = read_provinces(os.path.join(ROOT, "data", "prov.dat"))
    table = Table(provinces)
    table.add("=>", "-")
    table.add("~>", "-")
    for word, kind in KIND_WORDS:
        table.add(word, kind + " ")
    table.add(" to ", " -")
    table.add("army", "A ")
    table.add("fleet", "F ")
    names = names_to_replace(provinces)
    for name, abbrev, _, mode in names:
        table.add(name, abbrev + " ", mode)
    leftover_removals(table, names)
    coast_records(table)
    # The last letter of a power's name before a colon or comma ("Russia:").
    table.add("a:", "")
    table.add("a,", "")
    abbreviation_cases(table)
    # The last letter of a name ending in c, s or h is left before the kind ("Paris -").
    for letter in "cs":
        for kind in KIND_CONTEXTS:
            table.remove_first_letter(letter + kind)
    table.remove_first_letter("h ", "case")
    table.write(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data", "fixpaste.dat"))
    print(len(table.records), "records")


if __name__ == "__main__":
    main()
