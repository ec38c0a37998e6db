#pragma once

class FormScreen;
class OnlineBranchFormController;
class QWidget;

// The add and edit pages of a branch share their three rows of fields:
// Arabic and English names, then the Arabic address, then the English
// address; Enter in the last one submits like the button.
FormScreen* buildOnlineBranchForm(QWidget* page, OnlineBranchFormController* c, bool edit);
