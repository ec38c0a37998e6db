// A report still being written on its worker when the program ends is waited
// for (the program's end runs WorkerThreads::waitForAll): its thread never
// runs on while the process ends, and it never waits for the interface
// thread, which is waiting for it then.
#include "core/services/sqlite_service.h"
#include "core/services/service_registry.h"
#include "core/services/worker_threads.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "recording_print_output.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

#include <QCoreApplication>
#include <QSqlQuery>

class NeverTwoNeverNone : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        recorder = static_cast<RecordingPrintOutput*>(Services::put<PrintOutput>(new RecordingPrintOutput, true));
    }
    // A company with a logo, so that the local report is written.
    void companyWithALogo() {
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(QColor(0x1F, 0x3A, 0x6E));
        const QString path = tempPath() + QStringLiteral("/logo.png");
        ASSERT_TRUE(img.save(path, "PNG"));
        QSqlQuery q(SqliteService::db());
        q.prepare(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                                 "gmail_email, logo) VALUES ('شركة النور', 'Noor', '', '', '', '', '', '', ?)"));
        q.addBindValue(path);
        ASSERT_TRUE(q.exec());
    }
    RecordingPrintOutput* recorder = nullptr;
};

TEST_F(NeverTwoNeverNone, AReportStillBeingWrittenWhenTheProgramEndsIsWaitedFor) {
    companyWithALogo();
    // Pages enough that writing them takes a while.
    const ReportPrintRequest report{QStringLiteral("دليل الحسابات"), QStringLiteral("accounts"),
                                    [](const Print::PrintFont&, const QImage&, const std::optional<QImage>&) {
                                        Print::Blocks lines;
                                        for (int n = 1; n <= 600; ++n)
                                            lines.append(Print::text(QStringLiteral("الصندوق %1").arg(n)));
                                        return lines;
                                    },
                                    {}};
    bool done = false;
    LocalAdvancedPrintHelper::printReport(report, [&done] { done = true; });
    ASSERT_TRUE(recorder->shares.isEmpty());

    WorkerThreads::waitForAll();
    // The written report's answer was left for the interface thread.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(recorder->shares.size(), 1);
    EXPECT_TRUE(done);
    const QString text = PdfText::text(recorder->shares.first().pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("الصندوق 600"))) << text.right(200).toStdString();
}
