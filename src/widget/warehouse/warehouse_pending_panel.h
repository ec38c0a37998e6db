#pragma once

#include <QWidget>

// The calm body the kit shows for a part of a screen that is not in this
// build yet: the faded logo mark, the part's title and a gold accent.
class WarehousePendingPanel : public QWidget {
    Q_OBJECT
public:
    explicit WarehousePendingPanel(const QString& title, QWidget* parent = nullptr);
    QString title() const { return m_title; }

    // The same body in a dialog over the window, for actions not built yet.
    static void openDialog(const QString& title, QWidget* from);

private:
    QString m_title;
};
