#!/usr/bin/env bash
# The house check's own test: a scratch copy of the sources passes the
# check whole; then each fault below, planted alone in a new file of the
# copy, is refused by the rule named beside it. The rules the build holds
# (the floors, the clock) are planted last: each fault is a scratch source
# compiled alone with its floor's flags from the build folder given
# (default build/, built), and refused by the compiler or by
# scripts/house_built.py reading its object. Run by CTest
# (house_check_refuses_each_fault).
#   scripts/check-house-test.sh [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build}")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r src tests "$scratch"/
[ -d bench ] && cp -r bench "$scratch"/

failed=0
python3 scripts/house_rules.py "$scratch" >"$scratch/out" 2>&1 || {
    echo "FAIL: the unplanted copy is refused"
    cat "$scratch/out"
    failed=1
}

# plant RULE FILE LINE...: FILE (under the copy) holds the lines alone; the
# check must exit 1 naming RULE at that file.
plant() {
    local rule=$1 file=$2
    shift 2
    mkdir -p "$scratch/$(dirname "$file")"
    printf '%s\n' "$@" >"$scratch/$file"
    if python3 scripts/house_rules.py "$scratch" --only "$file" >"$scratch/out" 2>&1; then
        echo "FAIL: $rule let through: $*"
        failed=1
    elif ! grep -q "^== $rule:" "$scratch/out" || ! grep -qE "^($file:[0-9]+|$(dirname "$file")/): $rule" "$scratch/out"; then
        echo "FAIL: $rule not named for $file: $*"
        cat "$scratch/out"
        failed=1
    else
        echo "ok: $rule refuses: $*"
    fi
    rm -f "$scratch/$file"
}

plant company-record src/data/data_source/local/planted/planted.cpp \
    'const char* kSql = "SELECT name_ar, name_en FROM "' '    "company_info";'
plant services-put-outside-bindings src/widget/planted/planted.cpp \
    'using Registry = Services;' 'void keep(Thing* t) { Registry::put<Thing>(t); }'
plant services-put-outside-bindings src/widget/planted/planted.cpp \
    '#define REGISTRY Services' 'void keep(Thing* t) { REGISTRY::put<Thing>(t); }'
plant query-number-outside-reader src/controller/planted/planted.cpp \
    'const QVariant v = query.value(0);' 'const double total = v.toDouble();'
plant query-number-outside-reader src/controller/planted/planted.cpp \
    'void read(QSqlQuery& stmt) {' '    const double total = stmt.value(0).toDouble();' '}'
plant query-number-outside-reader src/controller/planted/planted.cpp \
    'const double total = line.value(QStringLiteral("total_price")).toDouble();'
plant query-number-outside-reader src/widget/planted/planted.cpp \
    'const double price = m_selection.at(i).second.value("price").toDouble();'
plant query-number-outside-reader src/controller/planted/planted.cpp \
    'const double amount = reply.value("data").toMap().value("amount").toDouble();'
plant query-number-outside-reader src/controller/planted/planted.cpp \
    'const double amount = o.value(QLatin1String("final_amount")).toDouble();'
plant query-number-outside-reader src/screen/planted/planted.cpp \
    'm_total = values[5].toDouble();'
plant query-number-outside-reader src/screen/planted/planted.cpp \
    'm_total = values.at(5).toDouble();'
plant query-number-outside-reader src/data/planted/planted.cpp \
    'const QVariant paid = answer.value("payment_amount");' 'const double p = paid.isValid() ? paid.toDouble() : 0;'
plant query-number-outside-reader src/data/planted/planted.cpp \
    'const QJsonValue v = reply.value(QStringLiteral("count"));' 'if (v.isDouble()) return int(v.toDouble());'
# A typed number read by a page or controller of its own, not by typedNumber.
plant typed-number-outside-reader src/controller/planted/planted.cpp \
    'const std::optional<double> d = JsonRead::finiteOrNull(discountText);'
plant typed-number-outside-reader src/widget/planted/planted.cpp \
    'const double q = m_quantity->text().trimmed().toDouble();'
plant typed-number-outside-reader src/screen/planted/planted.cpp \
    'bool ok = false;' 'const int n = amountText.toInt(&ok);'
plant typed-number-outside-reader src/controller/planted/planted.cpp \
    'const double p = JsonRead::safeDouble(form.priceController.text());'
plant typed-number-outside-reader src/widget/planted/planted.cpp \
    'const qint64 count = edit->text().toLongLong();'
plant post-outside-sent-once src/controller/planted/planted.cpp \
    'Crud::get()->postDataOnceInOrder(AppLink::addReceiptVoucher(), fields, this, done);'
plant post-outside-sent-once src/data/data_source/remote/planted.cpp \
    'const QString url = AppLink :: returnsSalesInvoice();'
plant post-outside-sent-once src/controller/planted/planted.cpp \
    'm_crud->postDataOnce(AppLink::warehouseAddTransaction(), fields, this, done);'
plant post-outside-sent-once src/data/data_source/remote/purchase_orders/planted.cpp \
    'send(AppLink::convertPurchaseOrderToInvoice(), fields, receiver, std::move(done));'
plant post-outside-sent-once src/controller/expenses/planted.cpp \
    'm_crud->postOrUpload(AppLink::expensesAdd(), fields, image, this, done, Crud::Sending::Once);'
plant post-outside-sent-once src/data/domain/posting/planted.cpp \
    'crud->postDataOnce(AppLink::addJournalEntryAuto(), fields, receiver, done);'
# A kind added only in the road's table (a kinds file of its own) is
# guarded by the table alone: its request named elsewhere is refused.
kinds="$scratch/src/data/data_source/remote/sent_once/sent_once_planted_kinds.cpp"
printf '%s\n' 'const SentOnceKind& planted() {' \
    '    static const SentOnceKind k{.addUrl = &AppLink::plantedDocumentAdd, .markKey = "planted"};' \
    '    return k;' '}' >"$kinds"
plant post-outside-sent-once src/controller/planted/planted.cpp \
    'm_crud->postDataOnce(AppLink::plantedDocumentAdd(), fields, this, done);'
rm -f "$kinds"
# A kind defined in a kinds file and left out of the table.
plant sent-once-kind-outside-table src/data/data_source/remote/sent_once/sent_once_planted_kinds.cpp \
    'const SentOnceKind& planted() {' \
    '    static const SentOnceKind k{.addUrl = &AppLink::receiptVoucherAgain, .markKey = "planted"};' \
    '    return k;' '}'
plant sql-outside-data src/controller/planted/planted.cpp \
    'const QString sql = "select name from items where id = ?";'
plant fixed-wait-in-tests tests/planted/planted_test.cpp \
    'QTest::qWait( 50 );'
plant fixed-wait-in-tests tests/planted/planted_test.cpp \
    'qWait(kSettleMs);'
plant fixed-wait-in-tests tests/planted/planted_test.cpp \
    'std::this_thread::sleep_for(std::chrono::milliseconds(20));'
plant colour-outside-palette src/widget/planted/planted.cpp \
    'QColor k{0x33, 0x66, 0x99};'
plant colour-outside-palette src/widget/planted/planted.cpp \
    'const QColor c = QColor::fromRgbF(0.2, 0.4, 0.6);'
plant colour-outside-palette src/widget/planted/planted.cpp \
    'const QColor c = QColor::fromRgbF(r, g, b);'
plant reply-status-outside-reader src/controller/planted/planted.cpp \
    'const QString s = reply.value(QString::fromLatin1("status")).toString();'
plant sql-outside-data src/documents/planted/planted.cpp \
    'const QString sql = QStringLiteral("SELECT total FROM sales_invoices WHERE id = ?");'
plant online-includes-local src/screen/online_screen/planted/planted.cpp \
    '#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"'
# A documents header that takes a map of keys, under any name.
plant map-in-documents-header src/documents/planted/planted.h \
    'Print::Blocks body(const QVariantMap& report);'
plant map-in-documents-header src/documents/planted/planted.h \
    'using Row = QVariantMap;' 'Print::Blocks body(const Row& report);'
plant map-in-documents-header src/documents/planted/planted.h \
    'typedef QMap<QString, QVariant> Row;' 'Print::Blocks body(const Row& report);'
# An account code written out of the seeds: on the books' floors as a
# literal of its own, on any floor in a statement about a code or an
# account, and quoted inside SQL.
plant account-code-outside-seeds src/data/domain/posting/planted.cpp \
    'const auto cash = PostingSql::accountIdByCode(QStringLiteral("1111"));'
plant account-code-outside-seeds src/data/domain/cash/planted.cpp \
    'const char* const kMarks[] = {"1111", "1112"};'
plant account-code-outside-seeds src/controller/planted/planted.cpp \
    'const QLatin1String chosen = cash ? QLatin1String("1111") : QLatin1String("1112");'
plant account-code-outside-seeds src/widget/planted/planted.cpp \
    'if (row.value("code").toString() == QLatin1String("1112")) pick(row);'
plant account-code-outside-seeds src/documents/planted/planted.cpp \
    "const QString sql = \"SELECT id FROM accounts WHERE code = '2120'\";"
plant account-code-outside-seeds src/data/planted/planted.cpp \
    'const QString tax = QStringLiteral("WHERE a.code IN (" "'"'"'2110'"'"', '"'"'2120'"'"')");'
# --- the rules the build holds -----------------------------------------------
# A scratch tree beside the sources: src/data/ a folder of its own for the
# planted file, every other folder of src/ and tests/ a link to the real one,
# so that a path from the planted file ("../controller/...") reaches the real
# floors as it would from a file of src/data/.
if [ ! -f "$build/navo_floors/floors.txt" ] || [ ! -f "$build/compile_commands.json" ]; then
    echo "FAIL: no configured build at $build: the build's rules are planted in its flags (scripts/check-house-test.sh BUILD_DIR)"
    exit 1
fi
tree="$scratch/tree"
mkdir -p "$tree/src/data"
for d in src/*/; do d=${d%/}; [ "$d" = src/data ] || ln -s "$PWD/$d" "$tree/$d"; done
ln -s "$PWD/tests" "$tree/tests"
# A header of the floor above that includes no file of the tree, so that it
# compiles in the lower floor's flags once reached: what is planted is the
# reach alone.
above=$(for f in $(find src/controller -name '*.h' | sort); do grep -q '#include "' "$f" || { echo "${f#src/}"; break; }; done)
own=$(find src/data/model -name "*.h" | sort | head -1); own=${own#src/}
test_header=$(for f in $(find tests/support -name '*.h' | sort); do grep -q '#include "' "$f" || { echo "${f#tests/}"; break; }; done)

# plant_built TARGET EXPECT LINE...: the lines, alone in a scratch source of
# src/data/ (the tree above), compiled with TARGET's flags; the compiler or
# the object check must refuse it, its output matching EXPECT.
plant_built() {
    local target=$1 expect=$2
    shift 2
    local file="$tree/src/data/planted_$RANDOM.cpp"
    printf '%s\n' "$@" >"$file"
    if python3 scripts/house_built.py "$build" --plant "$target" "$file" >"$scratch/out" 2>&1; then
        echo "FAIL: $target lets through: $*"
        failed=1
    elif ! grep -qE -- "$expect" "$scratch/out"; then
        echo "FAIL: $target refuses, but not as $expect: $*"
        cat "$scratch/out"
        failed=1
    else
        echo "ok: $target refuses ($(grep -m1 -oE '^== [a-z-]+' "$scratch/out" | cut -c4-)): $*"
    fi
    rm -f "$file" "${file%.cpp}".o "${file%.cpp}".o.d
}

# The control: a file of the floor that reads its own floor and the one
# under it, and the program's clock, passes (the flags compile it).
file="$tree/src/data/planted_control.cpp"
printf '%s\n' "#include \"$own\"" '#include "core/functions/app_clock.h"' \
    'qint64 planted() { return AppClock::nowMSecs(); }' >"$file"
if ! python3 scripts/house_built.py "$build" --plant navo_data "$file" >"$scratch/out" 2>&1; then
    echo "FAIL: the floor's own file is refused"
    cat "$scratch/out"
    failed=1
fi
rm -f "$file" "${file%.cpp}".o "${file%.cpp}".o.d

# An include that climbs a floor: spelled from src/, it finds no file (the
# data floor's roots hold no controller); every other way to reach the file
# compiles, and the object check reads it from the depfile.
plant_built navo_data "fatal error: $above: No such file" "#include \"$above\""
plant_built navo_data "include-climbs: reads src/$above" "#include \"../$above\""
plant_built navo_data "include-climbs: reads src/$above" "#define CLIMB \"../$above\"" '#include CLIMB'
plant_built navo_data "include-climbs: reads src/$above" '#define FROM(x) #x' "#include FROM(../$above)"
ln -s "$PWD/src/controller" "$tree/src/data/linked"
plant_built navo_data "include-climbs: reads src/$above" "#include \"linked/${above#controller/}\""
rm -f "$tree/src/data/linked"
plant_built navo_data "include-climbs: reads src/$above" "#include \"../contr\\" "oller/${above#controller/}\""
plant_built navo_data "include-climbs: reads src/$above" "#inc\\" "lude \"../$above\""
plant_built navo_data "include-climbs: reads src/$above" "#/**/include \"../$above\""
plant_built navo_data "src-includes-tests: reads tests/$test_header" "#include \"../../tests/$test_header\""
# Through the floor's own root and back out of it: the build's log folds the
# "../" by its text, past the root's link.
plant_built navo_data "include-climbs: reads src/$above" "#include \"$(dirname "$own")/../../$above\""
plant_built navo_data "src-includes-tests: reads tests/$test_header" "#include \"$(dirname "$own")/../../../tests/$test_header\""

# The wall clock outside AppClock, in every spelling: the object takes its symbol.
plant_built navo_controller "clock-outside-app-clock: takes QDate::currentDate\(\)" \
    '#include <QDate>' 'typedef QDate Day;' 'QDate planted() { return Day::currentDate(); }'
plant_built navo_controller "clock-outside-app-clock: takes QDateTime::currentDateTime\(\)" \
    '#include <QDateTime>' 'template <class T> using Same = T;' \
    'QDateTime planted() { return Same<QDateTime>::currentDateTime(); }'
plant_built navo_controller "clock-outside-app-clock: takes QTime::currentTime\(\)" \
    '#include <QTime>' '#define READ(c, what) c::current##what()' 'QTime planted() { return READ(QTime, Time); }'
plant_built navo_controller "clock-outside-app-clock: takes QDateTime::currentMSecsSinceEpoch\(\)" \
    '#include <QDateTime>' 'using Moment = QDateTime;' 'qint64 planted() { return Moment::currentMSecsSinceEpoch(); }'
plant_built navo_data "clock-outside-app-clock: takes time" \
    '#include <ctime>' 'long planted() { return long(std::time(nullptr)); }'
plant_built navo_data "clock-outside-app-clock: takes clock_gettime" \
    '#include <time.h>' 'long planted() { timespec t{}; clock_gettime(CLOCK_REALTIME, &t); return long(t.tv_sec); }'
plant_built navo_data "clock-outside-app-clock: takes gettimeofday" \
    '#include <sys/time.h>' 'long planted() { timeval t{}; gettimeofday(&t, nullptr); return long(t.tv_sec); }'
plant_built navo_core "clock-outside-app-clock: takes std::chrono::_V2::system_clock::now\(\)" \
    '#include <chrono>' 'using clk = std::chrono::high_resolution_clock;' \
    'long planted() { return long(clk::now().time_since_epoch().count()); }'
plant_built navo_interface "clock-outside-app-clock: takes timespec_get" \
    '#include <ctime>' 'long planted() { std::timespec t{}; std::timespec_get(&t, TIME_UTC); return long(t.tv_sec); }'

# A new top-level folder stands on no floor until cmake/navo_sources.cmake
# gives it one: the configure step stops.
mkdir -p "$scratch/unplaced/src/planted"
echo 'int planted = 0;' >"$scratch/unplaced/src/planted/planted.cpp"
if cmake -DNAVO_SOURCE_ROOT="$scratch/unplaced" -P cmake/navo_sources.cmake >"$scratch/out" 2>&1 ||
   ! grep -q 'folder-on-no-floor' "$scratch/out"; then
    echo "FAIL: a top-level folder on no floor is let through"
    cat "$scratch/out"
    failed=1
else
    echo "ok: the configure step refuses (folder-on-no-floor): src/planted/planted.cpp"
fi

exit "$failed"
