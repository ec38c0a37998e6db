/*
 * Prints report documents for reading by eye, as text on standard output or as a picture of one
 * page, without checking what they contain. Environment variables steer it: DUMP_MAP holds the
 * report map as JSON and DUMP_KIND picks a kind.
 */
#include "financial_report_docs/doc_render.h"
#include "support/navo_test.h"

#include <cstdio>

class DumpTest : public NavoTest {};

TEST_F(DumpTest, Dump) {
    const char* kinds[] = {"profit_loss", "sales", "purchases", "returns", "employee_performance", "tax", "suppliers",
                           "customers", "top_selling", "inventory", "cash_flow", "salaries", "expenses"};
    const QVariantMap map = DocRender::json(qgetenv("DUMP_MAP").isEmpty() ? "{}" : qgetenv("DUMP_MAP").constData());
    for (const char* lang : {"ar", "en"}) {
        setLanguage(QString::fromLatin1(lang));
        for (const char* k : kinds) {
            // Without DUMP_KIND all 13 kinds are printed in both languages, 26 documents; with it,
            // two.
            if (!qgetenv("DUMP_KIND").isEmpty() && qgetenv("DUMP_KIND") != k) continue;
            const QString t = PdfText::text(DocRender::pdfOf(QString::fromLatin1(k), map));
            std::printf("==== %s %s\n%s\n", k, lang, t.toUtf8().constData());
        }
    }
}

TEST_F(DumpTest, Image) {
    if (qgetenv("DUMP_KIND").isEmpty()) GTEST_SKIP();
    setLanguage(QString::fromLatin1(qgetenv("DUMP_LANG").isEmpty() ? "en" : qgetenv("DUMP_LANG").constData()));
    const QVariantMap map = DocRender::json(qgetenv("DUMP_MAP").isEmpty() ? "{}" : qgetenv("DUMP_MAP").constData());
    const QByteArray pdf = DocRender::pdfOf(QString::fromLatin1(qgetenv("DUMP_KIND")), map);
    // An unset DUMP_PAGE converts to 0.
    PdfText::render(pdf, qgetenv("DUMP_PAGE").toInt(), 1.5).save(QStringLiteral("/tmp/h61_page.png"));
}
