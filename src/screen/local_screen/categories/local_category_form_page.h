#pragma once

class FormScreen;
class CategoryFormController;
class QString;
class QWidget;

// The add and edit pages of a category share their two fields: the Arabic
// name (required, Enter moves on) and the English name (optional, Enter
// submits). The page's controller must outlive nothing but the page.
FormScreen* buildLocalCategoryForm(QWidget* page, CategoryFormController* c, bool edit);
