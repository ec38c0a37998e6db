#!/usr/bin/env bash
# Holds the house's one way for each job: every rule names the one place a
# job is done and prints each file:line (or object) that does it somewhere
# else. Exits 1 when any rule is broken.
#   scripts/check-house.sh                      the text rules (no build)
#   scripts/check-house.sh --built BUILD_DIR    the text rules and the build's
#   scripts/check-house.sh --built-only BUILD_DIR   the build's alone
# The test command runs the text rules before its build and the build's after
# it (CTest's house_rules_read_from_build). Needs bash, git and python3
# (scripts/install-deps.sh); the build's rules need ninja and nm too.
#
# Held by the build: what the compiler read and made, so no spelling of the
# fault in the built code gets past them.
#   include-climbs: each floor is a library with its own include root
#     (cmake/navo_sources.cmake), so an include spelled from src/ that names a
#     floor above finds no file and does not compile. What still compiles (a
#     path from the including file, "../controller/x.h"; a macro include; a
#     linked folder; a spliced line; #/**/include) scripts/house_built.py
#     reads from the build's dependency log (ninja -t deps): every file each
#     object of src/ read, resolved with realpath, is of the object's floor
#     or one under it. src-includes-tests: and never a file of tests/.
#     A unity object is named by its batch, and the batch's source at fault
#     by reading each of its sources alone. header-alone-on-its-floor: a
#     header that no object of its own floor reads (only floors above read
#     it, or nothing) is compiled alone in its floor's flags, and what it
#     reads is held the same way. It cannot see: code the build folder has
#     not built (a target not built yet, an #if branch of another platform or
#     option, or one that only a higher floor's flags open in a header).
#   clock-outside-app-clock: no object of src/ but AppClock's own (an object
#     of its own) takes a wall clock symbol (nm -u, demangled): QDateTime's
#     currentDateTime, currentDateTimeUtc, currentMSecsSinceEpoch and
#     currentSecsSinceEpoch, QDate::currentDate, QTime::currentTime,
#     std::chrono::system_clock::now (high_resolution_clock, utc_clock and
#     file_clock end there), time, clock_gettime, gettimeofday, timespec_get,
#     ftime. Any alias, typedef, template alias, macro or token paste of these
#     calls is seen. It cannot see: a clock read inside a library for us (a
#     QDateEdit's or QCalendarWidget's today: date-control-outside-kit keeps
#     those out; SQLite's CURRENT_TIMESTAMP and 'now' in SQL), a system call
#     made by hand (syscall, assembly) or a symbol looked up at run time
#     (dlsym), nor code the build folder has not built.
#   folder-on-no-floor: the configure step stops on a top-level folder of
#     src/ that cmake/navo_sources.cmake gives no floor.
#
# Read from the text (scripts/house_rules.py): comments dropped, literal
# wrappers (QStringLiteral, QLatin1String, QString::fromLatin1, ...) taken
# off, adjacent literals joined, the whole case folded, each pattern matched
# over a statement. They see what is written out; none sees a name built by
# the preprocessor (a token paste, a macro that spells the call) unless said.
#   folder-cycle, online-includes-local: over the include graph as written
#     (#include "..." and <...>, resolved beside the file, then under src/
#     and tests/); an include through a macro, a spliced line or a linked
#     folder is not read.
#   map-in-documents-header: a map of keys in a documents header, also under
#     a name given it there (using, typedef, #define); not a name given in
#     another header.
#   tracked-files, kit-folder, map-names: over the tree and the map (exact).
# Literals and names as written; a text put together from variables or a
# name passed through a function or a template gets past them:
#   company-record, sql-outside-data (every floor but data, and the store's
#   own files under core), server-path-outside-app-link, reply-status-outside-reader;
#   account-code-outside-seeds (a seeded code as a literal of its own on the
#   core, data and controller floors, in a statement about a code or an
#   account on the others, and quoted inside SQL anywhere);
#   http-outside-clients, threads-outside-workers, date-control-outside-kit;
#   colour-outside-palette (a colour from numbers written out, and every
#   fromRgbF, fromHsv and the like: a blend is KitPalette::mix; a stored
#   colour read with fromRgba from a variable passes);
#   services-put-outside-bindings (also through an alias or a macro over
#   the registry);
#   post-outside-sent-once, sent-once-kind-outside-table (the road's kinds
#   read from its table files);
#   qtry-in-tests, fixed-wait-in-tests (every spelling of a fixed wait or
#   sleep written out, through the kit's waitForNothing too).
# Hints (a spelling they do not name gets past them):
#   query-number-outside-reader: .toDouble() straight off value(...) of any
#   query, record, row map, JSON object or setting (toMap().value(...) too),
#   off list[i] or list.at(i), or off a variable or a query of the file's
#   own that holds such a value; a stored value passed in as a parameter or
#   read through a model's role passes.
#   typed-number-outside-reader: a typed text read as a number by QString's
#   own readers in widget/, screen/ and controller/, by the name it has.
# scripts/check-house-test.sh plants faults of each kind (the build's in the
# build's flags) and expects each refused.
set -uo pipefail
cd "$(dirname "$0")/.."

built=
text=1
case "${1:-}" in
    --built) built=${2:?--built BUILD_DIR} ;;
    --built-only) built=${2:?--built-only BUILD_DIR}; text= ;;
    "") ;;
    *) echo "check-house: unknown argument $1" >&2; exit 2 ;;
esac

broken=0

if [ -n "$built" ]; then
    python3 scripts/house_built.py "$built" || broken=1
    [ -n "$text" ] || exit "$broken"
fi

python3 scripts/house_rules.py . || broken=1

# Tracked files: a core dump holds whatever the crashed process held (a
# password typed, a key), and a large file is carried by every clone.
tracked_problems=$(git ls-files -z 2>/dev/null | xargs -0 -r stat -c '%s %n' 2>/dev/null | while read -r size f; do
    base=${f##*/}
    if [[ "$base" == core || "$base" =~ ^core\.[0-9]+$ ]]; then
        echo "$f: a core dump"
    elif [[ "$f" != tests/* ]] && (( size > 5 * 1024 * 1024 )); then
        echo "$f: over 5 MB and not a test fixture"
    fi
done)
if [ -n "$tracked_problems" ]; then
    broken=1
    echo "== tracked-files: a core dump holds what the process held, and a file over 5 MB goes into every clone"
    echo "$tracked_problems"
fi

# The kit folder holds the kit alone: widget/general keeps the generic pieces
# every feature draws from, named here; a feature's form or page goes to
# widget/<feature>/ (or its system's screen folder). A new kit piece is added
# to this list.
kit_pieces='
    accent_bar amount_label app_icons balance_hint banded_paint bar_button calendar_look captioned_field card_dialog
    card_paint custom_button custom_confirmation_dialog custom_data_table custom_form_field_builder
    custom_local_form_screen custom_local_main_layout custom_online_form_screen
    custom_online_main_layout custom_table_view_screen custom_text_form date_field day_picker_box
    day_picker_dialog dialog_host dropdown_field dropdown_item elided_label field_frame field_label
    filter_bar_sheet filtered_list_column fitting_scroll_area focus_binding form_field_builder_of
    form_field_builders form_field_model form_input_policy form_lines_table_model form_row_model
    form_screen handling_data_view icon_title kit_button kit_file_dialog kit_form kit_form_field
    kit_palette kit_style local_custom_form_field_builder local_form_row_model main_layout
    menu_dropdown navo_logo navo_logo_mark number_field padded_box page_column plain_scroll_area
    pointer_activity_watcher print_key printing_overlay quick_loader reading_alignment
    reading_item_delegate record_tree_model report_look rounded_button_sheet search_list_dialog_parts
    side_scroll_row status_animation step_button system_form_screen system_main_layout
    system_page_frame table_cell_delegate table_header_view table_paint_cache table_scroll_bar
    tap_target titled_card widget_dialog_presenter widget_file_picker write_through_delegate
'
kit_problems=$(git ls-files src/widget/general 2>/dev/null | while IFS= read -r f; do
    piece=${f#src/widget/general/}
    piece=${piece%.h}
    piece=${piece%.cpp}
    grep -qw -- "$piece" <<<"$kit_pieces" && [[ "$piece" != */* ]] || echo "$f: not a kit piece"
done)
if [ -n "$kit_problems" ]; then
    broken=1
    echo "== kit-folder: widget/general is the kit every feature uses; a feature's own page or form lives in its feature's folder"
    echo "$kit_problems"
fi

# The map names only what exists: every backticked name of docs/architecture.md
# that reads as code (a name, Type::member, a call) is a word of the tree, and
# every one that reads as a path is a file or folder of it. Qt's own names and
# paths outside the tree (build folders, the data folder) are not checked.
map_problems=$(
    tmp=$(mktemp -d)
    git ls-files src tests bench scripts cmake CMakeLists.txt assets .ci 2>/dev/null >"$tmp/tracked"
    { tr '/.' '\n\n' <"$tmp/tracked"
      grep -E '\.(h|cpp|sh|py|cmake|txt|json)$' "$tmp/tracked" | xargs grep -ohaE '[A-Za-z_][A-Za-z0-9_]*' 2>/dev/null
    } | LC_ALL=C sort -u >"$tmp/words"
    grep -o '`[^`]*`' docs/architecture.md | tr -d '`' | LC_ALL=C sort -u >"$tmp/names"
    grep -E '^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_~][A-Za-z0-9_]*)*(\(\))?$' "$tmp/names" | grep -vE '^Q[A-Za-z]|^Qt::|^qtbase_' |
        while IFS= read -r name; do
            plain=${name%()}
            for part in ${plain//::/ }; do echo "$part $name"; done
        done | LC_ALL=C sort -k1,1 >"$tmp/code"
    LC_ALL=C join -v 1 "$tmp/code" "$tmp/words" | cut -d' ' -f2 | LC_ALL=C sort -u | while read -r name; do
        echo "docs/architecture.md: \`$name\` is named by no file of the tree"
    done
    grep -E '^[A-Za-z0-9_][A-Za-z0-9_./-]*/[A-Za-z0-9_./-]*$' "$tmp/names" | grep -vE '^(build|NavoDB)' |
        while IFS= read -r name; do
            path=${name%/}
            grep -qE -- "(^|/)${path//./\\.}(/|\.h$|\.cpp$|$)" "$tmp/tracked" ||
                echo "docs/architecture.md: \`$name\` is no file or folder of the tree"
        done
    rm -rf "$tmp")
if [ -n "$map_problems" ]; then
    broken=1
    echo "== map-names: the map is read to find the kit: a name it gives that is not in the tree sends the reader nowhere"
    echo "$map_problems"
fi

exit "$broken"
