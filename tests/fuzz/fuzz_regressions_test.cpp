// Every input kept for the fuzz targets (their seeds in corpus/<target>/ and
// what once crashed, hung or leaked in regressions/<target>/) read again
// through the target's reader, in the normal build, so a fault found once
// stays mended without clang.
#include "fuzz/readers/backup_file.h"
#include "fuzz/readers/display_message.h"
#include "fuzz/readers/einvoice_reply.h"
#include "fuzz/readers/migration_page.h"
#include "fuzz/readers/payment_reply.h"
#include "fuzz/readers/preferences_file.h"
#include "fuzz/readers/server_list.h"
#include "fuzz/readers/server_reply.h"
#include "fuzz/readers/xlsx_workbook.h"

#include "support/navo_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

namespace {

struct FuzzTarget {
    const char* name;
    void (*read)(const QByteArray&);
};

// The targets of tests/fuzz/CMakeLists.txt, by the same names.
const FuzzTarget kFuzzTargets[] = {
    {"xlsx_workbook", &FuzzTargets::xlsxWorkbook},     {"server_reply", &FuzzTargets::serverReply},
    {"server_list", &FuzzTargets::serverList},         {"backup_file", &FuzzTargets::backupFile},
    {"preferences_file", &FuzzTargets::preferencesFile}, {"migration_page", &FuzzTargets::migrationPage},
    {"einvoice_reply", &FuzzTargets::einvoiceReply},   {"payment_reply", &FuzzTargets::paymentReply},
    {"display_message", &FuzzTargets::displayMessage},
};

QString fuzzFolder() {
    QString root = qEnvironmentVariable("NAVO_SOURCE_DIR");
    if (root.isEmpty()) root = QCoreApplication::applicationDirPath() + QStringLiteral("/../..");
    return QDir(root).filePath(QStringLiteral("tests/fuzz"));
}

QStringList keptInputs(const QString& kind, const char* target) {
    QStringList files;
    QDirIterator it(QDir(fuzzFolder()).filePath(kind + QLatin1Char('/') + QLatin1String(target)), QDir::Files);
    while (it.hasNext()) files.append(it.next());
    files.sort();
    return files;
}

class FuzzRegressions : public NavoTest, public ::testing::WithParamInterface<FuzzTarget> {};

TEST_P(FuzzRegressions, ReadsEveryKeptInput) {
    const FuzzTarget target = GetParam();
    const QStringList seeds = keptInputs(QStringLiteral("corpus"), target.name);
    EXPECT_FALSE(seeds.isEmpty()) << "every target starts from seeds the program made";
    for (const QString& file : seeds + keptInputs(QStringLiteral("regressions"), target.name)) {
        SCOPED_TRACE(file.toStdString());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QElapsedTimer clock;
        clock.start();
        target.read(f.readAll());
        // The fuzz runs' own limit (-timeout=2) for one input.
        EXPECT_LT(clock.elapsed(), testTimeLimit(2000)) << "a small input must not take seconds";
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressions, ::testing::ValuesIn(kFuzzTargets),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });

}  // namespace
