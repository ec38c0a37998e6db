/*
 * Holds the selected line and the text being typed for it, apart from any widget. Keys are first
 * reduced to a Key or a Latin digit, and typed text gathers only as a string, with no number made
 * of it here. A selection of -1 means no line, and the line count is asked for afresh at each
 * move.
 */
#include "widget/barcode_cart/barcode_line_editor.h"

#include <QKeyEvent>

void BarcodeLineEditor::keypad(const QString& key) {
    // Outside an entry the on-screen keys do nothing; appendPoint and backspace make no such check
    // themselves.
    if (m_mode == EditMode::None) return;
    if (key == QLatin1String(".")) {
        appendPoint();
    } else if (key == QStringLiteral("⌫")) {
        backspace();
    } else if (key.size() == 1 && key.at(0).isDigit()) {
        m_typed.append(key);
    }
}

void BarcodeLineEditor::tapRow(int row) {
    m_selected = row;
    leaveEntry();
}

void BarcodeLineEditor::clearSelection() {
    m_selected = -1;
    leaveEntry();
}

void BarcodeLineEditor::appendPoint() {
    if (!m_typed.contains(QLatin1Char('.'))) m_typed.append(QLatin1Char('.'));
}

void BarcodeLineEditor::backspace() {
    if (!m_typed.isEmpty()) m_typed.chop(1);
}

// Starts from an empty text, so what is typed replaces the old value instead of extending it.
void BarcodeLineEditor::startEntry(EditMode mode) {
    m_mode = mode;
    m_typed.clear();
}

void BarcodeLineEditor::leaveEntry() {
    m_mode = EditMode::None;
    m_typed.clear();
}

void BarcodeLineEditor::moveUp() {
    const int count = lineCount();
    if (count == 0) return;
    // Wraps round: with 3 lines, 2 goes to 1, while 0, -1 and a stale 5 all go to 2. The entry
    // mode and typed text stay as they are.
    m_selected = (m_selected > 0 && m_selected <= count) ? m_selected - 1 : count - 1;
}

void BarcodeLineEditor::moveDown() {
    const int count = lineCount();
    if (count == 0) return;
    // The last line, no selection and a stale index all go to the first line.
    m_selected = (m_selected >= 0 && m_selected < count - 1) ? m_selected + 1 : 0;
}

BarcodeLineEditor::Key BarcodeLineEditor::keyOf(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_F11: return Key::F11;
    case Qt::Key_F12: return Key::F12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Period: return Key::Point;
    // Some keyboard layouts have a comma as the keypad's decimal key; a comma from the main rows
    // is not a point.
    case Qt::Key_Comma: return (e->modifiers() & Qt::KeypadModifier) ? Key::Point : Key::Other;
    default: return Key::Other;
    }
}

QString BarcodeLineEditor::digitOf(const QKeyEvent* e) {
    if (e->key() < Qt::Key_0 || e->key() > Qt::Key_9) return {};
    // The keypad's digit is the digit itself; a main-row key gives what it
    // typed (an Arabic-Indic digit as its Latin twin, so the value reads).
    if (e->modifiers() & Qt::KeypadModifier) return QString(QChar(u'0' + (e->key() - Qt::Key_0)));
    const QString t = e->text();
    // A digit key may type something else, such as a symbol, and then gives an empty string. The
    // Arabic-Indic three has digitValue 3 and becomes "3".
    if (t.size() != 1 || t.at(0).digitValue() < 0) return {};
    return QString(QChar(u'0' + t.at(0).digitValue()));
}

void BarcodeLineEditor::keepSelectionInside() {
    const int count = lineCount();
    // After the last of 5 lines goes, 4 becomes 3; with no lines left, any selection becomes -1.
    if (m_selected >= count) m_selected = count - 1;
}
