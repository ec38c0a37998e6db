#!/usr/bin/env bash
# Holds the house's one way for each job: every rule names the one place a
# job is done and prints each file:line that does it somewhere else.
# Exits 1 when any rule is broken. Plain grep, so it runs before the build.
set -uo pipefail
cd "$(dirname "$0")/.."

broken=0

# Lines of C++ under the given paths that match the pattern outside comments,
# leaving out the files whose path matches the allowed pattern. CASE=-i makes
# the match case-insensitive (SQL is SQL however it is spelled).
offenders() {
    local pattern=$1 allowed=$2
    shift 2
    grep -rnE ${CASE:-} --include='*.cpp' --include='*.h' -- "$pattern" "$@" 2>/dev/null |
        grep -vE '^[^:]+:[0-9]+:[[:space:]]*(//|/?\*)' |
        sed -E 's#//[^"]*$##' |
        grep -E ${CASE:-} -- "^[^:]+:[0-9]+:.*($pattern)" |
        { if [ -n "$allowed" ]; then grep -vE "^($allowed):"; else cat; fi; }
}

# rule NAME WHY PATTERN ALLOWED PATH...
rule() {
    local name=$1 why=$2 pattern=$3 allowed=$4
    shift 4
    local hits
    hits=$(offenders "$pattern" "$allowed" "$@")
    [ -z "$hits" ] && return 0
    broken=1
    echo "== $name: $why"
    cut -d: -f1,2 <<<"$hits" | sed "s/\$/: $name/"
    echo "   $(wc -l <<<"$hits") line(s)"
}

CASE=-i rule company-record \
    "the company record is read by one reader, so every document shows the same company" \
    'FROM[[:space:]]+company_info' \
    'src/data/data_source/local/company_info/[^:]*' src

rule sql-outside-data \
    "SQL lives in data sources (through SqlRunner), so screens never change the schema's readers" \
    '"[^"]*\b(SELECT |INSERT (OR [A-Z]+ )?INTO |UPDATE [a-z_]+\b|DELETE FROM |CREATE (TABLE|INDEX|TRIGGER) )' \
    '' src/controller src/screen src/widget
# The same in any case. A statement's shape, not its first word: a select's
# columns hold a star, an underscore, a comma or a count, so that an English
# text ("Select one from the list") is not taken for SQL.
CASE=-i rule sql-outside-data-any-case \
    "SQL lives in data sources (through SqlRunner), however it is spelled" \
    '"[^"]*\b(select[[:space:]]+(distinct[[:space:]]+)?(\*|[a-z_.]*_[a-z_.]*|[a-z_.(*)]+[[:space:]]*,[^"]*|count[[:space:]]*\([^"]*)[[:space:]]+from[[:space:]]+[a-z_]+|insert[[:space:]]+(or[[:space:]]+[a-z]+[[:space:]]+)?into[[:space:]]+[a-z_]+|update[[:space:]]+[a-z_]+[[:space:]]+set\b|delete[[:space:]]+from[[:space:]]+[a-z_]+|create[[:space:]]+(temp[[:space:]]+)?(table|index|unique[[:space:]]+index|trigger|view)\b)' \
    '' src/controller src/screen src/widget

# The files that send through OutsideServerRequest, each with its other half
# (a class's header holds the client its source sends with), as a pattern.
outside_clients() {
    grep -rlE --include='*.cpp' --include='*.h' '\bOutsideServerRequest\b' src 2>/dev/null |
        sed -E 's#\.(h|cpp)$##' | sort -u |
        sed -E 's#\.#\\.#g; s#$#\\.(h|cpp)#' | paste -sd'|' -
}
http_allowed='src/core/class/crud[a-z_]*\.(h|cpp)'
outside=$(outside_clients)
[ -n "$outside" ] && http_allowed="$http_allowed|$outside"

rule http-outside-clients \
    "a QNetworkAccessManager is Crud's own (the company server) or an OutsideServerRequest user's (other servers), which hold the TLS, time-out and reply rules" \
    '\bQNetworkAccessManager\b' \
    "$http_allowed" src

# The company server's addresses are AppLink's table. Beside it keep their own
# paths only the clients of other servers (the vendor's cloud, the
# OutsideServerRequest users) and the data transfer, which is handed the base
# address its screen read.
rule server-path-outside-app-link \
    "a company server path is named once, in AppLink, so a moved endpoint is changed in one place" \
    '"/[A-Za-z0-9_]+/[A-Za-z0-9_./-]*\.php\b' \
    "src/core/constant/app_link\.(h|cpp)|src/data/data_source/remote/auth/vendor_cloud_data\.(h|cpp)|src/core/services/data_migration_service\.cpp${outside:+|$outside}" src

rule threads-outside-workers \
    "work leaves the interface thread through WorkerThreads, which the program stops and waits for at its end" \
    '\bstd::(thread|jthread|async)\b|\bnew QThread\b|\bQThread::create\b|\bpublic QThread\b|\bQThreadPool\b|\bQtConcurrent::' \
    'src/core/services/worker_threads\.(h|cpp)' src

rule colour-outside-palette \
    "colours are named in KitPalette, so one change recolours every screen and document" \
    '"[^"]*#([0-9A-Fa-f]{8}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})\b|\bQColor[[:space:]]*[({][[:space:]]*0x|\b0x[0-9A-Fa-f]{6}\b' \
    'src/core/constant/kit_palette\.h' src

# A colour written as its numbers escapes the palette as surely as one
# written in hex: QColor(r, g, b[, a]) (also a named variable's), fromRgb
# with integers and a style sheet's rgb()/rgba().
int_arg='[[:space:]]*[0-9]+[[:space:]]*'
rule decimal-colour-outside-palette \
    "colours are named in KitPalette (an alpha variant through withAlpha), so one change recolours every screen and document" \
    "\bQColor([[:space:]]+[A-Za-z_][A-Za-z0-9_]*)?[[:space:]]*[({]$int_arg,$int_arg,$int_arg(,$int_arg)?[)}]|\bQColor::fromRgba?\($int_arg,$int_arg,$int_arg|\brgba?[[:space:]]*\($int_arg," \
    'src/core/constant/kit_palette\.h' src

rule date-control-outside-kit \
    "dates are picked through the kit's day picker (openDayPicker, DateField, DayPickerBox), so every picker shows the same calendar, range and buttons" \
    '\b(QDateEdit|QDateTimeEdit|QCalendarWidget)\b' \
    'src/widget/general/(calendar_look|day_picker_dialog)\.(h|cpp)' src

# A page, widget or controller that registers a controller keeps it past its
# route (or makes a second one beside the route's); one that only tells an open
# list to reload finds it. The start-up's window services and the e-invoicing
# service are permanent by design.
rule services-put-outside-bindings \
    "controllers come from their routes or the bindings, which release them with the route" \
    '\bServices::(put|putNamed|lazyPut|lazyPutNamed)\b' \
    'src/(routes|bindings|app)/[^:]*|src/core/services/service_registry\.(h|cpp)|src/zatca_settings/services/zatca_main_service\.cpp' src

# A number straight off a query (positional, a query or record by its name, or
# a row map) goes through the kit's reader, which reads NULL, numbers and
# numeric text alike wherever the figure is shown or summed.
value_call='value\([^()]*(\([^()]*\)[^()]*)*\)'
rule query-number-outside-reader \
    "numbers from stored values are read by JsonRead::safeDouble, so NULL, numbers and numeric text give one figure everywhere" \
    "\.value\([[:space:]]*[0-9]+[[:space:]]*\)\.toDouble\(\)|\b([A-Za-z_]*[qQ]uery|q|rec|record\(\)|record|[A-Za-z_]*[rR]ow|[A-Za-z_]*[rR]ows\.(first|last|at)\([^()]*\))(\.|->)$value_call\.toDouble\(\)" \
    'src/data/model/json_read\.cpp' src

rule qtry-in-tests \
    "QTRY_ macros only return from a GoogleTest test and never fail it: wait with waitFor" \
    '\bQTRY_[A-Z_]+' \
    '' tests bench

rule reply-status-outside-reader \
    "a reply's \"status\" is read once, by CrudOutcome, so every list and save gives one meaning to each word (records and their documents read a record's own status column)" \
    '(value|find|contains|constFind)\((QStringLiteral|QLatin1String|QLatin1StringView|QString)?\(?"status"\)?\)|\["status"\]' \
    'src/core/class/crud_outcome\.h|src/data/model/[^:]*|src/documents/report_docs/[^:]*' src

# Tracked files: a core dump holds whatever the crashed process held (a
# password typed, a key), and a large file is carried by every clone.
tracked_problems=$(git ls-files -z 2>/dev/null | while IFS= read -r -d '' f; do
    [ -f "$f" ] || continue
    base=${f##*/}
    if [[ "$base" == core || "$base" =~ ^core\.[0-9]+$ ]]; then
        echo "$f: a core dump"
    elif [[ "$f" != tests/* ]] && (( $(stat -c %s "$f") > 5 * 1024 * 1024 )); then
        echo "$f: over 5 MB and not a test fixture"
    fi
done)
if [ -n "$tracked_problems" ]; then
    broken=1
    echo "== tracked-files: a core dump holds what the process held, and a file over 5 MB goes into every clone"
    echo "$tracked_problems"
fi

# One system's code stays its own: a file under an online_* or remote folder
# reaches what both systems use through the feature's shared folder, never
# through the local system's controllers or screens.
online_dirs=$(find src -type d \( -name 'online_*' -o -name remote \) -prune -print 2>/dev/null)
online_local=$(
    [ -n "$online_dirs" ] &&
    offenders '#include[[:space:]]*"(controller/local_controller|screen/local_screen)/' '' $online_dirs)
if [ -n "$online_local" ]; then
    broken=1
    echo "== online-includes-local: what both systems use lives under its feature, so a change to the local system cannot break the online one"
    cut -d: -f1,2 <<<"$online_local" | sed 's/$/: online-includes-local/'
fi

# The kit folder holds the kit alone: widget/general keeps the generic pieces
# every feature draws from, named here; a feature's form or page goes to
# widget/<feature>/ (or its system's screen folder). A new kit piece is added
# to this list.
kit_pieces='
    accent_bar amount_label app_icons banded_paint bar_button calendar_look captioned_field card_dialog
    card_paint custom_button custom_confirmation_dialog custom_data_table custom_form_field_builder
    custom_local_form_screen custom_local_main_layout custom_online_form_screen
    custom_online_main_layout custom_table_view_screen custom_text_form date_field day_picker_box
    day_picker_dialog dialog_host dropdown_field dropdown_item elided_label field_frame field_label
    filter_bar_sheet filtered_list_column fitting_scroll_area focus_binding form_field_builder_of
    form_field_builders form_field_model form_input_policy form_lines_table_model form_row_model
    form_screen handling_data_view icon_title kit_button kit_file_dialog kit_form kit_form_field
    kit_palette kit_style local_custom_form_field_builder local_form_row_model main_layout
    menu_dropdown navo_logo navo_logo_mark padded_box page_column plain_scroll_area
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

# Floors, from the ground: core; data (records, data sources, and the domain
# rules and services under data/domain and data/services); documents; controllers;
# the interface (any folder the build gives navo_ui). An include names only its
# own floor or one under it.
ui_folder='([^"]*/)?(screen|widget|routes|bindings|app|ui)/'
layer_problems=$(
    include_lines() {
        grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$@" 2>/dev/null
    }
    include_lines src/core | grep -E '#[[:space:]]*include[[:space:]]*"[^"]+/' |
        grep -vE '#[[:space:]]*include[[:space:]]*"core/' | sed 's/$/ (core includes only core)/'
    include_lines src/data | grep -E "#[[:space:]]*include[[:space:]]*\"((documents|controller)/|$ui_folder)" |
        sed 's/$/ (data includes only data and core)/'
    include_lines src/documents | grep -E "#[[:space:]]*include[[:space:]]*\"(controller/|$ui_folder)" |
        sed 's/$/ (documents include no controller or interface code: the caller hands them what they print)/')
if [ -n "$layer_problems" ]; then
    broken=1
    echo "== include-climbs: a floor that includes one above it can no longer be built, tested or read without it"
    echo "$layer_problems"
fi

# The map names only what exists: every backticked name of docs/architecture.md
# that reads as code (a name, Type::member, a call) is a word of the tree, and
# every one that reads as a path is a file or folder of it. Qt's own names and
# paths outside the tree (build folders, the data folder) are not checked.
map_problems=$(
    tmp=$(mktemp -d)
    git ls-files src tests bench scripts cmake CMakeLists.txt assets .ci 2>/dev/null >"$tmp/tracked"
    { tr '/.' '\n\n' <"$tmp/tracked"
      grep -E '\.(h|cpp|sh|cmake|txt|json)$' "$tmp/tracked" | xargs grep -ohaE '[A-Za-z_][A-Za-z0-9_]*' 2>/dev/null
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
