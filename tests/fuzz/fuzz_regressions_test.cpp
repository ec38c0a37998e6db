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
#include "fuzz/readers/sale_marks.h"
#include "fuzz/readers/server_list.h"
#include "fuzz/readers/server_reply.h"
#include "fuzz/readers/xlsx_workbook.h"

#include "support/navo_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>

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
    {"display_message", &FuzzTargets::displayMessage}, {"sale_marks", &FuzzTargets::saleMarks},
};

QString fuzzFolder() {
    QString root = qEnvironmentVariable("NAVO_SOURCE_DIR");
    if (root.isEmpty()) root = QCoreApplication::applicationDirPath() + QStringLiteral("/../..");
    return QDir(root).filePath(QStringLiteral("tests/fuzz"));
}

// The most memory the process has held so far, in MiB.
qint64 peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) / 1024;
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
        const QByteArray input = f.readAll();
        const qint64 peakBefore = peakMiB();
        QElapsedTimer clock;
        clock.start();
        target.read(input);
        // The fuzz runs' own limits for one input (-timeout=2, and within
        // -rss_limit_mb=512 what the largest file the program itself writes
        // needs: a protected backup's key derivation takes 256 MiB).
        EXPECT_LT(clock.elapsed(), testTimeLimit(2000)) << "a small input must not take seconds";
        EXPECT_LT(peakMiB() - peakBefore, 400) << "a small input must not take the machine's memory";
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressions, ::testing::ValuesIn(kFuzzTargets),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });

}  // namespace
