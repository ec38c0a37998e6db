#pragma once

#include <QFrame>

class QLabel;

// The box of a form control: a rounded, filled outline whose colour tells
// the state (navy while focused, red with an error, pale blue-grey when
// read-only) and, when given, a label that floats on the top border at the
// reading start.
class FieldFrame : public QFrame {
    Q_OBJECT
public:
    explicit FieldFrame(QWidget* parent = nullptr);

    void setFloatingLabel(const QString& text);
    QString floatingLabel() const { return m_label; }
    // A red "*" after the floating label: the form refuses the field empty.
    void setRequired(bool on);
    bool isRequired() const { return m_required; }
    void setFocused(bool on);
    // The hidden red line under a field that shows its validation message.
    static QLabel* errorLabel(QWidget* field, int topMargin = 4);
    // Outlines the frame while w has the keyboard focus.
    void followFocusOf(QWidget* w);
    void setError(bool on);
    void setReadOnly(bool on);
    bool hasError() const { return m_error; }
    bool isFocused() const { return m_focused; }
    bool isReadOnly() const { return m_readOnly; }
    // Space above the outline that the floating label takes.
    int labelOffset() const;

    static constexpr int kRadius = 10;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void updateMargins();
    QString m_label;
    bool m_focused = false;
    bool m_error = false;
    bool m_required = false;
    bool m_readOnly = false;
};
