#pragma once

#include <QWidget>

class CompanyInfoViewContent;
class HandlingDataView;

// The online company page ("/onlineCompanyInfoView"): the server's records as cards, or the invitation to add one.
class OnlineCompanyInfoView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCompanyInfoView(QWidget* parent = nullptr);
    CompanyInfoViewContent* content() const { return m_content; }
    HandlingDataView* statusView() const { return m_status; }

private:
    CompanyInfoViewContent* m_content = nullptr;
    HandlingDataView* m_status = nullptr;
};
