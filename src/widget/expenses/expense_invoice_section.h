#pragma once

#include <QFrame>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMimeData;
class QPushButton;
class QStackedLayout;

// The area a file is dropped on or clicked to pick one.
class ExpenseDropArea : public QFrame {
    Q_OBJECT
public:
    ExpenseDropArea(std::function<void()> onClick, std::function<bool(const QStringList&)> onDrop, QWidget* parent = nullptr);
    // The local paths of a drop's file addresses, in order.
    static QStringList pathsOf(const QMimeData* data);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::function<void()> m_onClick;
    std::function<bool(const QStringList&)> m_onDrop;
};

// The invoice part of the expense forms: a header (and the stored invoice
// on the edit forms), a 250-high box holding the drop area or the picked
// picture, and the buttons to pick, drop and preview.
class ExpenseInvoiceSection : public QWidget {
    Q_OBJECT
public:
    enum class Kind { LocalAdd, OnlineAdd, LocalEdit, OnlineEdit };
    struct Hooks {
        std::function<void()> choose{};
        std::function<void()> remove{};
        std::function<bool(const QStringList&)> drop{};
    };

    ExpenseInvoiceSection(Kind kind, Hooks hooks, QWidget* parent = nullptr);

    // picked: the controller's invoiceImage; stored: the record's invoice (edit forms).
    void setState(const std::optional<QString>& picked, const QString& stored);

    QPushButton* mainButton() const { return m_main; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* previewButton() const { return m_previewButton; }
    QPushButton* currentButton() const { return m_current; }
    ExpenseDropArea* dropArea() const { return m_drop; }
    QLabel* preview() const { return m_preview; }

    void showNewInvoiceDialog();
    void showCurrentInvoiceDialog();

private:
    bool isEdit() const { return m_kind == Kind::LocalEdit || m_kind == Kind::OnlineEdit; }

    Kind m_kind;
    Hooks m_hooks;
    std::optional<QString> m_picked;
    QString m_stored;
    QFrame* m_box;
    QStackedLayout* m_stack;
    ExpenseDropArea* m_drop;
    QWidget* m_previewPage;
    QLabel* m_preview;
    QLabel* m_currentText = nullptr;
    QPushButton* m_current = nullptr;
    QPushButton* m_main;
    QPushButton* m_delete;
    QPushButton* m_previewButton;
};
