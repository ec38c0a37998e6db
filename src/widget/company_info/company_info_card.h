#pragma once

#include "core/constant/app_icon.h"
#include "data/model/company_info_model.h"

#include <QFrame>
#include <QList>
#include <QPair>

#include <functional>

class QLabel;
class QToolButton;
class QVBoxLayout;

// One company record: a header band with the pencil, then the names, the
// logo (64 by 64, cropped; its eye opens the logo dialog), the contact and
// the tax sections. Values are shown as stored; the mailbox, its password
// and the provider are never shown.
class CompanyInfoCard : public QFrame {
    Q_OBJECT
public:
    static constexpr int kThumbSize = 64;

    CompanyInfoCard(const CompanyInfoModel& record, bool online, std::function<void()> onEdit,
                    QWidget* parent = nullptr);

    QToolButton* editButton() const { return m_edit; }
    QToolButton* viewLogoButton() const { return m_viewLogo; }
    // The shown value of the row labelled with key (such as "65"); empty when absent.
    QString valueOf(const QString& key) const;
    bool thumbnailLoaded() const { return m_thumbLoaded; }

private:
    // A heading (accent bar, icon, title) over a framed box; returns the box's layout.
    QVBoxLayout* addSection(QVBoxLayout* into, const QString& titleKey, AppIcon icon);
    QWidget* infoRow(const QString& labelKey, AppIcon icon, const std::optional<QString>& value);
    QWidget* logoRow();
    void setThumbnail(const QPixmap& p);
    void openLogo();

    CompanyInfoModel m_record;
    bool m_online;
    QToolButton* m_edit = nullptr;
    QToolButton* m_viewLogo = nullptr;
    QLabel* m_thumb = nullptr;
    bool m_thumbLoaded = false;
    QList<QPair<QString, QLabel*>> m_values;
};
