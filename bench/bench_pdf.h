#pragma once

// The bare side of the print benchmarks: a QPdfWriter into memory with a
// painter in points, so each bare loop only says what it draws and where.
// Header-only like bench_support.h: every .cpp in this folder is a program.

#include "documents/print/print_helper.h"
#include "core/functions/app_clock.h"

#include <QBuffer>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

// The document face, loaded once: neither side pays for it in its loop.
inline Print::PrintFont& benchPrintFont() {
    static Print::PrintFont font = PrintHelper::loadArabicFont();
    return font;
}

// The company logo both sides draw.
inline QImage benchLogo() {
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(QColor(0x1F, 0x3A, 0x6E));
    return img;
}

// A PDF written at 1200 dpi with no margins; painter() draws in points.
class BarePdf {
public:
    explicit BarePdf(const QPageSize& size) {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer = std::make_unique<QPdfWriter>(&m_buffer);
        m_writer->setResolution(1200);
        m_writer->setPageSize(size);
        m_writer->setPageMargins(QMarginsF(0, 0, 0, 0));
        m_painter = std::make_unique<QPainter>(m_writer.get());
        m_painter->scale(scale(), scale());
    }
    BarePdf(const BarePdf&) = delete;
    BarePdf& operator=(const BarePdf&) = delete;

    QPainter& painter() { return *m_painter; }
    void newPage() { m_writer->newPage(); }
    // Device units per point: a face of n points is set as n / scale().
    double scale() const { return m_writer->resolution() / 72.0; }
    QFont font(double points) const {
        QFont f(benchPrintFont().family);
        f.setPointSizeF(points / scale());
        return f;
    }
    // Ends the document and gives its bytes.
    QByteArray finish() {
        m_painter.reset();
        m_writer.reset();
        return m_buffer.data();
    }

private:
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
};

// The report frame at fixed places: logo, company and title at the top; the
// print date and "page n of m" at the foot, in the painter's current face.
inline void drawBareReportHead(QPainter& p, const QString& title) {
    p.drawImage(QRectF(520, 20, 50, 50), benchLogo());
    p.drawText(QRectF(200, 20, 200, 20), Qt::AlignCenter, QStringLiteral("شركة النور للتجارة"));
    p.drawText(QRectF(200, 45, 200, 20), Qt::AlignCenter, title);
}

inline QString bareReportToday() { return AppClock::today().toString(QStringLiteral("yyyy-MM-dd")); }

inline void drawBareReportFoot(QPainter& p, const QString& today, int page, int pages) {
    p.drawText(QRectF(400, 815, 180, 12), Qt::AlignRight, QStringLiteral("تاريخ الطباعة: ") + today);
    p.drawText(QRectF(15, 815, 180, 12), Qt::AlignLeft, QStringLiteral("صفحة %1 من %2").arg(page + 1).arg(pages));
}
