#pragma once

#include "data/model/company_info_model.h"

#include <QList>
#include <QWidget>

#include <functional>

class CompanyInfoCard;
class CompanyInfoEmptyState;
class QScrollArea;
class QVBoxLayout;

// The scrolling body of both company view pages: one card per record, in
// list order, or the empty state. The installation keeps one record, so the
// cards are few; they are made again only when the records change.
class CompanyInfoViewContent : public QWidget {
    Q_OBJECT
public:
    struct Calls {
        std::function<void()> onAdd;
        std::function<void(const CompanyInfoModel&)> onEdit;
    };

    CompanyInfoViewContent(bool online, Calls calls, QWidget* parent = nullptr);

    void setRecords(const QList<CompanyInfoModel>& records);
    QList<CompanyInfoCard*> cards() const { return m_cards; }
    CompanyInfoEmptyState* emptyState() const { return m_empty; }

private:
    bool m_online;
    Calls m_calls;
    QVBoxLayout* m_column;
    QList<CompanyInfoCard*> m_cards;
    CompanyInfoEmptyState* m_empty = nullptr;
};
