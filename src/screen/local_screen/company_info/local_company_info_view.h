#pragma once

#include <QWidget>

class CompanyInfoViewContent;
class HandlingDataView;

// The local company page ("/localCompanyInfoView"): the records as cards, or the invitation to add one.
class LocalCompanyInfoView : public QWidget {
    Q_OBJECT
public:
    explicit LocalCompanyInfoView(QWidget* parent = nullptr);
    CompanyInfoViewContent* content() const { return m_content; }
    HandlingDataView* statusView() const { return m_status; }

private:
    CompanyInfoViewContent* m_content = nullptr;
    HandlingDataView* m_status = nullptr;
};
