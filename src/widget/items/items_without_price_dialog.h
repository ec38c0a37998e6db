#pragma once

#include <QDialog>
#include <QVariantList>

class QListWidget;
class QPushButton;

// Lists the items that have a selling unit without a price, so the user
// knows what to fix before barcode mode can be switched on. Each entry is a
// map with "id", "name_ar" and "name_en", shown in the order given.
class ItemsWithoutPriceDialog : public QDialog {
    Q_OBJECT
public:
    explicit ItemsWithoutPriceDialog(const QVariantList& items, QWidget* parent = nullptr);

    // Opens the dialog over the window `from` belongs to and returns at once.
    static ItemsWithoutPriceDialog* showFor(const QVariantList& items, QWidget* from);

    QListWidget* list() const { return m_list; }
    QPushButton* understoodButton() const { return m_ok; }
    // "<n> items": the number of entries given.
    QString countText() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QWidget* m_panel = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    int m_count = 0;
};
