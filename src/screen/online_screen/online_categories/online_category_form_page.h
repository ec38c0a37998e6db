#pragma once

class FormScreen;
class CategoryFormController;
class QWidget;

// The online add and edit pages of a category share their two fields: the
// Arabic name (required, Enter moves on) and the English name (optional,
// Enter submits), as the local pages have them.
FormScreen* buildOnlineCategoryForm(QWidget* page, CategoryFormController* c, bool edit);
