#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class ReturnBarcodeListenerInput;
class ReturnEntryController;
class ReturnLinesModel;

// The return entry screen both sides share: the search section (scan switch,
// status line, number field and "Search"), the returned invoice's card, its
// lines as cards in a list view, and the bottom section (item count, total,
// reason, refund method, notes, the returns journal switch and "Confirm
// Return"). It holds widgets only; everything else is the controller's.
class ReturnEntryPage : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        const char* title;          // "469" / "471"
        const char* registerRoute;  // where the back arrow leads
        bool online = false;        // the online system's frame
    };

    // The parts tests drive.
    QLineEdit* numberField() const { return m_number; }
    QPushButton* searchButton() const { return m_search; }
    QAbstractButton* scanSwitch() const { return m_scanSwitch; }
    QLabel* statusLine() const { return m_status; }
    QWidget* invoiceCard() const { return m_card; }
    QListView* linesView() const { return m_lines; }
    QWidget* emptyState() const { return m_empty; }
    QWidget* bottomSection() const { return m_bottom; }
    QComboBox* reasonBox() const { return m_reason; }
    QComboBox* refundBox() const { return m_refund; }
    QPlainTextEdit* notesField() const { return m_notes; }
    QPushButton* confirmButton() const { return m_confirm; }
    QLabel* totalLabel() const { return m_total; }
    QLabel* countLabel() const { return m_count; }
    ReturnBarcodeListenerInput* scanField() const { return m_scanField; }
    ReturnEntryController* controller() const { return m_c; }

    // The width of the column that holds the total and "Confirm Return".
    static constexpr int kSideWidth = 420;

protected:
    ReturnEntryPage(ReturnEntryController* controller, Texts texts, QWidget* parent);

private:
    QWidget* buildContent();
    QWidget* buildSearchSection();
    QWidget* buildInvoiceCard();
    QWidget* buildLinesArea();
    QWidget* buildBottomSection();
    void submitNumber();
    void askToPrint(const QString& returnId);
    QDialog* openPrintQuestion(const QString& returnId);
    void redraw();
    void redrawStatus();

    ReturnEntryController* m_c;
    Texts m_texts;
    QLineEdit* m_number = nullptr;
    QPushButton* m_search = nullptr;
    QAbstractButton* m_scanSwitch = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_card = nullptr;
    QLabel* m_cardNumber = nullptr;
    QLabel* m_cardDate = nullptr;
    QLabel* m_cardTotal = nullptr;
    QWidget* m_linesBox = nullptr;
    QListView* m_lines = nullptr;
    ReturnLinesModel* m_model = nullptr;
    QWidget* m_empty = nullptr;
    QWidget* m_bottom = nullptr;
    QWidget* m_side = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_total = nullptr;
    QComboBox* m_reason = nullptr;
    QComboBox* m_refund = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_confirm = nullptr;
    ReturnBarcodeListenerInput* m_scanField = nullptr;
    QPointer<QWidget> m_printQuestion;
};
