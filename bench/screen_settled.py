#!/usr/bin/env python3
"""Time from starting a program to its painted window on the screen.

    screen_settled.py FRAMEBUFFER -- COMMAND [ARGS...]

FRAMEBUFFER is the screen file of an Xvfb started with -fbdir (XWD format,
32 bits a pixel).  Starts COMMAND, watches the screen's pixels every
millisecond and prints the seconds from the start to the last change of
the screen before it stayed unchanged for a second: the moment the window
stands painted; then ends COMMAND and prints, second on the line, the CPU
seconds (user and system) that it took in all, which a busy machine
disturbs less than the time on the clock.
"""
import mmap
import os
import signal
import struct
import subprocess
import sys
import time
import zlib


def main():
    if len(sys.argv) < 4 or sys.argv[2] != "--":
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as f:
        screen = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
    header = struct.unpack(">25I", screen[:100])
    header_size, width, height, bytes_per_line, colours = header[0], header[4], header[5], header[12], header[19]
    start = header_size + colours * 12
    rows = range(0, height, 4)  # every fourth row is enough to see a window

    def sample():
        crc = 0
        for y in rows:
            at = start + y * bytes_per_line
            crc = zlib.crc32(screen[at:at + width * 4], crc)
        return crc

    before = sample()
    t0 = time.monotonic()
    child = subprocess.Popen(sys.argv[3:], start_new_session=True)
    last, changed_at = before, None
    try:
        while True:
            now = time.monotonic()
            current = sample()
            if current != last:
                last, changed_at = current, now
            if changed_at is not None and now - changed_at > 1.0:
                break
            if now - t0 > 30:
                sys.exit("the screen did not change within 30 s")
            time.sleep(0.001)
    finally:
        os.killpg(child.pid, signal.SIGTERM)
        _, _, usage = os.wait4(child.pid, 0)
        child.returncode = 0  # reaped above
    print(f"{changed_at - t0:.3f} {usage.ru_utime + usage.ru_stime:.3f}")


main()
