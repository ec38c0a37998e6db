#pragma once

// The barcode cart's scan timed from the Enter key to the new line and total
// painted, shared by the till's and the online sale's benchmarks.
// Header-only: every .cpp here is a program.

#include "widget/sales/barcode_mode/custom_sales_invoice_cart_barcode_mode.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// One scan per iteration of code(n); the cart is emptied (not timed) every
// linesPerSale scans. Each scan's milliseconds go to times.
template <class Cart>
void benchScanToPaint(benchmark::State& state, CustomSalesInvoiceCartBarcodeMode& view, Cart& cart,
                      const std::function<QString(int)>& code, int linesPerSale, std::vector<double>& times) {
    QLineEdit* field = view.codeField();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (n % linesPerSale == 0) {
            cart.clearCart();
            QApplication::processEvents();
        }
        field->setText(code(n));
        const int before = int(cart.cartItems.size());
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(field, &press);
        view.repaint();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        if (int(cart.cartItems.size()) != before + 1) state.SkipWithError("the scan added no line");
        ++n;
    }
}

// "p95 <name>: X ms over N scans (target under 16 ms)".
inline void printScanP95(const char* name, std::vector<double> times) {
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    const double p95 = times.at(size_t(double(times.size() - 1) * 0.95));
    std::printf("p95 %s: %.3f ms over %zu scans (target under 16 ms)\n", name, p95, times.size());
}
