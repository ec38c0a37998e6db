#pragma once

class CashFormController;
class FormScreen;
class QWidget;

// Builds one of the four cash box and bank forms into page, from its controller.
FormScreen* buildCashForm(QWidget* page, CashFormController* controller);
