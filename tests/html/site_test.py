#!/usr/bin/python3
"""Tests of the site that --html writes, on the real programs' output.

  site_test.py links   PROGRAM WORK DATA MACROS [zmejka]
  site_test.py pixels  PROGRAM WORK DATA MACROS
  site_test.py browser PROGRAM WORK DATA MACROS ARTEFACTS [zmejka]
  site_test.py edges   PROGRAM WORK DATA MACROS

links: every internal link leads to a file and an anchor that exist, every
address of the tape has exactly one anchor, every page is reachable from
index.html, nothing comes from the network; and what the fixture's tables
and code must show. pixels: the fixture's PNG pictures, decoded by Pillow,
have exactly the expected colours. browser: headless chromium opens the
index and a code page without a console message, keeps screenshots in
ARTEFACTS, and its DOM shows the map, the tables and the links. edges: the
links check on tapes at the edges of the address space (the whole 64 KiB,
a start after the end, an instruction cut by the end, a run address
outside the tape).
"""
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


class Page(html.parser.HTMLParser):
    """The ids, links, pictures, style sheets and scripts of one page, and its text."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids, self.links, self.sources, self.scripts, self.text = set(), [], [], 0, []
        self.duplicates = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs:
            if attrs["id"] in self.ids:
                self.duplicates.append(attrs["id"])
            self.ids.add(attrs["id"])
        if tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])
        if tag in ("img", "link") and ("src" in attrs or "href" in attrs):
            self.sources.append(attrs.get("src") or attrs.get("href"))
        if tag == "script":
            self.scripts += 1

    def handle_data(self, data):
        self.text.append(data)


def read_site(folder):
    pages = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".html"):
            page = Page()
            with open(os.path.join(folder, name), encoding="utf-8") as f:  # UTF-8 or this fails
                page.feed(f.read())
            page.close()
            pages[name] = page
    return pages


def tape_numbers(tape):
    with open(tape, "rb") as f:
        head = f.read(22)
    word = lambda at: head[at] + 256 * head[at + 1]
    return word(16), word(18), word(20)


def check_links(folder, tape):
    pages = read_site(folder)
    check("index.html" in pages, "no index.html")
    for name, page in pages.items():
        check(page.scripts == 0, f"{name} has a script")
        check(not page.duplicates, f"{name} repeats ids {page.duplicates[:5]}")
        for source in page.sources:
            check(not re.match(r"^[a-z]+:|^//", source), f"{name} loads {source} from outside")
            check(os.path.isfile(os.path.join(folder, source)), f"{name} loads {source}, which is missing")
        for link in page.links:
            check(not re.match(r"^[a-z]+:|^//", link), f"{name} links outside: {link}")
            target, _, anchor = link.partition("#")
            target = urllib.parse.unquote(target) or name
            check(target in pages, f"{name} links to {link}: no such page")
            if anchor:
                check(anchor in pages[target].ids, f"{name} links to {link}: no such anchor")
    # Every page is reachable from the index.
    reached, todo = {"index.html"}, ["index.html"]
    while todo:
        for link in pages[todo.pop()].links:
            target = link.partition("#")[0]
            if target and target not in reached:
                reached.add(target)
                todo.append(target)
    check(reached == set(pages), f"pages not reachable from the index: {sorted(set(pages) - reached)}")
    # The index lists each code page once, in order.
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        listed = re.findall(r'href="(code-[0-9A-F]{4}\.html)"', f.read().split('<nav class="pages mono">')[1].split("</nav>")[0])
    code_pages = sorted(p for p in pages if p.startswith("code-"))
    check(listed == code_pages, f"the index lists the pages {listed}, not {code_pages}")
    # Every address of the tape has exactly one anchor, on a code page.
    start, end, _ = tape_numbers(tape)
    owners = {}
    for name, page in pages.items():
        for anchor in page.ids:
            if re.fullmatch(r"a[0-9A-F]{4}", anchor):
                check(name.startswith("code-"), f"address anchor {anchor} on {name}")
                check(anchor not in owners, f"{anchor} on {owners.get(anchor)} and {name}")
                owners[anchor] = name
    # The body holds start..end, and the byte at start when start > end.
    last = max(start, end)
    for a in range(start, last + 1):
        check(f"a{a:04X}" in owners, f"address {a:04X} has no anchor")
    check(len(owners) == last - start + 1, "anchors outside the tape")
    return pages


def run(program, work, *arguments):
    result = subprocess.run([program, *arguments], cwd=work, capture_output=True, text=True)
    check(result.returncode == 0, f"{program} {' '.join(arguments)}: status {result.returncode}: {result.stderr}")


def fixture_site(program, work, data, macros):
    """Assembles the fixture with fasm and the project's macros, and lists it with its control file."""
    for name in ("sprite.asm", "sprite.ctl"):
        shutil.copy(os.path.join(data, "html", name), work)
    shutil.copy(os.path.join(macros, "MacroKR580.asm"), work)
    result = subprocess.run(["fasm", "sprite.asm", "sprite.lvt"], cwd=work, capture_output=True, text=True)
    check(result.returncode == 0, "fasm: " + result.stdout + result.stderr)
    run(program, work, "--koi7", "--html", "site", "-c", "sprite.ctl", "sprite.lvt")
    return os.path.join(work, "site"), os.path.join(work, "sprite.lvt")


def zmejka_site(program, work, data):
    shutil.copy(os.path.join(data, "tapes", "zmejka.lvt"), work)
    run(program, work, "--html", "site", "-c", "lvov-pk01.ctl", "zmejka.lvt")
    return os.path.join(work, "site"), os.path.join(work, "zmejka.lvt")


def edge_tapes(work):
    """(name, tape bytes) at the edges of the address space."""
    import random
    rng = random.Random(22)
    def tape(start, end, run, body):
        head = b"LVOV/2.0/\xd0EDGES " + bytes([start & 255, start >> 8, end & 255, end >> 8, run & 255, run >> 8])
        return head + bytes(body)
    whole = [rng.randrange(256) for _ in range(0x10000)]
    return [
        ("whole", tape(0x0000, 0xFFFF, 0x0000, whole)),
        ("start-after-end", tape(0x4000, 0x3FFF, 0x4000, [0xC9])),
        ("cut-by-the-end", tape(0xFFFC, 0xFFFF, 0xFFFC, [0x00, 0x00, 0xCD, 0x00])),
        ("run-outside", tape(0x4000, 0x4005, 0x9000, [0x21, 0x05, 0x40, 0xC3, 0x00, 0x40])),
        # One text over three blocks of a page: the pages between have no step.
        ("long-text", tape(0x4000, 0x5800, 0x5800, list(b"HELLO WORLD " * 512) + [0xC9])),
    ]


def check_edges(program, work):
    for name, data in edge_tapes(work):
        folder = os.path.join(work, name)
        os.makedirs(folder)
        with open(os.path.join(folder, "edge.lvt"), "wb") as f:
            f.write(data)
        for words in ([], ["/ABC"]):
            run(program, folder, "--text", "--bytes", "8", "--html", "site", "edge.lvt", *words)
            check_links(os.path.join(folder, "site"), os.path.join(folder, "edge.lvt"))


def row_with(page_file, needle):
    with open(page_file, encoding="utf-8") as f:
        return [line for line in f if needle in line]


def check_fixture_pages(folder, pages, alg):
    index = "".join(pages["index.html"].text)
    for word in ("sprite.lvt", "SPRITE", "8000", "8053", "84 bytes", "Main", "Print", "Copy", "Greeting",
                 "HELLO, LVOV", "Sprite1", "Sprite2", "Routines", "PUTCH", "F809", "Privet", "ПРИВЕТ",
                 "Prints the text at HL up to its 0 byte.", "print the character in A on the screen"):
        check(word in index, f"the index does not show {word!r}")
    index_file = os.path.join(folder, "index.html")
    for table in ("routines-table", "data-table", "strings-table", "names-table"):
        check(table in pages["index.html"].ids, f"no table {table}")
    # The memory map: code, text, words and graphics each a link to its place.
    for kind, first in (("code", "8000"), ("text", "8030"), ("words", "803C"), ("graphics", "8040"), ("graphics", "8048")):
        check(row_with(index_file, f'class="k-{kind}" style="width:') and
              any(f'href="code-8000.html#a{first}" title="{first}-' in r for r in row_with(index_file, f'k-{kind}"')),
              f"the map has no {kind} stretch at {first}")
    code = os.path.join(folder, "code-8000.html")
    call = "CALL(" if alg else "Call "
    check(row_with(code, f'{call}<a href="code-8000.html#a801D">Print</a>'), "the call of Print is not a link")
    check(row_with(code, '<a href="index.html#nF809" title="print the character in A on the screen">PUTCH</a>'),
          "PUTCH does not link to its meaning")
    check(row_with(code, '<a href="code-8000.html#a801D">Print</a>, <a href="code-8000.html#a8027">Copy</a>') or
          row_with(code, '<a href="code-8000.html#a801D">Print</a>), (<a href="code-8000.html#a8027">Copy</a>'),
          "the words of Routines are not links")
    check(row_with(code, "; Copies B bytes from HL to DE."), "the comment of Copy is missing")
    check(row_with(code, '<span class="eol">  ; until B is 0</span>'), "the end-of-line comment is missing")
    used = row_with(code, 'Print: <span class="used">')
    check(used and '<a href="code-8000.html#a8003">8003</a> call' in used[0] and
          '<a href="code-8000.html#a8024">8024</a> jump' in used[0] and
          '<a href="code-8000.html#a803C">803C</a> word' in used[0], f"Print's places: {used}")
    check(row_with(code, "; ПРИВЕТ"), "the text line has no screen reading under --koi7")
    # The routines table counts the calls: Print is called once.
    check(re.search(r'#a801D">Print</a></td><td class="mono"><a [^>]*>801D</a></td><td>10</td><td>1</td>',
                    open(index_file, encoding="utf-8").read()), "the routines table does not count Print's call")
    # Only the names the tape uses are in the names table.
    names = open(index_file, encoding="utf-8").read().split('id="names-table"')[1]
    check("PUTCH" in names and "GETCH" not in names, "the names table holds names the tape does not use")
    check(row_with(code, 'src="gfx-8040.png"') and row_with(code, 'src="gfx-8048.png"'), "the sprites are not shown")


# The expected pictures: one colour index a pixel, as sprite.asm describes
# them, and the colours of the screen: after reset black, blue, green, red;
# with C8 in port C1 black, red, cyan, white (A4 for a component that is on).
SPRITE1 = ["01233210", "11112222", "33330000", "03033030"]
SPRITE2 = ["22001133", "00013000", "12300000"]
DEFAULT_COLOURS = [(0, 0, 0), (0, 0, 0xA4), (0, 0xA4, 0), (0xA4, 0, 0)]
C8_COLOURS = [(0, 0, 0), (0xA4, 0, 0), (0, 0xA4, 0xA4), (0xA4, 0xA4, 0xA4)]


def check_pixels(folder):
    from PIL import Image
    for name, rows, colours in (("gfx-8040.png", SPRITE1, DEFAULT_COLOURS), ("gfx-8048.png", SPRITE2, C8_COLOURS)):
        with Image.open(os.path.join(folder, name)) as image:
            image.load()
            check(image.format == "PNG", f"{name} is not a PNG")
            check(image.size == (len(rows[0]), len(rows)), f"{name} is {image.size}")
            rgb = image.convert("RGB")
            for y, row in enumerate(rows):
                for x, index in enumerate(row):
                    got = rgb.getpixel((x, y))
                    check(got == colours[int(index)], f"{name} ({x},{y}) is {got}, not {colours[int(index)]}")


def chromium(work, *arguments):
    profile = tempfile.mkdtemp(dir=work, prefix="profile-")
    result = subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                             "--enable-logging=stderr", "--v=0", f"--user-data-dir={profile}", *arguments],
                            capture_output=True, text=True, timeout=120)
    check(result.returncode == 0, f"chromium {arguments}: status {result.returncode}: {result.stderr[-2000:]}")
    consoles = [line for line in result.stderr.splitlines() if ":CONSOLE" in line]
    return result.stdout, consoles


def check_in_browser(work, folder, artefacts, label, code_page):
    os.makedirs(artefacts, exist_ok=True)
    # The console check itself: a page that logs an error is caught.
    probe = os.path.join(work, "probe.html")
    with open(probe, "w") as f:
        f.write('<!DOCTYPE html><html><body><script>console.error("probe")</script></body></html>')
    _, consoles = chromium(work, "--dump-dom", "file://" + probe)
    check(any("probe" in line for line in consoles), "the console of chromium is not seen")

    for page in ("index.html", code_page):
        url = "file://" + os.path.abspath(os.path.join(folder, page))
        dom, consoles = chromium(work, "--dump-dom", url)
        check(not consoles, f"{page}: console messages {consoles}")
        shot = os.path.join(artefacts, f"{label}-{page.replace('.html', '')}.png")
        _, consoles = chromium(work, f"--screenshot={shot}", "--window-size=1200,1600", "--hide-scrollbars", url)
        check(not consoles, f"{page}: console messages {consoles}")
        check(os.path.getsize(shot) > 1000, f"no screenshot of {page}")
        if page == "index.html":
            check('id="map"' in dom and 'class="maprow"' in dom, "the DOM shows no memory map")
            for table in ("routines-table", "data-table", "strings-table", "names-table"):
                check(f'id="{table}"' in dom, f"the DOM shows no {table}")
            check(re.search(r'<a class="k-code" style="width:\d+px" href="code-', dom), "the map has no links")
            check(re.search(r'<td class="mono"><a href="code-[0-9A-F]{4}\.html#a[0-9A-F]{4}">', dom),
                  "the tables have no links")
        else:
            check(re.search(r'<tr id="a[0-9A-F]{4}">', dom), "the code page has no address anchors")
            check(re.search(r'<a href="code-[0-9A-F]{4}\.html#a[0-9A-F]{4}">', dom), "the code page has no links")


def main():
    test = sys.argv[1]
    program, work, data, macros = (os.path.abspath(a) for a in sys.argv[2:6])
    rest = sys.argv[6:]
    alg = "alg" in os.path.basename(program)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    zmejka = "zmejka" in rest
    if test == "links":
        folder, tape = zmejka_site(program, work, data) if zmejka else fixture_site(program, work, data, macros)
        pages = check_links(folder, tape)
        if not zmejka:
            check_fixture_pages(folder, pages, alg)
    elif test == "edges":
        check_edges(program, work)
    elif test == "pixels":
        folder, _ = fixture_site(program, work, data, macros)
        check_pixels(folder)
    elif test == "browser":
        artefacts = os.path.abspath(rest[0])
        folder, _ = zmejka_site(program, work, data) if zmejka else fixture_site(program, work, data, macros)
        label = ("zmejka-" if zmejka else "sprite-") + ("alg" if alg else "std")
        code_page = sorted(p for p in os.listdir(folder) if p.startswith("code-"))[0]
        check_in_browser(work, folder, artefacts, label, code_page)
    else:
        fail("unknown test " + test)
    print("ok")


if __name__ == "__main__":
    main()
