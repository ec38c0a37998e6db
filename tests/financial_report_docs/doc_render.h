#pragma once

// Renders one report kind's document from a report map the way the print
// run lays it out (the report frame, the Arabic font, a currency symbol
// image) and reads it back.

#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_builders.h"
#include "documents/financial_reports_print/financial_report_print.h"
#include "documents/print/print_helper.h"
#include "support/pdf_text.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>

namespace DocRender {

// A map as the server would send it: whole numbers as integers, 7.0 as a real.
inline QVariantMap json(const char* text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << " in " << text;
    return doc.object().toVariantMap();
}

// A plain symbol image, so amounts carry a picture beside them as in print.
inline QImage currencyImage() {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(4, 4, 20, 20);
    return image;
}

inline QByteArray pdfOf(const QString& kind, const QVariantMap& map) {
    const Print::PrintFont font = PrintHelper::loadArabicFont();
    FinancialReportPrint::Header header;
    header.companyName = QStringLiteral("Noor");
    header.title = FinancialReportPrint::reportTitle(kind);
    header.printDate = QStringLiteral("5-3-2025 9:7");
    const Print::Blocks body = FinancialReportBuilders::buildReportContent(FinancialReports::fromJson(kind, map), font, currencyImage());
    return FinancialReportPrint::buildDocument(header, font, body).toPdf();
}

// "{1152}" stands for the text of key 1152 in the interface language.
inline QString texts(const QString& pattern) {
    static const QRegularExpression key(QStringLiteral("\\{(\\d+)\\}"));
    QString out;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : key.globalMatch(pattern)) {
        out += pattern.mid(at, m.capturedStart() - at) + txt(m.captured(1));
        at = m.capturedEnd();
    }
    return out + pattern.mid(at);
}

// Text as it can be compared with what pdftotext reads from an Arabic page:
// without harakat (read back in another order), runs of blanks as one.
inline QString fold(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!((c.unicode() >= 0x064B && c.unicode() <= 0x065F) || c.unicode() == 0x0670)) out.append(c);
    static const QRegularExpression blanks(QStringLiteral("[ ]+"));
    out.replace(blanks, QStringLiteral(" "));
    return out;
}

// Arabic letters together with digits or brackets: pdftotext reads such a
// run back in another order.
inline bool mixed(const QString& t) {
    bool arabic = false, other = false;
    for (const QChar c : t) {
        if (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF) arabic = true;
        else if (c.isDigit() || c == QLatin1Char('(') || c == QLatin1Char(')')) other = true;
    }
    return arabic && other;
}

// Lines of the text that hold needle.
inline int linesWith(const QString& text, const QString& needle) {
    int n = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(needle)) ++n;
    return n;
}

}  // namespace DocRender
