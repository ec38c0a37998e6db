#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// Qt objects built during static initialisation, before the application
// object, make Qt complain on standard error at every start. This binary
// links the same library as the program; starting it again just to list its
// tests runs the whole static initialisation and the application's creation.
TEST(StartUp, AStartPrintsNoQtWarning) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // Qt asks for a private runtime folder; give it one so that only a real
    // fault can speak.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_list_tests")});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    EXPECT_TRUE(child.readAllStandardOutput().contains("AStartPrintsNoQtWarning"));
}
