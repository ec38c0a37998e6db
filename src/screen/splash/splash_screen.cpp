#include "screen/splash/splash_screen.h"

#include "controller/splash/splash_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/banded_paint.h"
#include "widget/general/kit_palette.h"
#include "widget/general/navo_logo_mark.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QtMath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The logo tile: a white rounded square with a soft shadow under it.
constexpr int kTileSide = 120;
constexpr int kTileRadius = 28;
constexpr int kShadowBlur = 24;
constexpr int kShadowDrop = 6;
constexpr int kShadowAlpha = 90;

// The tile's shadow, worked out pixel by pixel (a rounded square blurred
// with a Gaussian of kShadowBlur / 3): no fill for Qt to share out among its
// threads, and close to what a drop-shadow effect draws. It is the same
// in each quarter (a pixel's value hangs on its distances from the centre
// lines only): one quarter is worked out, the other three are its mirror
// images. It is part of the first frame.
QImage tileShadow() {
    const int m = kShadowBlur;
    const int side = kTileSide + 2 * m;
    static_assert((kTileSide + 2 * kShadowBlur) % 2 == 0, "the quarters meet between two pixels");
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    const double sigma = kShadowBlur / 3.0;
    const double half = kTileSide / 2.0;
    for (int y = 0; y < side / 2; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        auto* mirrored = reinterpret_cast<QRgb*>(img.scanLine(side - 1 - y));
        for (int x = 0; x < side / 2; ++x) {
            const double px = std::abs(x + 0.5 - m - half) - (half - kTileRadius);
            const double py = std::abs(y + 0.5 - m - half) - (half - kTileRadius);
            const double outside =
                std::hypot(std::max(px, 0.0), std::max(py, 0.0)) + std::min(std::max(px, py), 0.0) - kTileRadius;
            const int a = int(std::lround(kShadowAlpha * 0.5 * std::erfc(outside / (sigma * std::numbers::sqrt2))));
            const QRgb c = qRgba(0, 0, 0, a);
            line[x] = line[side - 1 - x] = mirrored[x] = mirrored[side - 1 - x] = c;
        }
    }
    return img;
}

class LogoTile : public QWidget {
public:
    explicit LogoTile(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("splashLogoBox"));
        setFixedSize(kTileSide, kTileSide);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        BandedPaint::inBands(p, rect(), [&] { p.drawRoundedRect(QRectF(rect()), kTileRadius, kTileRadius); });
    }
};

QColor white(double opacity) { return KitPalette::withAlpha(KitPalette::white, int(opacity * 255)); }

// Letter spacing pulls Arabic letters apart and breaks their joining, so it
// is applied to Latin text only.
bool hasArabic(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic) return true;
    return false;
}

QLabel* label(const QString& text, int pt, double opacity, QWidget* parent, int weight = QFont::Normal,
              double spacing = 0) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSize(pt);
    f.setWeight(QFont::Weight(weight));
    if (spacing > 0 && !hasArabic(text)) f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, white(opacity));
    l->setPalette(pal);
    return l;
}

// The height of a text line of `pt` points: the interface's Arabic face is
// about 2.1 ems from the top of its marks to the bottom of its descenders.
int lineHeight(const QWidget* w, int pt) { return qCeil(pt * w->logicalDpiY() / 72.0 * 2.125); }

// A line of text in a row of its own fixed height. Rows, not the texts'
// measures, give the column its shape: the page is laid out and drawn before
// a single font has been read, and the texts, hidden until then, appear
// without moving anything (showLines()).
QWidget* row(QWidget* parent, int height, QWidget* content) {
    auto* r = new QWidget(parent);
    r->setFixedHeight(height);
    auto* box = new QHBoxLayout(r);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(content);
    return r;
}

// Fades a label in by animating its text colour: graphics effects do not
// render reliably inside the zoom frame's proxy widget.
void fadeIn(QLabel* l, int ms, double opacity) {
    auto* a = new QVariantAnimation(l);
    a->setDuration(ms);
    a->setStartValue(0.0);
    a->setEndValue(opacity);
    a->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(a, &QVariantAnimation::valueChanged, l, [l](const QVariant& v) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, white(v.toDouble()));
        l->setPalette(pal);
    });
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

// A track with a gold fill from the start edge of the interface direction.
class LoadingBar : public QWidget {
public:
    explicit LoadingBar(QWidget* parent) : QWidget(parent) { setFixedHeight(3); }
    void setValue(double v) { m_v = v; update(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(white(0.10));
        p.drawRoundedRect(rect(), 4, 4);
        const int w = int(width() * qBound(0.0, m_v, 1.0));
        QRect fill(0, 0, w, height());
        if (layoutDirection() == Qt::RightToLeft) fill.moveRight(width() - 1);
        p.setBrush(KitPalette::gold);
        p.drawRoundedRect(fill, 4, 4);
    }

private:
    double m_v = 0;
};
}  // namespace

SplashScreen::SplashScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SplashScreen"));
    setAutoFillBackground(false);
    m_controller = Services::find<SplashController>();
    const bool ar = MyTranslation::currentLanguage() == QLatin1String("ar");

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(60, 0, 60, 24);
    col->addStretch(2);

    auto* logoBox = new LogoTile(this);
    m_tile = logoBox;
    auto* logoLayout = new QVBoxLayout(logoBox);
    logoLayout->setContentsMargins(22, 22, 22, 22);
    logoLayout->addWidget(new NavoLogoMark(76, logoBox), 0, Qt::AlignCenter);
    col->addWidget(logoBox, 0, Qt::AlignHCenter);
    col->addSpacing(32);

    auto* nameAr = label(QStringLiteral("نافو"), 42, 1.0, this, QFont::ExtraBold, 6);
    nameAr->setObjectName(QStringLiteral("splashNameAr"));
    auto* nameEn = label(QStringLiteral("NAVO"), 13, 0.5, this, QFont::Normal, 8);
    addLine(col, nameAr, 42);
    addLine(col, nameEn, 13);
    fadeIn(nameAr, 1100, 1.0);
    fadeIn(nameEn, 1100, 0.5);
    col->addSpacing(8);

    auto* tagline = label(ar ? QStringLiteral("نظام محاسبة متكامل") : QStringLiteral("Integrated Accounting System"),
                          13, 0.65, this, QFont::Normal, 1.5);
    auto* tagRow = new QWidget(this);
    tagRow->setFixedHeight(lineHeight(this, 13));
    auto* tagBox = new QHBoxLayout(tagRow);
    tagBox->setContentsMargins(0, 0, 0, 0);
    // The gold lines stand beside the tagline and appear with it.
    auto goldLine = [this, tagRow] {
        auto* l = new QWidget(tagRow);
        l->setFixedSize(28, 1);
        l->setStyleSheet(QStringLiteral("background: ") + KitPalette::css(KitPalette::withAlpha(KitPalette::gold, 178)) + QStringLiteral(";"));
        l->hide();
        m_lines.append(l);
        return l;
    };
    tagBox->addStretch();
    tagBox->addWidget(goldLine(), 0, Qt::AlignVCenter);
    tagBox->addWidget(tagline);
    tagBox->addWidget(goldLine(), 0, Qt::AlignVCenter);
    tagBox->addStretch();
    tagline->hide();
    m_lines.append(tagline);
    col->addWidget(tagRow);
    fadeIn(tagline, 1300, 0.65);
    col->addStretch(1);

    auto* bar = new LoadingBar(this);
    col->addWidget(bar);
    m_percent = label(QStringLiteral("0%"), 11, 0.4, this);
    m_percent->setObjectName(QStringLiteral("splashPercent"));
    addLine(col, m_percent, 11);
    col->addSpacing(14);
    m_message = label(QString(), 12, 0.45, this);
    m_message->setObjectName(QStringLiteral("splashMessage"));
    addLine(col, m_message, 12);
    col->addStretch(1);
    addLine(col, label(QStringLiteral("Version 1.0.0"), 10, 0.25, this, QFont::Normal, 2), 10);
    addLine(col, label(QStringLiteral("Powered by Navo · نافو"), 10, 0.20, this), 10);

    m_bar = new QVariantAnimation(this);
    m_bar->setDuration(400);
    m_bar->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_bar, &QVariantAnimation::valueChanged, this, [this, bar](const QVariant& v) {
        m_shown = v.toDouble();
        bar->setValue(m_shown);
        m_percent->setText(percentText());
    });

    if (m_controller) {
        connect(m_controller, &SplashController::progressChanged, this, &SplashScreen::onProgress);
        connect(m_controller, &SplashController::messageChanged, m_message, &QLabel::setText);
        m_message->setText(m_controller->message());
        m_shown = m_controller->progress();
        bar->setValue(m_shown);
        m_percent->setText(percentText());
    }
}

void SplashScreen::addLine(QVBoxLayout* col, QLabel* line, int pt) {
    line->hide();
    m_lines.append(line);
    col->addWidget(row(this, lineHeight(this, pt), line));
}

void SplashScreen::showLines() {
    for (QWidget* l : std::as_const(m_lines)) {
        l->show();
        // A face taller than the row reserved for it (another system's
        // fonts) gets its room rather than being cut off.
        QWidget* r = l->parentWidget();
        if (qobject_cast<QLabel*>(l) && r != this && r->minimumHeight() < l->sizeHint().height())
            r->setFixedHeight(l->sizeHint().height());
    }
    m_lines.clear();
}

QString SplashScreen::percentText() const { return QString::number(int(m_shown * 100 + 1e-9)) + QLatin1Char('%'); }
QString SplashScreen::messageText() const { return m_message->text(); }

void SplashScreen::onProgress(double p) {
    m_bar->stop();
    m_bar->setStartValue(m_shown);
    m_bar->setEndValue(p);
    m_bar->start();
}

void SplashScreen::paintEvent(QPaintEvent*) {
    // The texts follow the first frame, in the next turn of the event loop:
    // measuring them reads the fonts, the slowest part of the first frame.
    if (!m_lines.isEmpty() && !m_linesQueued) {
        m_linesQueued = true;
        QTimer::singleShot(0, this, &SplashScreen::showLines);
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double W = width(), H = height();
    p.fillRect(rect(), KitPalette::darkNavy);
    // A band of rows at a time: window-high strokes would otherwise be
    // shared out among Qt's worker threads (BandedPaint).
    const QPen lines(white(0.04), 1);
    const QPen frame(white(0.03), 1);
    const double fw = 0.7 * W * 0.955, fh = 0.55 * H * 0.955;
    const QRectF frameRect((W - fw) / 2, (H - fh) / 2, fw, fh);
    BandedPaint::inBands(p, rect(), [&] {
        p.setPen(lines);
        for (int i = 0; i < 8; ++i) p.drawLine(QPointF(0.12 * W * i, 0), QPointF(0.12 * W * i + 0.3 * H, H));
        p.setPen(frame);
        p.drawRoundedRect(frameRect, 24, 24);
    });
    if (m_tile) {
        if (m_tileShadow.isNull()) m_tileShadow = tileShadow();
        const QPoint at = m_tile->geometry().topLeft() + QPoint(-kShadowBlur, -kShadowBlur + kShadowDrop);
        const QRect area(at, m_tileShadow.size());
        if (area.intersects(rect())) BandedPaint::inBands(p, area, [&] { p.drawImage(at, m_tileShadow); });
    }
    QColor gold = KitPalette::gold;
    gold.setAlphaF(0.15);
    p.setPen(QPen(gold, 1));
    p.drawLine(QPointF(0.2 * W, 0.82 * H), QPointF(0.8 * W, 0.82 * H));
}
