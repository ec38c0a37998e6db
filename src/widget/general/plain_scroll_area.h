#pragma once

class QScrollArea;
class QWidget;

// A frameless scroll area that sizes its content to its width: the page
// body of a form or a register that may be taller than the window. content
// may come later (setWidget), parent as for any widget.
QScrollArea* plainScrollArea(QWidget* content = nullptr, QWidget* parent = nullptr);
