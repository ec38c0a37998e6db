#!/usr/bin/env python3
"""The floors and the clock, read from what the compiler read and made.

  house_built.py BUILD_DIR
  house_built.py BUILD_DIR --plant TARGET SOURCE
  house_built.py BUILD_DIR --planted TARGET OBJECT [DEPFILE]

Run by scripts/check-house.sh --built (the test command, after its build)
and by scripts/check-house-test.sh (--plant: one scratch source compiled
alone with TARGET's flags, its object and depfile checked as --planted
checks a given object).

include-climbs, src-includes-tests: every file an object of src/ read, as the
build recorded it (ninja -t deps), resolved with realpath (a linked folder, a
"../" path, a macro include or a spliced line end at the file they name), is
of the object's floor or one under it (build/navo_floors/floors.txt, written
by CMake from cmake/navo_sources.cmake), and never a file of tests/.

clock-outside-app-clock: no object of src/ but AppClock's own
(src/core/functions/app_clock.cpp, an object of its own) takes a symbol of the
wall clock (nm -u, demangled), whatever the spelling that led to it.

A unity object holds a batch of sources: the check names the batch, then
finds the source at fault by reading each of the batch's sources alone with
the batch's flags (its dependencies for an include, its object for the
clock), which costs time only when the batch is at fault.
"""

import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.realpath(os.path.join(HERE, ".."))
SRC = os.path.join(SOURCE, "src") + "/"
TESTS = os.path.join(SOURCE, "tests") + "/"
APP_CLOCK = "src/core/functions/app_clock.cpp"

# The wall clock's symbols: what AppClock itself reads (QDateTime's
# currentDateTime, currentDateTimeUtc and currentMSecsSinceEpoch, and
# std::chrono::system_clock::now), the rest of Qt's readers of today, and C's
# (time, clock_gettime, gettimeofday, timespec_get, ftime, with their 64-bit
# names). high_resolution_clock is system_clock in libstdc++, and utc_clock
# and file_clock read it inline: all end at system_clock::now. The steady
# clock (QElapsedTimer, steady_clock) measures elapsed time, not a date, and
# stays free.
CLOCK = re.compile(
    r"^(?:QDateTime::current(?:DateTime|DateTimeUtc|MSecsSinceEpoch|SecsSinceEpoch)"
    r"|QDate::currentDate|QTime::currentTime)\("
    r"|^std::chrono::(?:_V2::)?system_clock::now\(\)"
    r"|^(?:__)?(?:time|time64|clock_gettime|clock_gettime64|gettimeofday|gettimeofday64|timespec_get|ftime)(?:@.*)?$")


def floors(build):
    """target -> (floor, folders its objects may read)."""
    table = {}
    with open(os.path.join(build, "navo_floors", "floors.txt")) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3:
                table[parts[0]] = (parts[1], set(parts[2].split(",")))
    return table


def objects(build, table):
    """Every object of a target of src/ that the build holds: (object path
    relative to the build folder, target, source, compile command)."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    out = []
    for e in entries:
        args = shlex.split(e["command"])
        obj = args[args.index("-o") + 1]
        m = re.match(r"CMakeFiles/([^/]+)\.dir/", obj)
        if not m or m.group(1) not in table or not os.path.exists(os.path.join(build, obj)):
            continue
        out.append((obj, m.group(1), e["file"], args))
    return out


def batch_sources(source):
    """The files a unity batch includes (their paths as the batch names them), or none."""
    if "_unity/" not in source:
        return []
    with open(source) as f:
        return re.findall(r'^#include "([^"]+)"', f.read(), re.M)


def floor_of_path(path):
    """'tests' for a file of tests/, the top-level folder of src/ (or
    main.cpp) for one of src/, None for anything else (Qt's, the system's,
    the build's own)."""
    if path.startswith(TESTS):
        return "tests"
    if path.startswith(SRC):
        return path[len(SRC):].split("/")[0]
    return None


RESOLVED = {}


def resolve(build, dep):
    """The file a recorded path names. Ninja keeps each path with its "../"
    folded by the text: one that folded away a link of a floor's root
    (navo_floors/<floor>/<folder> -> src/<folder>) names no file, though the
    compiler opened it through the link, which climbs to src/ (one "../"
    above the link) or to the source tree (two). A path that still names no
    file is returned as it is (an object older than a header's removal)."""
    if dep not in RESOLVED:
        path = os.path.normpath(os.path.join(build, dep))
        real = os.path.realpath(path)
        roots = os.path.join(build, "navo_floors") + "/"
        if not os.path.exists(path) and path.startswith(roots):
            rest = path[len(roots):].split("/")
            for candidate in (os.path.join(SRC, *rest[1:]), os.path.join(SOURCE, *rest)):
                if len(rest) > 1 and os.path.exists(candidate):
                    real = os.path.realpath(candidate)
                    break
        RESOLVED[dep] = real
    return RESOLVED[dep]


def climbs(build, target, deps, table):
    """The files of deps an object of target may not read: (rule, file)."""
    floor, allowed = table[target]
    bad = []
    for dep in deps:
        real = resolve(build, dep)
        top = floor_of_path(real)
        if top is None or top in allowed:
            continue
        rule = "src-includes-tests" if top == "tests" else "include-climbs"
        bad.append((rule, os.path.relpath(real, SOURCE)))
    return sorted(set(bad))


def ninja_deps(build, objs):
    """object -> the files it read, from ninja's log of the build."""
    out = {}
    for i in range(0, len(objs), 400):
        text = subprocess.run(["ninja", "-C", build, "-t", "deps"] + objs[i:i + 400],
                              capture_output=True, text=True, check=True).stdout
        current = None
        for line in text.splitlines():
            if line.startswith("    "):
                if current is not None:
                    out[current].append(line.strip())
            elif line and not line.startswith(" "):
                name = line.split(":")[0]
                current = name if "deps not found" not in line else None
                if current is not None:
                    out[current] = []
    return out


def depfile(path):
    with open(path) as f:
        text = f.read().replace("\\\n", " ")
    return text.split(":", 1)[1].split() if ":" in text else []


def undefined(paths):
    """object -> its undefined symbols, demangled."""
    out = {}
    for i in range(0, len(paths), 200):
        chunk = paths[i:i + 200]
        text = subprocess.run(["nm", "-uC", "--no-sort"] + chunk, capture_output=True, text=True).stdout
        current = chunk[0] if len(chunk) == 1 else None
        for line in text.splitlines():
            if line.endswith(":") and not line.startswith(" "):
                current = line[:-1]
                continue
            m = re.match(r"\s+U (.*)$", line)
            if m and current is not None:
                out.setdefault(current, []).append(m.group(1))
    return out


def clock_symbols(symbols):
    return sorted({s for s in symbols if CLOCK.search(s)})


def alone_command(args, source, output):
    """The batch's command for one of its sources: the same flags, that
    source in, `output` out."""
    cmd = list(args)
    cmd[cmd.index("-o") + 1] = output
    cmd[cmd.index("-c") + 1] = source
    return cmd


def located(build, args, name):
    """A batch's source named as it includes it (through its floor's root or
    the source tree), as a path the compiler opens the same way."""
    for i, a in enumerate(args):
        root = None
        if a.startswith("-I") and len(a) > 2:
            root = a[2:]
        elif a in ("-I", "-iquote") and i + 1 < len(args):
            root = args[i + 1]
        if root:
            path = os.path.join(build, root, name)
            if os.path.exists(path):
                return path
    path = os.path.join(SOURCE, name)
    return path if os.path.exists(path) else None


def at_fault_sources(build, args, sources, predicate, kind):
    """The batch's sources that hold the fault alone: kind 'deps' reads each
    source's dependencies (-M), 'clock' compiles its object and reads it."""
    found = []
    with tempfile.TemporaryDirectory() as tmp:
        for name in sources:
            path = located(build, args, name)
            if path is None:
                continue
            out = os.path.join(tmp, "alone.o")
            if kind == "deps":
                cmd = alone_command(args, path, os.path.join(tmp, "alone.d"))
                cmd = [a for a in cmd if a != "-c"]
                cmd[cmd.index("-o")] = "-MF"
                cmd += ["-M", "-MG"]
            else:
                cmd = alone_command(args, path, out)
            if subprocess.run(cmd, cwd=build, capture_output=True).returncode != 0:
                continue
            if kind == "deps":
                hit = predicate(depfile(os.path.join(tmp, "alone.d")))
            else:
                hit = predicate(undefined([out]).get(out, []))
            if hit:
                found.append(os.path.relpath(os.path.realpath(path), SOURCE))
    return found


def name_of(source):
    """How a report names an object: by its source (a unity batch's own file)."""
    real = os.path.realpath(source)
    return os.path.relpath(real, SOURCE) if real.startswith(SOURCE + "/") else real


LIBRARY_FLOORS = ("core", "data", "documents", "controller", "interface", "routes", "app")


def unread_headers(build, table, items, deps):
    read = {}
    for obj, target, source, args in items:
        for dep in deps.get(obj, []):
            read.setdefault(resolve(build, dep), set()).add(table[target][0])
    commands = {}
    for obj, target, source, args in items:
        if "_unity/" in source and target not in commands:
            commands[target] = args
    found = []
    placed = set()
    for target in ("navo_" + f for f in LIBRARY_FLOORS):
        if target not in table or target not in commands:
            continue
        floor, allowed = table[target]
        own = []
        for folder in sorted(allowed - placed):
            for dirpath, dirnames, filenames in os.walk(os.path.join(SRC, folder)):
                dirnames.sort()
                for name in sorted(filenames):
                    path = os.path.join(dirpath, name)
                    if name.endswith(".h") and floor not in read.get(os.path.realpath(path), ()):
                        own.append(os.path.relpath(path, SRC))
        placed |= allowed
        if not own:
            continue
        with tempfile.TemporaryDirectory() as tmp:
            tu = os.path.join(tmp, "unread_%s.cpp" % floor)
            with open(tu, "w") as f:
                f.write("".join('#include "%s"\n' % h for h in own))
            cmd = alone_command(args, tu, os.path.join(tmp, "unread.o"))
            cmd = [a for a in cmd if a != "-c"]
            at = cmd.index("-o")
            del cmd[at:at + 2]
            cmd += ["-fsyntax-only", "-MD", "-MF", os.path.join(tmp, "unread.d")]
            run = subprocess.run(cmd, cwd=build, capture_output=True, text=True)
            if run.returncode != 0:
                errors = [l for l in run.stderr.splitlines() if "error" in l]
                found.append(("header-alone-on-its-floor",
                              "%s: header-alone-on-its-floor: read by no object of the %s floor, does not compile in its flags: %s" % (
                                  ", ".join("src/" + h for h in own), floor, errors[0] if errors else run.stderr[:300])))
                continue
            for rule, header in climbs(build, target, depfile(os.path.join(tmp, "unread.d")), table):
                # Which of the floor's headers reads it: each alone.
                guilty = []
                for h in own:
                    with open(tu, "w") as f:
                        f.write('#include "%s"\n' % h)
                    if subprocess.run(cmd, cwd=build, capture_output=True).returncode == 0 and \
                            any(b == header for _, b in climbs(build, target, depfile(os.path.join(tmp, "unread.d")), table)):
                        guilty.append("src/" + h)
                found.append((rule, "%s: %s: reads %s (a header of the %s floor that no object of it reads, compiled alone in its flags)" % (
                    ", ".join(guilty) or "the %s floor's unread headers together" % floor, rule, header, floor)))
    return found


def check(build, planted=None):
    table = floors(build)
    problems = {}
    whys = {
        "include-climbs": "a floor that reads a file of a floor above it can no longer be built, tested or read without it",
        "src-includes-tests": "the program is built without its tests: no object of src/ reads a file of tests/",
        "header-alone-on-its-floor": "a header that no object of its floor reads is compiled alone in that floor's flags, so that what it reads is held as every other file's is",
        "clock-outside-app-clock": "the wall clock is read through AppClock alone, so a run moved to any instant (29 February, a year's last second) moves every date the program stores, compares or prints",
    }

    def add(rule, line):
        problems.setdefault(rule, []).append(line)

    if planted:
        target, obj, dep = planted
        items = [(os.path.abspath(obj), target, os.path.abspath(obj), None)]
        deps = {items[0][0]: depfile(dep) if dep else []}
    else:
        items = objects(build, table)
        deps = ninja_deps(build, [o for o, _, _, _ in items])

    # The floors.
    for obj, target, source, args in items:
        bad = climbs(build, target, deps.get(obj, []), table)
        if not bad:
            continue
        sources = batch_sources(source) if args else []
        where = name_of(source)
        if sources:
            guilty = at_fault_sources(build, args, sources,
                                      lambda d, t=target: climbs(build, t, d, table), "deps")
            where = "%s (a batch of %d sources; at fault alone: %s)" % (
                where, len(sources), ", ".join(guilty) if guilty else "none alone: the batch together")
        for rule, header in bad:
            add(rule, "%s: %s: reads %s (the %s floor reads no file of %s)" % (
                where, rule, header, table[target][0], header.split("/")[1] if header.startswith("src/") else "tests/"))

    # A header that no object of its own floor reads (read only from above,
    # or by nothing) is compiled alone here, all of a floor's in one scratch
    # source with that floor's flags, and what it read is held the same way:
    # otherwise a floor's header could reach a floor above unseen, its
    # readers' floor being the one compared.
    if not planted:
        for rule, line in unread_headers(build, table, items, deps):
            add(rule, line)

    # The clock.
    clocked = [(o, t, s, a) for o, t, s, a in items if os.path.relpath(s, SOURCE) != APP_CLOCK]
    paths = [os.path.join(build, o) if not os.path.isabs(o) else o for o, _, _, _ in clocked]
    symbols = undefined(paths)
    for (obj, target, source, args), path in zip(clocked, paths):
        hits = clock_symbols(symbols.get(path, []))
        if not hits:
            continue
        sources = batch_sources(source) if args else []
        where = name_of(source)
        if sources:
            guilty = at_fault_sources(build, args, sources, lambda s: clock_symbols(s), "clock")
            where = "%s (a batch of %d sources; at fault alone: %s)" % (
                where, len(sources), ", ".join(guilty) if guilty else "none alone: the batch together")
        add("clock-outside-app-clock", "%s: clock-outside-app-clock: takes %s" % (where, ", ".join(hits)))

    for rule, lines in problems.items():
        print("== %s: %s" % (rule, whys[rule]))
        for line in lines:
            print(line)
        print("   %d object(s)" % len(lines))
    if not planted:
        print("house_built: %d objects of src/ read: their files and their symbols" % len(items))
    return 1 if problems else 0


def main():
    args = sys.argv[1:]
    if not args:
        print(__doc__)
        return 2
    build = os.path.abspath(args[0])
    if not os.path.exists(os.path.join(build, "navo_floors", "floors.txt")):
        print("house_built: %s holds no configured build (navo_floors/floors.txt)" % build)
        return 2
    planted = None
    if len(args) > 1 and args[1] == "--planted":
        planted = (args[2], args[3], args[4] if len(args) > 4 else None)
    if len(args) > 1 and args[1] == "--plant":
        return plant(build, args[2], os.path.abspath(args[3]))
    return check(build, planted)


def plant(build, target, source):
    """Compiles source alone with target's flags (its floor's roots and
    precompiled headers, as a batch of target compiles) and checks the
    object as the build's own: 1 when the compiler or the check refuses it."""
    table = floors(build)
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    args = next(shlex.split(e["command"]) for e in entries
                if ("CMakeFiles/%s.dir/" % target) in e["command"] and "_unity/" in e["file"])
    obj = os.path.splitext(source)[0] + ".o"
    cmd = alone_command(args, source, obj) + ["-MD", "-MF", obj + ".d"]
    run = subprocess.run(cmd, cwd=build, capture_output=True, text=True)
    if run.returncode != 0:
        errors = [l for l in run.stderr.splitlines() if "error" in l]
        print("== does-not-compile: the %s floor's flags refuse it" % table[target][0])
        print(errors[0] if errors else run.stderr.strip()[:400])
        return 1
    return check(build, (target, obj, obj + ".d"))


if __name__ == "__main__":
    sys.exit(main())
