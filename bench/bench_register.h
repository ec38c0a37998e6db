#pragma once

// What the invoice register benchmarks share: the server's list reply of
// the online registers (generated or read from --reply FILE) and the bare
// work they are measured beside.

#include "core/class/crud.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite_service.h"
#include "core/shared/invoice_register_rules.h"
#include "documents/print/print_format.h"
#include "documents/purchases_register_print/purchases_list_print.h"
#include "documents/sales_register_print/register_list_print.h"

#include "bench_pdf.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace BenchRegister {

// The server's list reply the online register benchmarks measure.
inline QByteArray& listReply() {
    static QByteArray bytes;
    return bytes;
}

// Takes "--reply FILE" out of the arguments; the file's name, empty without one.
inline QString takeReplyArgument(int& argc, char** argv) {
    QString file;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reply") == 0 && i + 1 < argc) {
            file = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        argv[out++] = argv[i];
    }
    argc = out;
    return file;
}

// listReply() from --reply FILE, else generate(); false (said on stderr)
// when the file cannot be read.
inline bool readListReply(int& argc, char** argv, const std::function<QByteArray()>& generate) {
    const QString file = takeReplyArgument(argc, argv);
    if (file.isEmpty()) {
        listReply() = generate();
        return true;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        return false;
    }
    listReply() = f.readAll();
    return true;
}

// The list reply as Crud::postListData hands it over.
inline CrudResult listResult() {
    CrudResult r;
    r.status = StatusRequest::success;
    r.body = listReply();
    return r;
}

// Bare: the list reply parsed by QJsonDocument.
inline void bareListParse(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(listReply());
        benchmark::DoNotOptimize(doc);
    }
}

// Bare: a filter pass over the list reply's parsed objects reading the same
// fields (dates, the party at partyKey when filtered, payment), then the sort.
inline void bareJsonFilter(benchmark::State& state, const InvoiceRegisterRules::Filters& f, QLatin1String partyKey) {
    static const QJsonArray data = QJsonDocument::fromJson(listReply()).object().value("data").toArray();
    const QDateTime toEnd = f.to->addDays(1);
    for (auto _ : state) {
        QList<QJsonObject> kept;
        for (const QJsonValue& v : data) {
            const QJsonObject o = v.toObject();
            const QDateTime at = QDateTime::fromString(o.value(QLatin1String("created_at")).toString(), Qt::ISODate);
            if (!at.isValid() || !(at > *f.from) || !(at < toEnd)) continue;
            if (f.customer && o.value(partyKey).toString() != *f.customer) continue;
            if (o.value(QLatin1String("selected_payment_method")).toString() != *f.payment) continue;
            kept.append(o);
        }
        std::stable_sort(kept.begin(), kept.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value(QLatin1String("id")).toInteger() > b.value(QLatin1String("id")).toInteger();
        });
        benchmark::DoNotOptimize(kept.size());
    }
}

// Bare: every row of `sql`, every column read.
inline void bareReadAll(benchmark::State& state, const QString& sql) {
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        q.setForwardOnly(true);
        q.exec(sql);
        const int columns = q.record().count();
        qint64 rows = 0;
        while (q.next()) {
            for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}

// Bare: the purchase list printout's strings at fixed places, no measuring
// and no shaping of our own (the online list names a missing supplier).
inline QByteArray barePurchasesList(const PurchasesListPrintData& d) {
    const auto date = [](const PurchaseRegisterRow& r) { return r.createdAt.left(r.createdAt.indexOf(QLatin1Char('T'))); };
    BarePdf pdf{QPageSize(QPageSize::A4)};
    QPainter& p = pdf.painter();
    const QFont small = pdf.font(9);
    QFont head = small;
    head.setBold(true);
    constexpr int kRowsPerPage = 30;
    const double widths[] = {106, 141, 141, 106, 71};
    const QStringList headings{txt("231"), txt("279"), txt("280"), txt("281"), txt("45")};
    const qsizetype pages = (d.invoices.size() + kRowsPerPage - 1) / kRowsPerPage;
    double sum = 0;
    for (qsizetype page = 0; page < pages; ++page) {
        if (page > 0) pdf.newPage();
        p.setFont(head);
        drawBareReportHead(p, txt("283"));
        double y = 100;
        double x = 15;
        for (int col = 0; col < 5; ++col) {
            p.drawText(QRectF(x, y, widths[col], 20), Qt::AlignCenter, headings.at(col));
            x += widths[col];
        }
        p.setFont(small);
        for (qsizetype i = page * kRowsPerPage; i < qMin(d.invoices.size(), (page + 1) * kRowsPerPage); ++i) {
            y += 22;
            const PurchaseRegisterRow& r = d.invoices.at(i);
            sum += r.finalAmount;
            const QString cells[] = {date(r), d.online && r.supplierName.isEmpty() ? txt("457") : r.supplierName,
                                     Print::money(r.finalAmount), r.selectedPaymentMethod,
                                     QString::number(r.id)};
            x = 15;
            for (int col = 0; col < 5; ++col) {
                p.drawText(QRectF(x, y, widths[col], 20), Qt::AlignCenter, cells[col]);
                if (col == 2) p.drawImage(QRectF(x + widths[col] - 20, y + 3, 14, 14), d.currency);
                x += widths[col];
            }
        }
    }
    p.setFont(head);
    p.drawText(QRectF(262, 790, 141, 20), Qt::AlignCenter, txt("198"));
    p.drawText(QRectF(403, 790, 106, 20), Qt::AlignCenter, Print::money(sum));
    p.drawText(QRectF(200, 815, 200, 20), Qt::AlignCenter, txt("195"));
    return pdf.finish();
}

}  // namespace BenchRegister
