#pragma once

#include <QWidget>

// The small drawing of an invoice template on its card: a navy head bar,
// a header row and three body rows of bars (Classic 5:2:2, Detailed Tax
// 4:2:2:2 with its tax column in gold). No amounts, no text.
class MiniInvoicePreview : public QWidget {
    Q_OBJECT
public:
    explicit MiniInvoicePreview(bool detailed, QWidget* parent = nullptr);
    bool detailed() const { return m_detailed; }
    QSize sizeHint() const override { return {160, 52}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_detailed;
};
