#pragma once

#include <QPointer>
#include <QWidget>

class CashFormController;
class QComboBox;
class QLabel;
class StatusAnimation;

// The linked-account row of the cash box and bank forms: the active asset
// accounts after "— No account linked —", the chosen account's type, nature
// and balance, and on the edit forms a caution while an account is chosen.
class CashAccountSelector : public QWidget {
    Q_OBJECT
public:
    explicit CashAccountSelector(CashFormController* controller, QWidget* parent = nullptr);

    QComboBox* dropdown() const { return m_box; }
    QLabel* info() const { return m_info; }
    QLabel* warning() const { return m_warning; }
    // The small spinner in the closed drop-down while no account is offered yet.
    StatusAnimation* loadingIndicator() const { return m_loading; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void placeLoading();

    QPointer<CashFormController> m_c;
    QComboBox* m_box = nullptr;
    QLabel* m_info = nullptr;
    QLabel* m_warning = nullptr;
    StatusAnimation* m_loading = nullptr;
    QString m_boxStyle;
};
