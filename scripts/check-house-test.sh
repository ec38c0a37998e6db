#!/usr/bin/env bash
# The house check's own test: a scratch copy of the sources passes the
# check whole; then each fault below, planted alone in a new file of the
# copy, is refused by the rule named beside it. Run by CTest
# (house_check_refuses_each_fault); needs no build.
set -uo pipefail
cd "$(dirname "$0")/.."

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
plant include-climbs src/data/data_source/local/planted.cpp \
    '#include "../../../controller/budgets/budgets_view_controller.h"'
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
plant post-outside-sent-once src/controller/online_controller/online_expenses_controller/planted.cpp \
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
plant include-climbs src/zatca_settings/services/planted.cpp \
    '#include "controller/budgets/budgets_view_controller.h"'
plant online-includes-local src/screen/online_screen/planted/planted.cpp \
    '#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"'
# Includes as the compiler reads them: in angle brackets (under src/), and
# from the root (the unity batches' -iquote).
plant include-climbs src/data/data_source/local/planted.cpp \
    '#include <controller/budgets/budgets_view_controller.h>'
plant include-climbs src/data/planted/planted.cpp \
    '#include "src/controller/budgets/budgets_view_controller.h"'
plant include-climbs src/documents/planted/planted.cpp \
    '#  include <screen/local_screen/backup/backup_screen_local.h>'
# Qt's clock read outside AppClock, in each spelling.
plant clock-outside-app-clock src/controller/planted/planted.cpp \
    'const QDate day = QDate::currentDate();'
plant clock-outside-app-clock src/data/planted/planted.cpp \
    'const qint64 ms = QDateTime :: currentMSecsSinceEpoch();'
plant clock-outside-app-clock src/core/planted/planted.cpp \
    'auto read = &QDateTime::currentDateTimeUtc;'
plant clock-outside-app-clock src/widget/planted/planted.cpp \
    'using Day = QDate;' 'const auto d = Day::currentDate();'
plant clock-outside-app-clock src/widget/planted/planted.cpp \
    'typedef QTime Moment;' 'const Moment m = Moment::currentTime();'
plant clock-outside-app-clock src/screen/planted/planted.cpp \
    'QTime t;' 'const QTime now = t.currentTime();'
plant clock-outside-app-clock src/screen/planted/planted.cpp \
    'const QDate d = QDate().currentDate();'
# A documents header that takes a map of keys, under any name.
plant map-in-documents-header src/documents/planted/planted.h \
    'Print::Blocks body(const QVariantMap& report);'
plant map-in-documents-header src/documents/planted/planted.h \
    'using Row = QVariantMap;' 'Print::Blocks body(const Row& report);'
plant map-in-documents-header src/documents/planted/planted.h \
    'typedef QMap<QString, QVariant> Row;' 'Print::Blocks body(const Row& report);'
# The system's clock beside AppClock, in C++'s and C's spellings.
plant std-clock-outside-app-clock src/data/planted/planted.cpp \
    'const auto now = std::chrono::system_clock::now();'
plant std-clock-outside-app-clock src/core/planted/planted.cpp \
    'const time_t t = time(nullptr);'
plant std-clock-outside-app-clock src/widget/planted/planted.cpp \
    'const auto t = std::time( NULL );'
# A file of the program that includes one of the tests'.
plant src-includes-tests src/data/planted/planted.cpp \
    '#include "support/test_clock.h"'
plant src-includes-tests src/core/planted/planted.cpp \
    '#include "../../../tests/support/test_zone.h"'
# A new top-level folder stands on no floor until the map and the check give it one.
plant folder-on-no-floor src/planted/planted.cpp \
    'int planted = 0;'

exit "$failed"
