#pragma once

#include "support/sale_seed_test.h"

#include "support/sales_carts.h"
#include "documents/sales_print/sales_invoice_printer.h"
#include "core/class/navigator.h"
#include "core/services/service_registry.h"
#include "data/model/items_model.h"

#include <QApplication>
#include <QDir>
#include <QList>
#include <QTest>
#include <QWidget>

#include <memory>
#include <utility>

// Records the routes opened; the test hands back what a route returns.
class RecordingNavigator : public Navigator {
public:
    void to(const QString& name, const QVariant& args, ResultCallback onResult) override {
        opened.append(name);
        lastArgs = args;
        pendingResult = std::move(onResult);
    }
    void off(const QString& name, const QVariant&) override { opened.append(name); }
    void offAllNamed(const QString& name, const QVariant&) override { opened.append(name); }
    void back(const QVariant& result) override {
        if (pendingResult) std::exchange(pendingResult, {})(result);
    }
    QString currentRoute() const override { return opened.isEmpty() ? QString() : opened.last(); }
    QVariant arguments() const override { return lastArgs; }
    QStringList stack() const override { return opened; }

    QStringList opened;
    QVariant lastArgs;
    ResultCallback pendingResult;
};

// The store's database ready to sell (see SaleSeedTest), the cart printing
// through the recording printer, and a shown 1366x768 window for the dialogs
// to lie over.
class PosDialogsTest : public SaleSeedTest {
protected:
    void SetUp() override {
        SaleSeedTest::SetUp();
        if (HasFatalFailure()) return;
        cartPrinter = &printer;
        window = std::make_unique<QWidget>();
        window->resize(1366, 768);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        SaleSeedTest::TearDown();
    }

    // The open dialog of that class over the window, or nullptr.
    template <class D>
    D* openDialog() const {
        for (D* d : window->findChildren<D*>())
            if (d->isVisible()) return d;
        return nullptr;
    }
    static void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // NAVO_SHOTS=1 keeps a picture of the window in /tmp/kit_shots/.
    void shot(const QString& name) const {
        if (!qEnvironmentVariableIsSet("NAVO_SHOTS")) return;
        QDir().mkpath(QStringLiteral("/tmp/kit_shots"));
        window->grab().save(QStringLiteral("/tmp/kit_shots/") + name + QStringLiteral(".png"));
    }

    std::unique_ptr<QWidget> window;
    RecordingSalePrinter printer;
};
