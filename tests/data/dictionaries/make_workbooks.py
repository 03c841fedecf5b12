#!/usr/bin/python3
# Writes the coefficient workbooks the dictionary tests read (python3-xlwt).
# Run once in this folder; the .xls files are committed.
import xlwt


def workbook(name, header, rows, extra_sheet=False):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("RS-2000")
    for col, text in enumerate(header):
        sheet.write(0, col, text)
    for r, row in enumerate(rows, start=1):
        for col, value in enumerate(row):
            if value is not None:
                sheet.write(r, col, value)
    if extra_sheet:
        other = book.add_sheet("Other")
        other.write(0, 0, "SailNumber")
    book.save(name)


# Numbers as numbers and as texts with a decimal comma, a sail number
# without a blank, a yacht twice (the later row wins), Cyrillic names.
workbook(
    "rs2000_good.xls",
    ["sailnumber", "BoatName", "RoundA", "RoundB", "RRS", "RoundMain", "UpWindA", "UpWindB", "DownWindA",
     "DownWindB", "OlimpA", "OlimpB", "LoopB", "LoopA "],
    [
        ["RUS 1234", "Alfa", 0.85, 120, 1.0125, "1,0523", 0.9, 130, 1.1, 140, 1.2, 150, 99, 1],
        [" GBR7", "Луна", "0,9", "abc", None, None, 1, 2, 3, 4, 5, 6, 7, 8],
        ["RUS 55", "Вега", 0.5, 100, None, None, 1, 2, 3, 4, 5, 6, 7, 8],
        ["RUS 55", "Вега", 0.75, 110, None, None, 1, 2, 3, 4, 5, 6, 7, 8],
    ],
    extra_sheet=True,
)
# Without RoundB and the optional UpWind, DownWind and Olimp columns.
workbook("rs2000_no_roundb.xls", ["SailNumber", "BoatName", "RoundA", "LoopA", "LoopB"], [["RUS 1", "A", 1, 2, 3]])

# Two hostile copies of rs2000_good.xls: eight bytes at 2638 set to 0xFF make
# the workbook library crash while opening it; the first sheet's DIMENSION
# record (at 1791) claiming 65536 rows of 256 columns makes it set aside
# room for all of them.
good = bytearray(open("rs2000_good.xls", "rb").read())
crash = bytearray(good)
crash[2638:2646] = b"\xff" * 8
open("rs2000_crash.xls", "wb").write(crash)
huge = bytearray(good)
huge[1791 + 4:1791 + 18] = (0).to_bytes(4, "little") + (65536).to_bytes(4, "little") + (0).to_bytes(2, "little") + \
    (256).to_bytes(2, "little") + (0).to_bytes(2, "little")
open("rs2000_huge_claim.xls", "wb").write(huge)
