#pragma once

class QLineEdit;
class TextEditingController;

// Keeps a line edit and a controller's text the same both ways.
void bindPosLineEdit(QLineEdit* edit, TextEditingController* text);
