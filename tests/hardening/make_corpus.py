#!/usr/bin/env python3
"""Writes the seed inputs of the two fuzz targets into corpus/.

Run it again after changing a seed; the files are committed. Inputs that a
fuzzer found and that broke a rule are added to corpus/ by hand (under a
name that says what they show) and are never regenerated here.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

A, B, C, L, W, MADL, WHOLE_TAPE, SWITCHES = 1, 2, 4, 8, 16, 32, 64, 128
DEEP, TEXT = 1, 2  # the switches byte


def tape(start, end, run, body=b"", name=b"TEST  ", kind=0xD0):
    return b"LVOV/2.0/" + bytes([kind]) + name[:6].ljust(6, b" ") + struct.pack("<HHH", start, end, run) + body


def code_tape(start, body, run=None, **kw):
    return tape(start, start + len(body) - 1, start if run is None else run, body, **kw)


def tape_input(options, name, data, switches=0):
    """The whole-tape form: byte 0 options and dialect, the switches byte
    when there are switches, the name's length, the name, the tape file."""
    head = bytes([options | WHOLE_TAPE | SWITCHES, switches]) if switches else bytes([options | WHOLE_TAPE])
    return head + bytes([len(name)]) + name + data


def fixture(name):
    with open(os.path.join(ROOT, "tests", "data", "deep", name + ".lvt"), "rb") as f:
        return f.read()


def span_input(options, name, start, body, end_adjustment=0, run_offset=0):
    """The span form: the options, the name, then start, end - (start + body
    length - 1) as a signed byte, run - start, and the body."""
    fields = struct.pack("<HbH", start, end_adjustment, run_offset & 0xFFFF)
    return bytes([options, len(name)]) + name + fields + body


def command_line_input(existing, before, arguments):
    """Byte 0 which names exist, byte 1 options set before, NUL-separated arguments."""
    return bytes([existing, before]) + b"\0".join(arguments)


def backward_call_chain(count):
    """CALL chain where each call targets the one before it; run at the last."""
    start = 0x4000
    body = bytearray(b"\xC9")  # RET at start
    for i in range(count):
        body += b"\xCD" + struct.pack("<H", start + len(body) - 3 if i else start)
    return tape(start, start + len(body) - 1, start + len(body) - 3, bytes(body))


def inner_labels():
    """Three-byte instructions whose operands point into each other's middles."""
    start = 0x5000
    body = bytearray()
    for i in range(64):
        op = (0x01, 0x21, 0x2A, 0x32, 0x3A, 0xC2, 0xCD)[i % 7]
        body += bytes([op]) + struct.pack("<H", start + (i * 3 + 7) % 192 + 1)
    body += b"\xC9"
    return code_tape(start, bytes(body))


def tape_seeds():
    with open(os.path.join(ROOT, "samples", "demo.lvt"), "rb") as f:
        demo = f.read()
    return {
        "deep-game": tape_input(0, b"game.lvt", fixture("game"), DEEP | TEXT),
        "deep-game-abc": tape_input(A | B | C, b"game.lvt", fixture("game"), DEEP | TEXT),
        "deep-word-table-alg": tape_input(MADL | L, b"w.lvt", fixture("word_table"), DEEP | TEXT),
        "deep-rst-handlers": tape_input(W, b"r.lvt", fixture("rst_handlers"), DEEP),
        "text-strings-alg": tape_input(MADL, b"s.lvt", fixture("strings"), TEXT),
        "demo-std": tape_input(0, b"demo.lvt", demo),
        "demo-std-abc": tape_input(A | B | C, b"demo.lvt", demo),
        "demo-alg": tape_input(MADL, b"demo.lvt", demo),
        "demo-alg-all": tape_input(MADL | A | B | C | L | W, b"demo.lvt", demo),
        "header-only": tape_input(A | B, b"h.lvt", tape(0x4000, 0x4000, 0x4000)),
        "header-cut-short": tape_input(0, b"cut.lvt", tape(0x4000, 0x4010, 0x4000)[:15]),
        "whole-space-short-file": tape_input(A | B | C, b"w.lvt", tape(0x0000, 0xFFFF, 0x0000, b"\xCD\x00\x10" * 20)),
        "top-edge": tape_input(A | B | C | W, b"top.lvt", tape(0xFFFB, 0xFFFF, 0xFFFD, b"\xCD\xFF\xFF\xC3\xFE")),
        "run-at-top": tape_input(A | B, b"r.lvt", tape(0xFFF0, 0xFFFF, 0xFFFF, b"\x00" * 15 + b"\xCD")),
        "end-far-below-start": tape_input(A | B | C, b"e.lvt", tape(0x4000, 0x3FE8, 0x4000, b"\x3E\x01")),
        "end-just-below-start": tape_input(A | B | C, b"e.lvt", tape(0x4000, 0x3FFF, 0x4000, b"\xC3\x00\x40")),
        "start-above-end": tape_input(A | B | C, b"s.lvt", tape(0x0001, 0x0000, 0xFFFF, b"\xCD\x01\x00")),
        "run-outside": tape_input(A | C, b"o.lvt", code_tape(0x4000, b"\x3E\x2A\xC9", run=0x0100)),
        "straddles-end": tape_input(A | B | L, b"st.lvt", code_tape(0x4000, b"\x00\x00\xCD\x00")),
        "backward-call-chain": tape_input(C, b"chain.lvt", backward_call_chain(40)),
        "inner-labels": tape_input(A | B | C | L | W, b"inner.lvt", inner_labels()),
        "name-cyrillic": tape_input(0, "гра.lvt".encode(), code_tape(0x4000, b"\xC9")),
        "name-line-break": tape_input(0, b"a\nb\r\x00\x1a.lvt", code_tape(0x4000, b"\xC9")),
        "name-not-utf8": tape_input(MADL, b"\xff\xfe\xc0.lvt", code_tape(0x4000, b"\xC9")),
        "name-250-bytes": tape_input(0, b"n" * 246 + b".lvt", code_tape(0x4000, b"\xC9")),
        "name-227-bytes": tape_input(A | B | C, b"n" * 223 + b".lvt", code_tape(0x4000, b"\xC9")),
        "wrong-signature": tape_input(0, b"x.lvt", b"LVOV/2.1/\xD0" + b"\0" * 12),
        "wrong-type": tape_input(0, b"x.lvt", tape(0x4000, 0x4000, 0x4000, b"\xC9", kind=0xD3)),
        "nine-bytes": tape_input(0, b"x.lvt", b"LVOV/2.0/"),
        "span-demo-abc": span_input(A | B | C, b"demo.lvt", 0x4000, demo[22:]),
        "span-demo-alg-lw": span_input(MADL | L | W, b"demo.lvt", 0x4000, demo[22:]),
        "span-empty-body": span_input(A | B, b"e.lvt", 0x4000, b""),
        "span-top-edge": span_input(A | B | C, b"top.lvt", 0xFFF8, b"\xCD\xFF\xFF\x2A\xFE\xFF\xC3\xF8", 0, 2),
        "span-from-zero": span_input(A | B | C | W, b"z.lvt", 0x0000, b"\x21\xFF\xFF\xC3\x00\x00"),
        "span-run-below-start": span_input(A | C, b"r.lvt", 0x4000, b"\x3E\x01\xC9", 0, -1),
        "span-run-past-end": span_input(A | B, b"r.lvt", 0x4000, b"\xC3\x00\x40", 0, 0x20),
        "span-end-before-body-end": span_input(A | B | C, b"s.lvt", 0x4000, b"\x00\x00\xCD\x00\x40\x01", -3),
        "span-end-past-file": span_input(A | B | C, b"p.lvt", 0x4000, b"\xCD\x05\x40\xC9", 40),
        "span-end-far-below-start": span_input(A | B | C, b"f.lvt", 0x4000, b"\x3E\x01", -100),
        "span-wraps-past-top": span_input(A | B, b"w.lvt", 0xFFFE, b"\xCD\x00\x00\x00\xC9"),
        "span-call-chain": span_input(C | L, b"chain.lvt", 0x4000, backward_call_chain(40)[22:], 0, 118),
        "span-inner-labels": span_input(A | B | C | L | W, b"inner.lvt", 0x5000, inner_labels()[22:]),
    }


def command_line_seeds():
    return {
        "no-arguments": command_line_input(0, 0, []),
        "no-arguments-default-opens": command_line_input(1, 0, []),
        "option-word": command_line_input(0, 0, [b"/ABC"]),
        "path-that-is-a-file": command_line_input(2, 0, [b"tapes/game.lvt"]),
        "path-that-is-no-file": command_line_input(0, 0, [b"tapes/game.lvt"]),
        "name-and-option-word": command_line_input(0, 0, [b"game.lvt", b"/AAz"]),
        "slash-inside-word": command_line_input(0, 0, [b"x/yac"]),
        "three-arguments": command_line_input(1, 0x1F, [b"a", b"/b", b"c"]),
        "slash-past-255": command_line_input(0, 0, [b"X" * 256 + b"/ABC"]),
        "second-slash-past-255": command_line_input(0, 3, [b"game.lvt", b"L" * 255 + b"/W"]),
        "unknown-letters": command_line_input(0, 0, [b"/xyz"]),
        "empty-arguments": command_line_input(7, 0, [b"", b""]),
        "second-without-slash": command_line_input(2, 0, [b"game.lvt", b"-ABC"]),
        "second-looks-like-a-path": command_line_input(2, 0, [b"game.lvt", b"tapes/b.lvt"]),
        "help-word": command_line_input(0, 0, [b"/help"]),
    }


def write(folder, seeds):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(path, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    write("tape", tape_seeds())
    write("command_line", command_line_seeds())
