#pragma once

#include "expenses_fixture.h"
#include "support/app_window.h"
#include "support/recording_dialogs.h"

#include <QString>

#include <memory>

// The expense pages in the program's window over a cash box holding 1000,
// every question answered yes.
class ExpensePagesWindow : public ExpensesTest {
protected:
    void SetUp() override {
        ExpensesTest::SetUp();
        dialogs->setAutoAnswer(true);
        box = cashBox(CashKind::Treasury, QStringLiteral("Box"), QStringLiteral("1000"));
    }
    void TearDown() override {
        window.reset();
        ExpensesTest::TearDown();
    }
    void open(const QString& route) {
        window = std::make_unique<AppWindow>();
        setLanguage(QStringLiteral("en"));
        window->open(route);
    }

    std::unique_ptr<AppWindow> window;
    qint64 box = 0;
};
