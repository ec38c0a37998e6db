#pragma once

#include "core/constant/app_icon.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

// What the about pages of both systems show inside their frames: a banner
// with the logo, name and slogan, five cards describing the product, and a
// footer with the current year.
class AboutBody : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDate()>;
    static constexpr int kMaxWidth = 800;
    static constexpr int kMargin = 24;

    // today: where the footer takes its year; the computer's clock when empty.
    explicit AboutBody(Clock today = {}, QWidget* parent = nullptr);

    // The keys of the card titles, in order.
    static const QStringList& cardTitleKeys();
    static const QStringList& featureKeys();
    static const QStringList& audienceKeys();

    QString footerText() const;
    // The texts of the list rows of the card titled cardTitleKey, in order.
    QStringList listItems(const QString& cardTitleKey) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* buildBanner();
    QWidget* buildCard(const QString& titleKey, AppIcon icon, QWidget* content);
    QWidget* textContent(const QString& key);
    QWidget* listContent(const QString& cardTitleKey, const QStringList& keys);
    QWidget* buildFooter();
    void refreshFooter();

    Clock m_today;
    QLabel* m_footer = nullptr;
};
