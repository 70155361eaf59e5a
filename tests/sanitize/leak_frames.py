#!/usr/bin/env python3
"""Lists the top frame of every leak report in a sanitizer log, and any leak
whose stack holds a frame of ours (a source under this repository).

Run it on a log of the sanitizer suite with the leak suppressions off:
  LSAN_OPTIONS=suppressions=/dev/null ctest ... > log; python3 leak_frames.py log
A suppression is by library only; this shows that none of them hides a leak
of our code. Exit status 1 when a leak passes through our code."""
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

RUNTIME = re.compile(r"asan_|libasan|libsanitizer|operator new|malloc|calloc|realloc|strdup|"
                     r"libstdc\+\+|libc\.so|__interceptor|posix_memalign|aligned_alloc")


def main(path):
    text = open(path, errors="replace").read()
    tops = collections.Counter()
    ours = []
    for block in re.split(r"\n(?=(?:Direct|Indirect) leak of)", text)[1:]:
        stack = block.split("\n\n")[0]
        frames = re.findall(r"^\s+#\d+ 0x[0-9a-f]+ (?:in )?(.*)$", stack, re.M)
        top = next((f for f in frames if not RUNTIME.search(f)), frames[-1] if frames else "?")
        module = re.search(r"\(([^)+]+)\+0x", top)
        tops[module.group(1).rsplit("/", 1)[-1] if module else top[:120]] += 1
        mine = [f for f in frames if ROOT + "/" in f]
        if mine:
            ours.append((stack.split("\n")[0], mine[0]))
    print("leak reports by top frame:")
    for key, count in tops.most_common():
        print(f"  {count:6d}  {key}")
    print(f"leak reports through our code: {len(ours)}")
    for head, frame in ours[:40]:
        print(f"  {head}  <- {frame}")
    return 1 if ours else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
