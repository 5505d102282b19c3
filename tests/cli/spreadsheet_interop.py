#!/usr/bin/env python3
"""Workbooks and CSV files from and for other programs.

usage: spreadsheet_interop.py CHECK CLI EXAMPLES WORKDIR
CHECK: openpyxl-read   our .xlsx export read by openpyxl gives the results of `results --json`
       openpyxl-write  an .xlsx written by openpyxl imports with the same results
       libreoffice     LibreOffice's CSV of our export gives the results; its .xlsx and its
                       German-locale CSV of our export import with the same results
Exit 77 (skipped) with the reason when a tool is missing.
"""
import csv
import json
import math
import os
import shutil
import subprocess
import sys

SKIP = 77
RESULTS = [("Annual Energy Present per Unit (kWh)", "AnnualEnergy", 2),
           ("Annual Energy with Drive per Unit (kWh)", "AnnualEnergy", 0),
           ("Energy Saved per Unit (kWh)", "EnergySavings", 2),
           ("Energy Cost Savings per Unit ($)", "EnergyCostSavings", 2),
           ("Demand Savings per Unit ($)", "DemandSavings", 2),
           ("Total Savings per Unit ($)", "AnnualSavings", 2),
           ("CO2 Saved per Unit (lbs)", "Co2Savings", 2),
           ("Simple Payback (years)", "SimplePayback", 2)]

check, cli, examples, work = sys.argv[1:5]
os.makedirs(work, exist_ok=True)
project = os.path.join(examples, "central-plant.ODVProj")


def run(*args):
    done = subprocess.run([cli, *args], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"dravent-cli {' '.join(args)} failed: {done.stderr}")
    return done.stdout


def results(path):
    return json.loads(run("results", path, "--json"))["systems"]


def same(a, b, decimals=None):
    if b == "Infinity":
        return a == "Never"
    if isinstance(a, str):
        a = float(a.replace(",", ".")) if a else math.nan
    if decimals is not None:  # shown with the cell's format
        return abs(a - round(b, decimals)) <= 0.51 * 10 ** -decimals
    return math.isclose(a, b, rel_tol=1e-12, abs_tol=1e-9)


def check_rows(rows, header, decimals=None):
    systems = results(project)
    assert len(rows) == len(systems), (len(rows), len(systems))
    for row, system in zip(rows, systems):
        for title, key, method in RESULTS:
            value = row[header.index(title)]
            want = system[key][method]
            places = None if decimals is None else (2 if "$" in title or "years" in title else 0)
            assert same(value, want, places), (title, value, want)


def check_import(table):
    out = os.path.join(work, "imported.ODVProj")
    run("import", table, "--into", project, "--out", out, "--force")
    systems = results(out)
    half = len(systems) // 2
    for old, new in zip(systems[:half], systems[half:]):
        old.pop("number"), new.pop("number")
        assert old == new, (old["name"], new["name"])


if check.startswith("openpyxl"):
    try:
        import openpyxl
    except ImportError:
        print("skipped: python3-openpyxl is not installed")
        sys.exit(SKIP)

if check == "openpyxl-read":
    book = os.path.join(work, "export.xlsx")
    run("export", project, "--format", "xlsx", "--out", book, "--force")
    wb = openpyxl.load_workbook(book)
    assert wb.sheetnames == ["Systems", "Project", "Results", "Cash Flow"], wb.sheetnames
    sheet = wb["Systems"]
    assert sheet.freeze_panes == "A2", sheet.freeze_panes
    rows = [list(r) for r in sheet.iter_rows(values_only=True)]
    check_rows(rows[1:], rows[0])
elif check == "openpyxl-write":
    table = os.path.join(work, "export.csv")
    run("export", project, "--format", "csv", "--out", table, "--force")
    with open(table, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f))
    wb = openpyxl.Workbook()
    wb.active.title = "Cover"
    wb.active["A1"] = "not the systems"
    sheet = wb.create_sheet("Systems")
    for r, row in enumerate(rows, 1):
        for c, text in enumerate(row, 1):
            try:
                value = float(text) if r > 1 else text
            except ValueError:
                value = text[1:] if text[:1] == "'" else text
            sheet.cell(row=r, column=c, value=value)
    book = os.path.join(work, "openpyxl.xlsx")
    wb.save(book)
    check_import(book)
elif check == "libreoffice":
    soffice = shutil.which("soffice")
    if soffice is None:
        print("skipped: LibreOffice (soffice) is not installed")
        sys.exit(SKIP)
    book = os.path.join(work, "export.xlsx")
    run("export", project, "--format", "xlsx", "--out", book, "--force")
    env = dict(os.environ, HOME=work)

    def convert(source, target, filt, locale=None):
        """`locale` ("de-DE"): the locale setting of LibreOffice's own profile, which decides
        how it writes numbers; the system's locale may not even be installed."""
        outdir = os.path.join(work, "lo-" + locale if locale else "lo")
        profile = os.path.join(work, "profile-" + locale if locale else "profile")
        os.makedirs(outdir, exist_ok=True)
        if locale:
            os.makedirs(os.path.join(profile, "user"), exist_ok=True)
            with open(os.path.join(profile, "user", "registrymodifications.xcu"), "w") as f:
                f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                        '<oor:items xmlns:oor="http://openoffice.org/2001/registry">'
                        '<item oor:path="/org.openoffice.Setup/L10N">'
                        '<prop oor:name="ooSetupSystemLocale" oor:op="fuse">'
                        f'<value>{locale}</value></prop></item></oor:items>\n')
        done = subprocess.run([soffice, "--headless", f"-env:UserInstallation=file://{profile}",
                               "--convert-to", f"{target}:{filt}", "--outdir", outdir, source],
                              capture_output=True, text=True, env=env, timeout=300)
        result = os.path.join(outdir, os.path.splitext(os.path.basename(source))[0] + "." + target)
        if done.returncode != 0 or not os.path.exists(result):
            print(f"skipped: LibreOffice cannot convert spreadsheets here: {done.stderr.strip()}")
            sys.exit(SKIP)
        return result

    # Our export as LibreOffice reads it (first sheet, values as shown).
    lo_csv = convert(book, "csv", 'Text - txt - csv (StarCalc):44,34,76,1')
    with open(lo_csv, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    check_rows(rows[1:], rows[0], decimals=True)
    # LibreOffice's own workbook of it, and a German CSV (";" and decimal comma).
    check_import(convert(book, "xlsx", "Calc MS Excel 2007 XML"))
    # Numbers in full (not as shown), written the German way.
    de_csv = convert(book, "csv", 'Text - txt - csv (StarCalc):59,34,76,1,,1031,false,false,false',
                     locale="de-DE")
    with open(de_csv, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter=";"))
    motor = rows[0].index(next(h for h in rows[0] if h.startswith("Motor Power")))
    shown = [row[motor] for row in rows[1:]]
    assert any("," in v for v in shown) and not any("." in v for v in shown), shown
    check_import(de_csv)
else:
    sys.exit(__doc__)
print("ok")
