#!/usr/bin/env python3
"""Reads an Excel workbook back with openpyxl, independently of the program: its first sheet as
the CSV lines the program writes for the same samples (each number shown with the decimals of
its cell's format, each date as YYYY-MM-DD), then what the sheet says of itself:

    #sheets 样品,统计
    #freeze A2
    #types n,s,d,n,...        the kinds of the first sample's cells (number, string, date)
    #font 26 FF00B050         the font colour of a column's cells, where one is set
    #stat 平均 93.05 ...       the rows of the second sheet, tab-separated

    python3 xlsx_as_csv.py BOOK.xlsx
"""
import datetime
import sys

import openpyxl


def shown(cell):
    v = cell.value
    if v is None:
        return ""
    if isinstance(v, datetime.datetime):
        return v.strftime("%Y-%m-%d")
    if isinstance(v, (int, float)) and not isinstance(v, bool):
        fmt = cell.number_format or "General"
        decimals = len(fmt.split(".")[1]) if "." in fmt else 0
        return f"{v:.{decimals}f}"
    return str(v)


book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
rows = list(sheet.iter_rows())
for row in rows:
    print(",".join(shown(c) for c in row))
print("#sheets " + ",".join(book.sheetnames))
print("#freeze " + str(sheet.freeze_panes))
if len(rows) > 1:
    print("#types " + ",".join(c.data_type for c in rows[1]))
    for i, c in enumerate(rows[1]):
        if c.font is not None and c.font.color is not None and c.font.color.rgb:
            print(f"#font {i} {c.font.color.rgb}")
for row in book.worksheets[1].iter_rows():
    print("#stat " + "\t".join(shown(c) for c in row))
