#pragma once

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The frame of the store-room dialogs: a layer over the window with a white
// panel 600 wide and at most 85% of the window's height, a header (glyph and
// title), a scrolling body and a row of buttons (Cancel, then the save).
class WarehouseDialogShell : public QDialog {
    Q_OBJECT
public:
    WarehouseDialogShell(const QString& glyphName, const QString& title, const QString& saveText, QWidget* from);

    QVBoxLayout* body() const { return m_body; }
    QPushButton* saveButton() const { return m_save; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_panel = nullptr;
    QVBoxLayout* m_body = nullptr;
    QPushButton* m_save = nullptr;
};
