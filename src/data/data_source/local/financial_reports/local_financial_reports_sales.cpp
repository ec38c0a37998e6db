// The sales report of LocalFinancialReportsData: the period's invoices and
// their lines read once, every list summed from them in one pass.

#include "core/services/sqlite/sql_runner.h"
#include "core/functions/document_totals.h"
#include "core/functions/money.h"
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "data/domain/document_time/document_time.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sqlite3.h>

// Its helpers share a translation unit with the folder's other files: kept
// under a name of their own.
namespace salesReport {
namespace {

// ROUND(x, 2) as the database computes it: its own printf rounding, read
// back, so a share computed here equals the one a query would give.
double databaseRound2(double x) {
    char* text = sqlite3_mprintf("%.2f", x);
    if (!text) return x;
    bool ok = false;
    const double out = QByteArray(text).toDouble(&ok);
    sqlite3_free(text);
    return ok ? out : x;
}

// The report's one statement. Rows marked 0: the period's sales invoices
// joined to their lines (an invoice on each of its lines, one without lines
// once with empty line columns), in the order of the covering indexes; then
// one row marked 1: the previous period's total. Both are plain selects, so
// the rows come straight from the indexes, not through a subquery.
// A line's product is its item, named in the report's language, so an item
// sold under its Arabic and its English name is one product.
QString salesStatement(bool englishNames) {
    return QStringLiteral(
               "SELECT 0, i.created_at, i.id, i.final_amount, i.total_amount, i.tax_amount, "
               "i.discount_amount, i.selected_payment_method, i.selected_network_or_cash_payment, i.customer_id, "
               "%1, x.quantity, x.unit_price, x.total_price, i.tax_inclusive, i.tax_percent "
               "FROM sales_invoices i INDEXED BY ext_idx_sales_invoices_period "
               "LEFT JOIN sales_invoice_details x INDEXED BY ext_idx_sales_invoice_details_invoice_lines ON x.invoice_id = i.id "
               "LEFT JOIN items it ON it.id = x.product_id "
               "WHERE %2 "
               "UNION ALL SELECT 1, COALESCE(SUM(final_amount), 0), NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
               "NULL, NULL, NULL, NULL FROM sales_invoices WHERE %3")
        .arg(ReportSql::itemName(QStringLiteral("it"), QStringLiteral("x.product_name"), englishNames),
             DocumentTime::inDaysSql(QStringLiteral("i.created_at")), DocumentTime::inDaysSql(QStringLiteral("created_at")));
}
// The columns of the rows marked 0.
enum SalesColumn {
    kCreatedAt = 1, kId, kFinal, kSubtotal, kTax, kDiscount, kMethod, kNetwork, kCustomer, kProduct, kQuantity, kUnitPrice, kLineTotal,
    kTaxInclusive, kTaxPercent
};

std::optional<double> numberAt(const ReportSql::RawRows& r, int column) {
    if (r.isNull(column)) return std::nullopt;
    return r.real(column);
}

std::string_view textAt(const ReportSql::RawRows& r, int column) {
    const QByteArrayView b = r.bytes(column);
    return {b.data(), size_t(b.size())};
}

// A sum as the database's SUM and AVG keep it: the real total of the values
// that are not null, how many there were, and the rows of the group.
struct Sum {
    double total = 0;
    qint64 values = 0;
    qint64 rows = 0;
    void add(std::optional<double> v) {
        ++rows;
        if (!v) return;
        total += *v;
        ++values;
    }
    QVariant average() const { return values ? QVariant(total / double(values)) : QVariant(); }
    QVariant sumOrNull() const { return values ? QVariant(total) : QVariant(); }
};

// A group's text key; none for null. Null sorts first, then texts by their
// bytes, as the database's grouping orders them.
using Key = std::optional<std::string>;

QVariant variantOf(const Key& key) {
    return key ? QVariant(QString::fromStdString(*key)) : QVariant();
}

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TextIndex = std::unordered_map<std::string, size_t, TextHash, std::equal_to<>>;

// Every list of the sales report summed from the period's rows in one
// pass: the totals, the payment methods, the customers, the products, the
// days (and the months from them) and the hours. The lists come out in the
// order the grouped queries gave them.
class SalesSums {
public:
    explicit SalesSums(const QSqlDatabase& db) : m_db(db) {}

    void add(const ReportSql::RawRows& r) {
        const qint64 id = r.integer(kId);
        if (!m_invoice || *m_invoice != id) {
            finish();
            m_invoice = id;
            addInvoice(r);
        }
        if (r.isNull(kProduct)) return;
        Product& p = groupOf(m_products, m_productIndex, textAt(r, kProduct));
        p.quantity.add(numberAt(r, kQuantity));
        p.prices.add(numberAt(r, kUnitPrice));
        m_lines.push_back({size_t(&p - m_products.data()), numberAt(r, kLineTotal)});
        // An invoice's lines follow one another: it counts once per product.
        if (!p.lastInvoice || *p.lastInvoice != id) {
            p.lastInvoice = id;
            ++p.invoices;
        }
    }

    // Counts the last invoice's lines; called once the rows are read.
    void finish() {
        // A product earns its lines' nets, as the invoice's paper prints them.
        QList<double> amounts;
        double sum = 0;
        for (const PendingLine& l : m_lines)
            if (l.total) {
                amounts.append(*l.total);
                sum += *l.total;
            }
        const bool divides = m_invoiceSubtotal &&
                             DocumentTotals::keptPricesIncludeTax(m_invoiceFlaggedInclusive, *m_invoiceSubtotal, sum,
                                                                  m_invoiceRate);
        const QList<double> nets = DocumentTotals::keptLineNets(m_invoiceSubtotal.value_or(0), amounts, divides);
        qsizetype at = 0;
        for (const PendingLine& l : m_lines)
            m_products[l.product].revenue.add(l.total ? std::optional<double>(nets.value(at++)) : std::nullopt);
        m_lines.clear();
    }

    // The report's keys from these rows; the top customers without their names.
    void insertInto(QVariantMap& m, QVariantList& topCustomers) const;
    double total() const { return m_final.total; }

private:
    struct Method {
        Key method, network;
        Sum amount;
    };
    struct Party {
        Key key;
        Sum spent;
    };
    struct Product {
        Key key;
        Sum quantity, prices, revenue;
        qint64 invoices = 0;
        std::optional<qint64> lastInvoice;
    };
    struct Day {
        Key key;  // "yyyy-MM-dd"
        Sum sales;
    };
    struct Hour {
        Key key;
        Sum sales;
    };

    void addInvoice(const ReportSql::RawRows& r) {
        const std::optional<double> amount = numberAt(r, kFinal);
        m_invoiceSubtotal = numberAt(r, kSubtotal);
        m_invoiceFlaggedInclusive = numberAt(r, kTaxInclusive).value_or(0) == 1;  // kept by every local sale
        m_invoiceRate = numberAt(r, kTaxPercent).value_or(0);
        m_final.add(amount);
        m_subtotal.add(numberAt(r, kSubtotal));
        m_tax.add(numberAt(r, kTax));
        m_discount.add(numberAt(r, kDiscount));
        methodOf(r).amount.add(amount);
        if (!r.isNull(kCustomer)) groupOf(m_parties, m_partyIndex, textAt(r, kCustomer)).spent.add(amount);
        const std::string_view createdAt = textAt(r, kCreatedAt);
        if (plainTime(createdAt)) {
            dayOf(createdAt.substr(0, 10)).sales.add(amount);
            hourOf(createdAt.substr(11, 2)).sales.add(amount);
            return;
        }
        const Key& stamp = stampOf(createdAt);
        if (!stamp) {
            m_nullDay.sales.add(amount);
            m_nullHour.sales.add(amount);
            return;
        }
        // "yyyy-MM-dd HH": the day and the hour of the invoice.
        const std::string_view text = *stamp;
        const size_t cut = text.size() >= 3 ? text.size() - 3 : 0;
        dayOf(text.substr(0, cut)).sales.add(amount);
        hourOf(text.substr(std::min(text.size(), cut + 1))).sales.add(amount);
    }

    // "yyyy-MM-dd HH:mm:ss" (or "T" between) with a real date and time: its
    // day and hour, as DocumentTime reads them, are its own first characters.
    static bool plainTime(std::string_view t) {
        if (t.size() != 19 || t[4] != '-' || t[7] != '-' || (t[10] != ' ' && t[10] != 'T') || t[13] != ':' || t[16] != ':')
            return false;
        const auto number = [&t](size_t at, size_t length, int& out) {
            out = 0;
            for (size_t i = at; i < at + length; ++i) {
                if (t[i] < '0' || t[i] > '9') return false;
                out = out * 10 + (t[i] - '0');
            }
            return true;
        };
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day) || !number(11, 2, hour) ||
            !number(14, 2, minute) || !number(17, 2, second))
            return false;
        if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return false;
        static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        return day <= lengths[month - 1] + (month == 2 && leap ? 1 : 0);
    }

    // Any other stored form is read by the database itself, as the
    // document's day and hour ("yyyy-MM-dd HH", or none where it reads no
    // time), once per distinct text.
    const Key& stampOf(std::string_view createdAt) {
        if (const auto it = m_otherStamps.find(createdAt); it != m_otherStamps.end()) return it->second;
        Key stamp;
        static const QString kStampSql = QStringLiteral("SELECT %1 || ' ' || %2 FROM (SELECT ? AS t)")
                                             .arg(DocumentTime::daySql(QStringLiteral("t")),
                                                  DocumentTime::hourSql(QStringLiteral("t")));
        ReportSql::RawRows read(m_db, kStampSql, {QString::fromUtf8(createdAt.data(), qsizetype(createdAt.size()))});
        if (read.next() && !read.isNull(0)) {
            const QByteArrayView b = read.bytes(0);
            stamp = std::string(b.data(), size_t(b.size()));
        }
        return m_otherStamps.emplace(std::string(createdAt), std::move(stamp)).first->second;
    }

    static bool sameKey(const Key& key, const ReportSql::RawRows& r, int column) {
        if (r.isNull(column)) return !key;
        return key && *key == textAt(r, column);
    }
    static Key keyAt(const ReportSql::RawRows& r, int column) {
        if (r.isNull(column)) return std::nullopt;
        return std::string(textAt(r, column));
    }

    Method& methodOf(const ReportSql::RawRows& r) {
        for (Method& m : m_methods)
            if (sameKey(m.method, r, kMethod) && sameKey(m.network, r, kNetwork)) return m;
        m_methods.push_back({keyAt(r, kMethod), keyAt(r, kNetwork), {}});
        return m_methods.back();
    }

    template <typename T>
    static T& groupOf(std::vector<T>& groups, TextIndex& index, std::string_view key) {
        if (const auto it = index.find(key); it != index.end()) return groups[it->second];
        index.emplace(std::string(key), groups.size());
        T& group = groups.emplace_back();
        group.key = std::string(key);
        return group;
    }

    // Rows come in time order, so a day's invoices follow one another: the
    // day is looked up only when it changes.
    Day& dayOf(std::string_view day) {
        if (m_lastDay && *m_days[*m_lastDay].key == day) return m_days[*m_lastDay];
        Day& d = groupOf(m_days, m_dayIndex, day);
        m_lastDay = size_t(&d - m_days.data());
        return d;
    }

    Hour& hourOf(std::string_view hour) {
        if (hour.size() == 2 && hour[0] >= '0' && hour[0] <= '2' && hour[1] >= '0' && hour[1] <= '9') {
            const int h = (hour[0] - '0') * 10 + (hour[1] - '0');
            if (h < int(m_hours.size())) {
                Hour& bucket = m_hours[size_t(h)];
                if (!bucket.key) bucket.key = std::string(hour);
                return bucket;
            }
        }
        return groupOf(m_otherHours, m_otherHourIndex, hour);
    }

    QSqlDatabase m_db;
    std::map<std::string, Key, std::less<>> m_otherStamps;
    std::optional<qint64> m_invoice;
    // The lines of the invoice being read, counted when it ends.
    struct PendingLine {
        size_t product;
        std::optional<double> total;
    };
    std::vector<PendingLine> m_lines;
    std::optional<double> m_invoiceSubtotal;
    bool m_invoiceFlaggedInclusive = false;
    double m_invoiceRate = 0;
    Sum m_final, m_subtotal, m_tax, m_discount;
    std::vector<Method> m_methods;
    std::vector<Party> m_parties;
    TextIndex m_partyIndex;
    std::vector<Product> m_products;
    TextIndex m_productIndex;
    std::vector<Day> m_days;
    TextIndex m_dayIndex;
    std::optional<size_t> m_lastDay;
    Day m_nullDay;
    std::array<Hour, 24> m_hours;
    std::vector<Hour> m_otherHours;  // never from a date the database reads
    TextIndex m_otherHourIndex;
    Hour m_nullHour;
};

// The weekday (0 Sunday) of a "yyyy-MM-dd" day as the database counts it
// from the day's number, a day past its month's end running on into the
// next; -1 for any other text.
int weekdayOf(std::string_view day) {
    int parts[3] = {0, 0, 0};
    const size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (day[i] < '0' || day[i] > '9') return -1;
            parts[p] = parts[p] * 10 + (day[i] - '0');
        }
    long y = parts[0], m = parts[1];
    const long d = parts[2];
    if (m <= 2) {
        --y;
        m += 12;
    }
    const long a = y / 100, b = 2 - a + a / 4;
    const long julianDay = 36525 * (y + 4716) / 100 + 306001 * (m + 1) / 10000 + d + b - 1523;
    return int(julianDay % 7);
}

bool keyBefore(const Key& a, const Key& b) {
    if (!a || !b) return !a && b;
    return *a < *b;
}

// Groups in the order of their keys.
template <typename T>
std::vector<const T*> inKeyOrder(const std::vector<T>& groups) {
    std::vector<const T*> out;
    out.reserve(groups.size());
    for (const T& g : groups) out.push_back(&g);
    std::sort(out.begin(), out.end(), [](const T* a, const T* b) { return keyBefore(a->key, b->key); });
    return out;
}

// The first ten groups by their figure, largest first; equal figures in the
// order of their keys.
template <typename T, typename Figure>
std::vector<const T*> firstTen(const std::vector<T>& groups, Figure figure) {
    std::vector<const T*> out;
    out.reserve(groups.size());
    for (const T& g : groups) out.push_back(&g);
    const auto middle = out.begin() + std::min<ptrdiff_t>(10, ptrdiff_t(out.size()));
    std::partial_sort(out.begin(), middle, out.end(), [&figure](const T* a, const T* b) {
        const double x = figure(*a), y = figure(*b);
        if (x != y) return x > y;
        return keyBefore(a->key, b->key);
    });
    out.erase(middle, out.end());
    return out;
}

void SalesSums::insertInto(QVariantMap& m, QVariantList& topCustomers) const {
    const qint64 count = m_final.rows;
    std::vector<const Method*> methodOrder;
    for (const Method& x : m_methods) methodOrder.push_back(&x);
    std::sort(methodOrder.begin(), methodOrder.end(), [](const Method* a, const Method* b) {
        if (keyBefore(a->method, b->method)) return true;
        if (keyBefore(b->method, a->method)) return false;
        return keyBefore(a->network, b->network);
    });
    QVariantList methods;
    for (const Method* x : methodOrder)
        methods.append(QVariantMap{{QStringLiteral("selected_payment_method"), variantOf(x->method)},
                                   {QStringLiteral("selected_network_or_cash_payment"), variantOf(x->network)},
                                   {QStringLiteral("amount"), x->amount.total},
                                   {QStringLiteral("count"), x->amount.rows},
                                   {QStringLiteral("percentage"), databaseRound2(double(x->amount.rows) * 100.0 / double(count))}});

    for (const Party* x : firstTen(m_parties, [](const Party& g) { return g.spent.total; }))
        topCustomers.append(QVariantMap{{QStringLiteral("customer_id"), variantOf(x->key)},
                                        {QStringLiteral("total_spent"), x->spent.total},
                                        {QStringLiteral("invoice_count"), x->spent.rows},
                                        {QStringLiteral("average_invoice"), x->spent.average()}});

    QVariantList products;
    for (const Product* x : firstTen(m_products, [](const Product& g) { return g.revenue.total; }))
        products.append(QVariantMap{{QStringLiteral("product_name"), variantOf(x->key)},
                                    {QStringLiteral("total_quantity"), x->quantity.sumOrNull()},
                                    {QStringLiteral("total_revenue"), x->revenue.total},
                                    {QStringLiteral("average_price"), x->prices.average()},
                                    {QStringLiteral("invoice_count"), x->invoices}});

    static const QStringList dayNames = {QStringLiteral("Sunday"),   QStringLiteral("Monday"),   QStringLiteral("Tuesday"),
                                         QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                         QStringLiteral("Saturday")};
    std::vector<const Day*> days;
    if (m_nullDay.sales.rows) days.push_back(&m_nullDay);
    for (const Day* d : inKeyOrder(m_days)) days.push_back(d);
    QVariantList daily, monthly;
    struct Month {
        Key year, month;
        double total = 0;
        qint64 count = 0;
    };
    std::optional<Month> month;
    const auto closeMonth = [&monthly, &month] {
        if (month)
            monthly.append(QVariantMap{{QStringLiteral("year"), variantOf(month->year)},
                                       {QStringLiteral("month"), variantOf(month->month)},
                                       {QStringLiteral("monthly_total"), month->total},
                                       {QStringLiteral("monthly_count"), month->count}});
    };
    for (const Day* d : days) {
        QVariant number, name;
        Key year, monthNumber;
        if (d->key && d->key->size() == 10) {
            year = d->key->substr(0, 4);
            monthNumber = d->key->substr(5, 2);
            if (const int weekday = weekdayOf(*d->key); weekday >= 0) {
                number = QString::number(weekday);
                name = dayNames.at(weekday);
            }
        }
        daily.append(QVariantMap{{QStringLiteral("sale_date"), variantOf(d->key)},
                                 {QStringLiteral("day_number"), number},
                                 {QStringLiteral("day_name"), name},
                                 {QStringLiteral("daily_total"), d->sales.total},
                                 {QStringLiteral("daily_count"), d->sales.rows},
                                 {QStringLiteral("daily_average"), d->sales.average()}});
        if (!month || month->year != year || month->month != monthNumber) {
            closeMonth();
            month = Month{year, monthNumber, 0, 0};
        }
        month->total += d->sales.total;
        month->count += d->sales.rows;
    }
    closeMonth();

    QVariantList hourly;
    std::vector<const Hour*> hours;
    if (m_nullHour.sales.rows) hours.push_back(&m_nullHour);
    for (const Hour& h : m_hours)
        if (h.sales.rows) hours.push_back(&h);
    for (const Hour* h : inKeyOrder(m_otherHours)) hours.push_back(h);
    std::stable_sort(hours.begin(), hours.end(), [](const Hour* a, const Hour* b) { return keyBefore(a->key, b->key); });
    for (const Hour* h : hours)
        hourly.append(QVariantMap{{QStringLiteral("hour"), variantOf(h->key)},
                                  {QStringLiteral("hourly_total"), h->sales.total},
                                  {QStringLiteral("hourly_count"), h->sales.rows}});

    m.insert(QStringLiteral("total_amount"), m_final.total);
    m.insert(QStringLiteral("subtotal"), m_subtotal.total);
    m.insert(QStringLiteral("total_tax"), m_tax.total);
    m.insert(QStringLiteral("total_discount"), m_discount.total);
    m.insert(QStringLiteral("invoice_count"), count);
    m.insert(QStringLiteral("average_invoice_value"),
             Money::round(m_final.values ? m_final.total / double(m_final.values) : 0.0));
    m.insert(QStringLiteral("payment_methods"), methods);
    m.insert(QStringLiteral("top_products"), products);
    m.insert(QStringLiteral("daily_sales"), daily);
    m.insert(QStringLiteral("monthly_sales"), monthly);
    m.insert(QStringLiteral("hourly_sales"), hourly);
}

}  // namespace
}  // namespace salesReport

// The sales report's figures over a period (its dates apart): the period's
// rows summed here in one pass, the previous period's total read in the same
// statement, then the names of the ten best customers.
QVariantMap LocalFinancialReportsData::salesFigures(const QSqlDatabase& db, const Period& p, bool englishNames) {
    using namespace salesReport;
    SalesSums sums(db);
    double previous = 0;
    {
        ReportSql::RawRows rows(db, salesStatement(englishNames), p.range() + p.previousRange());
        while (rows.next()) {
            if (rows.integer(0) == 0)
                sums.add(rows);
            else
                previous = rows.real(1);
        }
        sums.finish();
    }

    QVariantMap m;
    QVariantList top;
    sums.insertInto(m, top);
    if (!top.isEmpty()) {
        // A stored key meets the customer's id as a join of the grouped rows
        // would: the text read as a number where it is one.
        QStringList keys;
        QVariantList values;
        for (qsizetype i = 0; i < top.size(); ++i) {
            keys.append(QStringLiteral("(?, ?)"));
            values << i << top.at(i).toMap().value(QStringLiteral("customer_id"));
        }
        const QVariantList names = ReportSql::list(
            db,
            QStringLiteral("WITH k(n, v) AS (VALUES %1) SELECT k.n AS n, c.name AS name FROM k "
                           "LEFT JOIN customers c ON c.id = k.v")
                .arg(keys.join(QStringLiteral(", "))),
            values);
        for (const QVariant& v : names) {
            const QVariantMap row = v.toMap();
            const qsizetype i = row.value(QStringLiteral("n")).toLongLong();
            if (i < 0 || i >= top.size()) continue;
            QVariantMap party = top.at(i).toMap();
            party.insert(QStringLiteral("customer_name"), row.value(QStringLiteral("name")));
            top[i] = party;
        }
    }
    const double total = sums.total();
    m.insert(QStringLiteral("growth_rate"), Money::round(growthRate(total, previous)));
    m.insert(QStringLiteral("top_customers"), top);
    m.insert(QStringLiteral("current_period_total"), total);
    m.insert(QStringLiteral("previous_period_total"), previous);
    return m;
}
