#pragma once

#include <QColor>
#include <QFrame>
#include <QVariantMap>

// The band totals of an aging map as bars (each band's share of the five
// bands' sum), the previous balance and on-account payments when not 0, and
// the total outstanding in the accent colour.
class AgingChartWidget : public QFrame {
    Q_OBJECT
public:
    AgingChartWidget(const QString& title, const QVariantMap& totals, const QColor& accent, QWidget* parent = nullptr);

    struct Band {
        const char* key;
        const char* chartLabel;
        const char* titleAr;
        const char* titleEn;
        QColor colour;
    };
    static const QList<Band>& bands();

    // The band's share of the bands' sum in percent (0 when the sum is not above 0).
    static double share(const QVariantMap& totals, const QString& band);
};
