#!/usr/bin/env python3
"""The house's structure and text rules, read as the compiler reads the code.

Run by scripts/check-house.sh (which says which rules are exact and which
are hints); prints each file:line that breaks a rule and exits 1 when any
does. Standard library only, so it runs before the build.

Structure: every #include written out is resolved as the compiler resolves
it (first beside the including file, then under src/ and tests/, "../"
folded away), and no two top-level folders include each other, however long
the way round; a folder of the online system includes nothing of the local
one. The floors themselves (an include that climbs one, a folder on no floor,
a file of tests/ read by the program) and the wall clock are held by the
build: the floors' libraries and include roots (cmake/navo_sources.cmake)
and scripts/house_built.py, which reads what the compiler read and made.

Text: each file is read with comments dropped, string literals unwrapped
from QStringLiteral / QLatin1String / QString::fromLatin1 / u"" and the
like, adjacent literals (also literal + literal) joined into one, and the
whole folded to lower case. Each text rule is a pattern over a statement:
it runs across line breaks and spaces, and its wildcards outside literals
stop at ";", "{" and "}".
"""

import bisect
import os
import re
import sys

# house_rules.py [ROOT] [--only FILE...]: the tree at ROOT (the script's own
# by default); --only reads the text rules in the named files alone (the
# structure is always read whole), so a test of the check runs in a second.
ARGS = sys.argv[1:]
ONLY = None
if "--only" in ARGS:
    at = ARGS.index("--only")
    ONLY = set(os.path.normpath(f) for f in ARGS[at + 1:])
    ARGS = ARGS[:at]
ROOT = os.path.abspath(ARGS[0] if ARGS else os.path.join(os.path.dirname(__file__), ".."))
os.chdir(ROOT)

# Floors, from the ground, as the build sorts the folders into its
# libraries (cmake/navo_sources.cmake: NAVO_FLOORS and NAVO_FLOOR_<floor>).
def read_floors():
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake", "navo_sources.cmake")) as f:
        text = re.sub(r"#[^\n]*", "", f.read())
    order = re.search(r"set\(NAVO_FLOORS\s+([^)]*)\)", text).group(1).split()
    folders = dict((m.group(1), m.group(2).split()) for m in re.finditer(r"set\(NAVO_FLOOR_(\w+)\s+([^)]*)\)", text))
    return [(name, folders[name]) for name in order] + [("modules", ["modules"]), ("program", ["main.cpp"])]


FLOORS = read_floors()
FLOOR_OF = {folder: level for level, (_, folders) in enumerate(FLOORS) for folder in folders}
DATA_FLOOR = FLOOR_OF["data"]

problems = []


def report(rule, why, hits):
    if not hits:
        return
    problems.append((rule, why, hits))


def sources(*tops):
    out = []
    for top in tops:
        if os.path.isfile(top):
            out.append(top)
            continue
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
            for name in sorted(filenames):
                if name.endswith((".h", ".cpp")):
                    out.append(os.path.join(dirpath, name))
    return out


SRC = sources("src")
TESTS = sources("tests")
BENCH = sources("bench") if os.path.isdir("bench") else []
ALL = SRC + TESTS + BENCH
KNOWN = set(ALL)
TEXT = {}


def text_of(path):
    if path not in TEXT:
        with open(path, encoding="utf-8", errors="replace") as f:
            TEXT[path] = f.read()
    return TEXT[path]


def top_folder(path):
    """src/<top>/... -> <top>; src/main.cpp -> main.cpp; None outside src/."""
    parts = path.split("/")
    if len(parts) < 2 or parts[0] != "src":
        return None
    return parts[1]


# --- reading the text as statements ------------------------------------------

# Comments, literals and character constants, in the order the compiler
# meets them.
LEXEME = re.compile(
    r"""(?P<line_comment>//[^\n]*)"""
    r"""|(?P<block_comment>/\*.*?(?:\*/|\Z))"""
    r"""|(?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^ ()\\\t\n]{0,16})\((?P<rawbody>.*?)\)(?P=delim)")"""
    r"""|(?P<string>(?:\b(?:u8|u|U|L))?"(?P<body>(?:[^"\\\n]|\\.)*)"(?:_[A-Za-z0-9_]+|s\b)?)"""
    r"""|(?P<char>(?<![A-Za-z0-9_])(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')""",
    re.S,
)

# Calls that only wrap one literal into a string type.
WRAPPER = re.compile(
    r"\b(?:qstringliteral|qbytearrayliteral|qlatin1string|qlatin1stringview|qstringview|qanystringview"
    r"|qutf8stringview|qstring|qbytearray|qt_tr_noop|std\s*::\s*string|std\s*::\s*string_view"
    r"|qstring\s*::\s*from(?:latin1|utf8|local8bit|stdstring|ucs4|utf16)|qbytearray\s*::\s*fromrawdata)"
    r"\s*\(\s*(\"[^\"\n]*\")\s*\)")
LITERAL = re.compile(r'"[^"\n]*"')
GLUE = re.compile(r"\s*(?:\+\s*)?")


def join_literals(text):
    """Literals side by side, or added, as one."""
    out = []
    last = 0
    pending = None  # (start, body, breaks) of the literal being joined
    for m in LITERAL.finditer(text):
        if pending is not None and GLUE.fullmatch(text, pending[3], m.start()):
            pending = (pending[0], pending[1] + m.group(0)[1:-1], pending[2] + text.count("\n", pending[3], m.start()), m.end())
            continue
        if pending is not None:
            out.append(text[last:pending[0]])
            out.append('"' + pending[1] + '"' + "\n" * pending[2])
            last = pending[3]
        pending = (m.start(), m.group(0)[1:-1], 0, m.end())
    if pending is not None:
        out.append(text[last:pending[0]])
        out.append('"' + pending[1] + '"' + "\n" * pending[2])
        last = pending[3]
    out.append(text[last:])
    return "".join(out)


PREPARED = {}
NEWLINE = re.compile("\n")


def prepared(path):
    """The file as the text rules read it: comments blanked, literals in
    double quotes with no quote inside, wrappers unwrapped, adjacent
    literals joined, all in lower case. Line breaks stay where they were
    (those taken out of a join follow it), so an offset's line is its
    line in the file."""
    if path in PREPARED:
        return PREPARED[path]

    def lexeme(m):
        kind = m.lastgroup
        whole = m.group(0)
        if kind in ("line_comment", "block_comment"):
            return " " + "\n" * whole.count("\n")
        if kind == "char":
            return "' '"
        body = m.group("rawbody") if kind == "raw" else m.group("body")
        breaks = body.count("\n")
        return '"' + body.replace('"', "'").replace("\n", " ") + '"' + "\n" * breaks

    text = LEXEME.sub(lexeme, text_of(path)).lower()
    text = text.replace("\\\n", " \n")

    def unwrap(m):
        return m.group(1) + "\n" * m.group(0).count("\n")

    text = join_literals(WRAPPER.sub(unwrap, text))
    lines = [m.start() for m in NEWLINE.finditer(text)]
    PREPARED[path] = (text, lines)
    return PREPARED[path]


def line_of(path, offset):
    return bisect.bisect_right(prepared(path)[1], offset - 1) + 1


# --- structure: the resolved include graph ----------------------------------

# Both spellings: "name" and <name>.
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.M)


def resolve(path, name, quoted=True):
    """The file the compiler opens for #include "name" in path: beside the
    including file, then from the root (the tests' unity batches' -iquote), then
    under src/ and tests/ (the -I folders); for #include <name>, under src/
    and tests/ alone. A name found nowhere is still placed where the first
    of those under src/ would put it, so that an include of a file to come
    is held by the same rule; a name of no floor (Qt's, the system's) is
    none of the tree's."""
    here = os.path.dirname(path)
    candidates = [os.path.normpath(os.path.join("src", name)), os.path.normpath(os.path.join("tests", name))]
    if quoted:
        candidates = [os.path.normpath(os.path.join(here, name)), os.path.normpath(name)] + candidates
    for c in candidates:
        if c in KNOWN:
            return c
    for c in candidates:
        if c.startswith("src/") and top_folder(c) in FLOOR_OF:
            return c
    return None


def include_edges(files):
    edges = []
    for path in files:
        text = text_of(path)
        for m in INCLUDE.finditer(text):
            name = m.group(1) if m.group(1) is not None else m.group(2)
            target = resolve(path, name, m.group(1) is not None)
            if target:
                line = text.count("\n", 0, m.start()) + 1
                edges.append((path, line, name, target))
    return edges


def check_structure():
    edges = include_edges(SRC)
    arrows = {}
    for path, line, name, target in edges:
        a, b = top_folder(path), top_folder(target)
        if a not in FLOOR_OF or b not in FLOOR_OF:
            continue
        if a != b:
            arrows.setdefault(a, {}).setdefault(b, (path, line, target))
    # Cycles between top-level folders: strongly connected sets (Tarjan).
    index, low, stack, on, sets = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in arrows.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                sets.append(sorted(group))

    for v in sorted(arrows):
        if v not in index:
            visit(v)
    cycles = []
    for group in sets:
        for a in group:
            for b, (path, line, target) in sorted(arrows.get(a, {}).items()):
                if b in group:
                    cycles.append("%s:%d: folder-cycle: %s -> %s (by %s), in the cycle %s" % (path, line, a, b, target, " <-> ".join(group)))
    report("folder-cycle", "two top-level folders that include each other are one piece: neither is built, tested or moved alone", cycles)

    # One system's code stays its own: what an online_* or remote folder
    # includes of the local system's screens, or of a file
    # named for the local system (a base both use is named for what it is).
    online_local = []
    for path, line, name, target in edges:
        parts = path.split("/")[:-1]
        if not any(p.startswith("online_") or p == "remote" for p in parts):
            continue
        if (target.startswith("src/screen/local_screen/")
                or os.path.basename(target).startswith("local_")):
            online_local.append("%s:%d: online-includes-local: %s" % (path, line, target))
    report("online-includes-local",
           "what both systems use lives under its feature, so a change to the local system cannot break the online one",
           online_local)


# --- text rules -------------------------------------------------------------

def floor_files(predicate):
    return [p for p in SRC if top_folder(p) in FLOOR_OF and predicate(FLOOR_OF[top_folder(p)], p)]


def text_rule(name, why, pattern, files, allowed=None, extra=None):
    rx = re.compile(pattern)
    allow = re.compile(allowed) if allowed else None
    hits = []
    for path in files:
        if (allow and allow.fullmatch(path)) or (ONLY is not None and path not in ONLY):
            continue
        text = prepared(path)[0]
        seen = set()
        for m in rx.finditer(text):
            line = line_of(path, m.start())
            if line not in seen:
                seen.add(line)
                hits.append("%s:%d: %s" % (path, line, name))
        if extra:
            hits.extend("%s:%d: %s" % (path, line, name) for line in sorted(set(extra(path)) - seen))
    report(name, why, hits)


ID = r"[a-z_][a-z0-9_]*"
LIT = r'"[^"]*'

# SQL: its statement shapes, in a literal. A select's columns are a star, a
# qualified or underscored name, a list, a count, or one plain name followed
# by a table and what may follow a table, so that an English text ("Select
# one from the list") is not taken for SQL.
SQL = (LIT + r"\b(select\s+(distinct\s+)?("
       r"\*|[a-z_.]*[_.][a-z_.]*|[a-z_.(*)]+\s*,[^\"]*|count\s*\([^\"]*"
       r")\s+from\s+[a-z_%]"
       r"|select\s+(distinct\s+)?[a-z_]+\s+from\s+[a-z_%][a-z0-9_]*(\s*(\"|;|\))|\s+(where|order|group|limit|join|left|inner|cross|as|union|having|natural)\b|\s+[a-z]\s+(where|join|order|limit)\b)"
       r"|insert\s+(or\s+[a-z]+\s+)?into\s+[a-z_%]|replace\s+into\s+[a-z_%]"
       r"|update\s+[a-z_%][a-z0-9_]*\s+set\b|delete\s+from\s+[a-z_%]"
       r"|create\s+(temp\s+|temporary\s+)?(table|index|unique\s+index|trigger|view)\b|drop\s+(table|index|trigger|view)\b"
       r"|alter\s+table\b|pragma\s+[a-z_]+)")

# The store's own machinery under core (the connection, the runner, the
# schema and its upgrades, the backup and transfer of the file, the paged
# table over a query). No paper reads the file: its data source does.
SQL_ALLOWED = (r"src/core/services/sqlite/.*|src/core/services/sqlite_service[a-z_]*\.(h|cpp)"
               r"|src/core/services/data_migration[a-z_]*\.(h|cpp)|src/core/services/data_migration/.*"
               r"|src/core/services/backup/.*|src/core/table/sql_paged_table_model\.(h|cpp)")



def block_end(text, at):
    """Where the block that holds offset `at` closes (the file's end at top level)."""
    depth = 0
    for m in BRACE.finditer(text, at):
        if m.group(0) == "{":
            depth += 1
        elif depth == 0:
            return m.start()
        else:
            depth -= 1
    return len(text)


BRACE = re.compile(r"[{}]")


def stored_value_temporaries(path):
    """Lines where a stored or received value is read with .toDouble()
    through a name: a variable that holds it (QVariant v = row.value(...),
    QJsonValue v = reply.value(...); v.toDouble()), or a
    query or record the file declares under a name of its own (QSqlQuery
    stmt). Each name is followed to the end of the block that declares it."""
    text = prepared(path)[0]
    if "todouble" not in text:
        return []
    hits = []
    for held in re.finditer(r"\bqsql(?:query|record)\s*[&*]?\s*(" + ID + r")\s*[;=({,)]", text):
        direct = re.compile(r"\b" + re.escape(held.group(1)) + r"\s*(?:\.|->)\s*value\s*\([^;{}]*?\)\s*\.\s*todouble\s*\(\s*\)")
        end = block_end(text, held.end())
        hits.extend(line_of(path, m.start()) for m in direct.finditer(text, held.end(), end))
    decl = re.compile(r"\b(?:const\s+)?(?:qvariant|qjsonvalue|qjsonvalueref|qjsonvalueconstref|auto)\s*&{0,2}\s*(" + ID +
                      r")\s*[={(]\s*[^;{}]*?(?:\.|->)\s*value\s*\(")
    for m in decl.finditer(text):
        use = re.compile(r"\b" + re.escape(m.group(1)) + r"\s*\.\s*todouble\s*\(\s*\)")
        end = block_end(text, m.end())
        hits.extend(line_of(path, u.start()) for u in use.finditer(text, m.end(), end))
    return hits


def services_put_extra(path):
    """A call through a name that stands for the registry (an alias), and a
    macro over the registry, which hides the call from the pattern."""
    text = prepared(path)[0]
    if "services" not in text:
        return []
    lines = []
    aliases = set(re.findall(r"\busing\s+(" + ID + r")\s*=\s*(?:::)?services\s*;", text))
    aliases |= set(re.findall(r"\btypedef\s+(?:::)?services\s+(" + ID + r")\s*;", text))
    put = r"\s*::\s*(?:template\s+)?(put|putnamed|lazyput|lazyputnamed)\b"
    for alias in aliases:
        for m in re.finditer(r"\b" + re.escape(alias) + put, text):
            lines.append(line_of(path, m.start()))
    for m in re.finditer(r"(?m)^[ \t]*#[ \t]*define[ \t]+" + ID + r"\b[^\n]*\bservices\b", text):
        lines.append(line_of(path, m.start()))
    return lines


# A map of keys handed to a paper: QVariantMap, its QMap or QHash spelling,
# or a name that stands for one.
MAP_TYPE = r"(?:qvariantmap|qvarianthash|q(?:map|hash)\s*<\s*qstring\s*,\s*qvariant\s*>)"


def documents_map_extra(path):
    """A name a documents header gives a map of keys (using Row = ...;
    typedef ... Row; #define ROW ...) is the map under another name."""
    text = prepared(path)[0]
    lines = []
    for rx in (r"\busing\s+" + ID + r"\s*=\s*(?:::)?" + MAP_TYPE,
               r"\btypedef\s+(?:::)?" + MAP_TYPE + r"\s+" + ID + r"\s*;",
               r"(?m)^[ \t]*#[ \t]*define[ \t]+" + ID + r"[ \t]+(?:::)?" + MAP_TYPE):
        lines.extend(line_of(path, m.start()) for m in re.finditer(rx, text))
    return lines


def check_text():
    above_data = floor_files(lambda floor, p: floor != DATA_FLOOR)
    src_all = SRC

    text_rule("map-in-documents-header",
              "a paper takes typed records from its caller, so its header names what it prints, never a map of keys the caller may spell otherwise",
              r"\b" + MAP_TYPE, [p for p in src_all if p.startswith("src/documents/") and p.endswith(".h")],
              None, documents_map_extra)

    text_rule("company-record", "the company record is read by one reader, so every document shows the same company",
              LIT + r"\bfrom\s+company_info\b", src_all, r"src/data/data_source/local/company_info/.*")
    text_rule("sql-outside-data", "SQL lives in data sources (through SqlRunner), so no other floor changes the schema's readers",
              SQL, above_data, SQL_ALLOWED)

    outside = set()
    for p in SRC:
        if re.search(r"\boutsideserverrequest\b", text_of(p), re.I):
            outside.add(re.sub(r"\.(h|cpp)$", "", p))
    outside_pat = "|".join(re.escape(o) + r"\.(h|cpp)" for o in sorted(outside))
    http_allowed = r"src/core/class/crud[a-z_]*\.(h|cpp)" + ("|" + outside_pat if outside_pat else "")
    text_rule("http-outside-clients",
              "a QNetworkAccessManager is Crud's own (the company server) or an OutsideServerRequest user's (other servers), which hold the TLS, time-out and reply rules",
              r"\bqnetworkaccessmanager\b", src_all, http_allowed)
    text_rule("server-path-outside-app-link",
              "a company server path is named once, in AppLink, so a moved endpoint is changed in one place",
              r'"/[a-z0-9_]+/[a-z0-9_./-]*\.php\b', src_all,
              r"src/core/constant/app_link\.(h|cpp)|src/data/data_source/remote/auth/vendor_cloud_data\.(h|cpp)|src/core/services/data_migration_service\.cpp" +
              ("|" + outside_pat if outside_pat else ""))
    text_rule("threads-outside-workers",
              "work leaves the interface thread through WorkerThreads, which the program stops and waits for at its end",
              r"\bstd::(thread|jthread|async)\b|\bnew\s+qthread\b|\bqthread::create\b|\bpublic\s+qthread\b|\bqthreadpool\b|\bqtconcurrent::",
              src_all, r"src/core/services/worker_threads\.(h|cpp)")
    num = r"\s*[-+]?\s*(0x[0-9a-f]+|[0-9]*\.?[0-9]+(e[-+]?[0-9]+)?f?)\s*"
    text_rule("colour-outside-palette",
              "colours are named in KitPalette (an alpha variant through withAlpha, a blend through its mixers), so one change recolours every screen and document",
              r'"[^"]*#([0-9a-f]{8}|[0-9a-f]{6}|[0-9a-f]{3})\b|\b0x[0-9a-f]{6}\b'
              r"|\bqcolor(\s+" + ID + r")?\s*[({]" + num + "," + num + "," + num +
              r"|\bqcolor\s*::\s*from(rgbf|rgba64|hsv|hsvf|hsl|hslf|cmyk|cmykf)\b"
              r"|\bqcolor\s*::\s*from(rgb|rgba)\s*\(" + num + r"[,)]"
              r"|\.\s*set(rgb|rgbf|rgba|rgba64|hsv|hsvf|hsl|hslf|cmyk|cmykf)\s*\(" + num + r"[,)]"
              r"|\brgba?\s*\(" + num + ",",
              src_all, r"src/core/constant/kit_palette\.(h|cpp)")
    text_rule("date-control-outside-kit",
              "dates are picked through the kit's day picker (openDayPicker, DateField, DayPickerBox), so every picker shows the same calendar, range and buttons",
              r"\b(qdateedit|qdatetimeedit|qcalendarwidget)\b", src_all,
              r"src/widget/general/(calendar_look|day_picker_dialog)\.(h|cpp)")
    text_rule("services-put-outside-bindings",
              "controllers come from their routes or the bindings, which release them with the route",
              r"\bservices\s*::\s*(template\s+)?(put|putnamed|lazyput|lazyputnamed)\b", src_all,
              r"src/(routes|bindings|app)/.*|src/core/services/service_registry\.(h|cpp)|src/zatca_settings/services/zatca_main_service\.cpp",
              services_put_extra)
    # A hint, not exact: every spelling that reads the number where it
    # takes the value is refused (off a value(...) of any query, record, row
    # map, JSON object or setting, toMap().value(...) included; off an
    # element, list[i] or list.at(i); off a QVariant built from such a
    # value), and so is one held first in a variable or a query of the
    # file's own; a value that reaches a function as its parameter, or a
    # model's role, passes.
    value_call = r"value\s*\([^()]*(\([^()]*\)[^()]*)*\)"
    text_rule("query-number-outside-reader",
              "numbers from stored or received values are read by JsonRead (safeDouble and its family), so NULL, numbers and numeric text give one figure everywhere",
              r"(\.|->)\s*" + value_call + r"\s*\.\s*todouble\s*\(\s*\)"
              r"|\]\s*\.\s*todouble\s*\(\s*\)"
              r"|(\.|->)\s*at\s*\([^()]*\)\s*\.\s*todouble\s*\(\s*\)"
              r"|\bqvariant\s*[({][^;{}]*(\.|->)\s*value\s*\([^;{}]*[)}]\s*\.\s*todouble\s*\(",
              src_all, r"src/core/functions/json_read\.cpp",
              stored_value_temporaries)
    text_rule("reply-status-outside-reader",
              "a reply's \"status\" is read once, by CrudOutcome, so every list and save gives one meaning to each word (records and their documents read a record's own status column)",
              r'\b(value|find|contains|constfind|take|remove)\s*\(\s*"status"\s*[,)]|\[\s*"status"\s*\]',
              src_all, r"src/core/class/crud_outcome\.h|src/data/model/.*|src/documents/report_docs/.*")

    # A hint, not exact: it sees a text by its name (text, a name that ends
    # in "text", text() and any such call without arguments, trimmed()
    # or not) converted by QString's own toDouble/toInt/... or handed to one
    # of JsonRead's number readers; a typed text first held under another
    # name, or read in the data floor, passes.
    typed_text = r"\b" + ID + r"(?<=text)\s*(?:\(\s*\))?(?:\s*\.\s*trimmed\s*\(\s*\))?"
    text_rule("typed-number-outside-reader",
              "a number a person types is read by typedNumber / typedWholeNumber (core/functions/latin_digits.h), so Arabic-Indic and Persian digits and the Arabic point give the number they write on every page, and a text that is none is refused, never read as 0",
              typed_text + r"\s*(?:\.|->)\s*to(?:double|float|int|uint|long|ulong|longlong|ulonglong|short|ushort)\s*\("
              r"|\b(?:finiteornull|safedouble|safedoubleornull|finitedouble|realornull|groupedornull|groupeddouble|safeint)\s*\(\s*(?:" + ID + r"\s*(?:\.|->)\s*)*" + typed_text + r"\s*[,)]",
              [p for p in src_all if p.startswith(("src/widget/", "src/screen/", "src/controller/"))])

    tests_bench = TESTS + BENCH
    text_rule("qtry-in-tests", "QTRY_ macros only return from a GoogleTest test and never fail it: wait with waitFor",
              r"\bqtry_[a-z_]+", tests_bench)
    check_fixed_waits()
    check_sent_once()
    check_sent_once_table()


# The fixed waits that stay, each counted, so that a new one in the same
# file is refused too. The kit's own: waitFor's poll and waitForNothing
# itself; the scanner's keystroke gaps, which are what the code under test
# measures. The rest prove that something does NOT happen where no event
# marks the moment it would have come (a device's or socket's second
# answer, a timer of the code under test, a delayed focus move): the time
# is the claim the test makes. A new absence uses runQueuedWork or
# ClientReplies::noneInFlight; a wait for something to come uses waitFor.
WAIT_ALLOWANCES = {
    "tests/support/navo_test.cpp": 1,
    "tests/support/quiet_wait.h": 1,
    "tests/pos_window/pos_window_fixture.h": 1,
    "tests/advanced_reports/report_controllers_test.cpp": 1,
    "tests/cost_centers/cost_centers_screens_test.cpp": 1,
    "tests/customer_display/customer_display_service_test.cpp": 5,
    "tests/einvoice/einvoice_queue_test.cpp": 2,
    "tests/einvoice/einvoice_submission_test.cpp": 1,
    "tests/einvoice_screens/einvoice_log_test.cpp": 1,
    "tests/login/device_approval_test.cpp": 1,
    "tests/online_cash/online_cash_movements_test.cpp": 1,
    "tests/online_employees/online_employees_window_test.cpp": 2,
    "tests/online_fixed_assets/online_asset_controllers_test.cpp": 2,
    "tests/online_fixed_assets/online_asset_requests_test.cpp": 1,
    "tests/online_item_forms/online_item_add_test.cpp": 1,
    "tests/online_pos/never_two_never_none_test.cpp": 2,
    "tests/online_pos/online_sale_save_test.cpp": 1,
    "tests/online_pos/online_sale_send_once_test.cpp": 1,
    "tests/online_returns/online_return_entry_test.cpp": 1,
    "tests/online_sale_print/online_sale_print_test.cpp": 1,
    "tests/pos_print/pos_print_run_test.cpp": 1,
    "tests/pos_window/scanner_window_test.cpp": 1,
    "tests/print_parts/bluetooth_printer_test.cpp": 2,
    "tests/purchases_screens/purchase_entry_controller_test.cpp": 1,
    "tests/shell/startup_test.cpp": 2,
    "tests/window_clicks/first_day_end_to_end_test.cpp": 1,
    "tests/window_clicks/idle_cpu_test.cpp": 1,
}
FIXED_WAIT = re.compile(r"\bqwait\s*\(|\bqsleep\s*\(|\bsleep_(for|until)\b|\bqthread\s*::\s*(m|u)?sleep\b"
                        r"|(?<![a-z0-9_:.>])(u|nano)?sleep\s*\(|\bwaitfornothing\s*\(")


# The requests that create a document that moves money or stock, and the
# files of the send-once road allowed to name them (a mark before the
# request, the server's list read when its reply was lost). Any other file
# that names one could post it again after a lost reply. The road's kinds
# are read from its table: every ".addUrl = &AppLink::xxx" of the kinds
# files (sent_once_kind.cpp and every sent_once_*kinds*.cpp), so a kind
# added there is guarded here without a second list.
SENT_ONCE_KINDS = r"src/data/data_source/remote/sent_once/sent_once_(kind|[a-z0-9_]*kinds[a-z0-9_]*)\.cpp"
SENT_ONCE_ADD_URL = re.compile(r"\.\s*addurl\s*=\s*&?\s*applink\s*::\s*(\w+)")
# Documents the road guards through their own data source's sendDocumentOnce
# (their carts' guards read their lists), not through a kind.
SENT_ONCE_INVOICES = {
    "addsalesinvoice": r"src/data/data_source/remote/sales_invoice_data/online_sales_invoice_data\.cpp",
    "addpurchaseinvoice": r"src/data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data\.cpp",
    "addquoteinvoice": r"src/data/data_source/remote/online_quote_invoice_data/online_quote_invoice_data\.cpp",
}
# A kind's address that serves other requests too, and the file that names
# it for them (holding no request that sends the kind's document).
SENT_ONCE_ALSO = {
    # The returns' address serves the invoice search, the list and a
    # return's lines too.
    "returnssalesinvoice": r"src/data/data_source/remote/returns/online_returns_data\.cpp",
    "returnspurchasesinvoice": r"src/data/data_source/remote/returns/online_returns_data\.cpp",
    # The stock's edit address also sets a quantity (the same request twice
    # leaves the same quantity).
    "stockedit": r"src/data/data_source/remote/stock_data/online_stock_data\.cpp",
    # The deductions' address serves their types, list, update and delete too.
    "deductionsmanagement": r"src/data/data_source/remote/online_employee_data/online_employee_data\.cpp",
    # The expense's data source holds its one request, which only the
    # expense's step of the road sends.
    "expensesadd": r"src/data/data_source/remote/expenses_data/online_expenses_data\.cpp",
}


def sent_once_table():
    """The guarded create requests: the kinds' table, read from its files
    (whatever --only says), and the invoices guarded by their data sources."""
    table = dict(SENT_ONCE_INVOICES)
    for path in SRC:
        if not re.fullmatch(SENT_ONCE_KINDS, path):
            continue
        for m in SENT_ONCE_ADD_URL.finditer(prepared(path)[0]):
            name = m.group(1)
            table[name] = SENT_ONCE_KINDS + ("|" + SENT_ONCE_ALSO[name] if name in SENT_ONCE_ALSO else "")
    return table


SENT_ONCE = sent_once_table()
SENT_ONCE_NAME = re.compile(r"\bapplink\s*::\s*(" + "|".join(SENT_ONCE) + r")\b")


def check_sent_once():
    hits = []
    # The table unread (its files moved or renamed) guards nothing: say so.
    if len(SENT_ONCE) <= len(SENT_ONCE_INVOICES):
        hits.append("src/data/data_source/remote/sent_once/: post-outside-sent-once (no kind read from its table)")
    for path in SRC:
        if re.fullmatch(r"src/core/constant/app_link\.(h|cpp)", path) or (ONLY is not None and path not in ONLY):
            continue
        text = prepared(path)[0]
        for m in SENT_ONCE_NAME.finditer(text):
            if not re.fullmatch(SENT_ONCE[m.group(1)], path):
                hits.append("%s:%d: post-outside-sent-once" % (path, line_of(path, m.start())))
    report("post-outside-sent-once",
           "a document that moves money or stock is sent through its SentOnceKind (or its invoice's sendDocumentOnce), so a reply lost after the server stored it is found on the server's list instead of being posted again",
           sorted(set(hits)))



# Every kind the kinds files define is a record of the road's table
# (SentOnceKinds::all()), which its tests run whole: a kind outside it is
# guarded by no test of the table.
SENT_ONCE_KIND_DEF = re.compile(r"const\s+sentoncekind\s*&\s*(\w+)\s*\(\s*\)\s*\{")
SENT_ONCE_ALL = re.compile(r"const\s+qlist\s*<\s*const\s+sentoncekind\s*\*\s*>\s*&\s*all\s*\(\s*\)\s*\{(.*?)\n\}", re.S)


def check_sent_once_table():
    defined = []
    listed = set()
    for path in SRC:
        if not re.fullmatch(SENT_ONCE_KINDS, path):
            continue
        text = prepared(path)[0]
        defined.extend((m.group(1), path, line_of(path, m.start())) for m in SENT_ONCE_KIND_DEF.finditer(text))
        for body in SENT_ONCE_ALL.findall(text):
            listed.update(re.findall(r"&\s*(\w+)\s*\(\s*\)", body))
    hits = ["%s:%d: sent-once-kind-outside-table" % (path, line) for name, path, line in defined
            if name not in listed and (ONLY is None or path in ONLY)]
    report("sent-once-kind-outside-table",
           "every kind of the send-once road is a record of SentOnceKinds::all(), the table its tests run whole",
           sorted(hits))


def check_fixed_waits():
    hits = []
    for path in TESTS:
        if ONLY is not None and path not in ONLY:
            continue
        text = prepared(path)[0]
        lines = sorted({line_of(path, m.start()) for m in FIXED_WAIT.finditer(text)})
        if lines and len(lines) > WAIT_ALLOWANCES.get(path, 0):
            hits.extend("%s:%d: fixed-wait-in-tests" % (path, line) for line in lines)
    report("fixed-wait-in-tests",
           "a test waits for the event it needs (NavoTest::waitFor on a condition), never a fixed time: a fixed wait is too short on a loaded machine and too long on any other",
           hits)


# Account codes: the seeded chart's codes are written out in the seeds alone
# (its rows, the upgrade that writes them into an older file, and SeedCode's
# names), so a code is changed in one place. The codes are read from the
# seeds' rows, so a new seeded account is guarded without a second list. A
# code is refused as a literal of its own on the floors that post and read
# the books (core, data, controller; the e-invoicing folder's numbers are the
# tax authority's codes, not accounts), on every floor where its statement
# names a code or an account, and anywhere quoted inside an SQL text.
SEEDS = "src/core/services/sqlite/local_seeds.cpp"
SEEDED_CODE_ROW = re.compile(r'\{\s*"(\d+)"\s*,\s*"')
ACCOUNT_CODE_ALLOWED = re.compile(r"src/core/services/sqlite/(local_seeds\.(h|cpp)|seed_code\.h|sqlite_service_upgrade\.cpp)")
BOOKS_FLOORS = ("core", "data", "controller")
NAMES_CODE = re.compile(r"(?<![a-z])code|account")


def check_account_codes():
    if not os.path.isfile(SEEDS):
        return
    codes = set(SEEDED_CODE_ROW.findall(text_of(SEEDS)))
    if not codes:
        return
    books = {FLOOR_OF[f] for name, folders in FLOORS if name in BOOKS_FLOORS for f in folders}
    literal = re.compile(r'"([^"\n]*)"')
    quoted = re.compile(r"'(\d+)'")
    hits = []
    for path in SRC:
        if ACCOUNT_CODE_ALLOWED.fullmatch(path) or (ONLY is not None and path not in ONLY):
            continue
        top = top_folder(path)
        on_books = top in FLOOR_OF and FLOOR_OF[top] in books and top != "zatca_settings"
        text = prepared(path)[0]
        seen = set()
        for m in literal.finditer(text):
            body = m.group(1)
            bare = body.strip() in codes
            in_sql = any(c in codes for c in quoted.findall(body))
            if not bare and not in_sql:
                continue
            if bare and not in_sql and not on_books:
                start = text.rfind(";", 0, m.start()) + 1
                end = text.find(";", m.end())
                if not NAMES_CODE.search(text[start:end if end >= 0 else len(text)]):
                    continue
            line = line_of(path, m.start())
            if line not in seen:
                seen.add(line)
                hits.append("%s:%d: account-code-outside-seeds" % (path, line))
    report("account-code-outside-seeds",
           "an account code is named once, in the seeds (SeedCode, core/services/sqlite/seed_code.h; the cash box's and bank's "
           "by ShopCashAccounts::chartCode), so a code is changed in one place",
           hits)


def main():
    check_structure()
    check_text()
    check_account_codes()
    for rule, why, hits in problems:
        print("== %s: %s" % (rule, why))
        for h in hits:
            print(h)
        print("   %d line(s)" % len(hits))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
