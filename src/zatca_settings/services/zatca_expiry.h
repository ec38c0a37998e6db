#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The production certificate's end date ("yyyy-MM-dd") from its PEM text or
// bare base64 (white space anywhere); none for anything unreadable.
std::optional<QString> certificateExpiryFromPem(const std::optional<QString>& text);

// How long the certificate remains valid, as a coloured line.
class ZatcaExpiryStatus {
public:
    enum class Kind { Valid, Expiring, Expired };
    // None for no text or text that is not a date. Days left are whole days
    // from now to the end date's start, cut toward zero.
    static std::optional<ZatcaExpiryStatus> of(const std::optional<QString>& endDate, bool arabic);
    static std::optional<ZatcaExpiryStatus> of(const std::optional<QString>& endDate, bool arabic, const class QDateTime& now);

    Kind kind() const { return m_kind; }
    QColor color() const { return m_color; }
    QString label() const { return m_label; }

private:
    ZatcaExpiryStatus(Kind k, QColor c, QString l) : m_kind(k), m_color(c), m_label(std::move(l)) {}
    Kind m_kind;
    QColor m_color;
    QString m_label;
};
