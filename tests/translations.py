#!/usr/bin/python3
"""The translation files keep up with the sources: lupdate, run on copies of them, finds
no text that they lack and none that the sources dropped, and each file translates every
one of the program's own texts (Qt's own may be left to Qt's translation). Arguments:
lupdate, the source tree."""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
from xml.etree import ElementTree

lupdate, source = sys.argv[1], pathlib.Path(sys.argv[2])
files = sorted((source / "data" / "translations").glob("*.ts"))
with tempfile.TemporaryDirectory() as work:
    copies = [shutil.copy(f, work) for f in files]
    report = subprocess.run([lupdate, "-locations", "none", "-no-obsolete", str(source / "src"),
                             "-ts", *copies], check=True, capture_output=True, text=True).stdout
if re.search(r"\([1-9]\d* new|obsolete", report):
    sys.exit("translations: the files lag behind the sources; build the target "
             "pizarrin_toolkit_lupdate and translate what it adds:\n" + report)
for f in files:
    for context in ElementTree.parse(f).iter("context"):
        if context.findtext("name").startswith("pizarrin::"):
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation.get("type") or not (translation.text or "").strip():
                    sys.exit("translations: %s lacks %r" % (f.name, message.findtext("source")))
print("translations: %d files, up to date and complete" % len(files))
