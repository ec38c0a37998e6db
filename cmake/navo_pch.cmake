# Precompiled headers: Qt's, GoogleTest's and the standard library's headers
# that most files of a library include, parsed once per set instead of
# once per unity batch (a batch spends a third to a half of its time in its
# headers). Three sets, so that the floors under the interface still read no
# widget: navo_core's (reused by navo_data, navo_documents, navo_controller),
# navo_interface's (reused by navo_routes, navo_app), and the tests' (built
# once for navo_test_support and reused by every test program). A set is
# reused only where the compile flags are the same.
#
# The compiler cache keeps them too (cmake/navo_ccache.cmake): GCC's .gch is a
# memory image that differs on every build, but ccache stores the .gch it
# made, so a second clone gets the first clone's .gch back byte for byte and
# every object compiled against it hits as well.
#
# Only our own project's headers are left out: a change to one of them would
# rebuild every file of the library. A file must still include what it uses;
# -DNAVO_PCH=OFF (with -DNAVO_UNITY=OFF) shows one that does not.
option(NAVO_PCH "Precompile the common Qt, GoogleTest and standard headers" ON)

set(NAVO_PCH_CORE
  <algorithm> <array> <cmath> <exception> <functional> <memory> <optional>
  <stdexcept> <utility> <vector>
  <QCoreApplication> <QDate> <QDateTime> <QDebug> <QDir> <QFile> <QFileInfo>
  <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue> <QList>
  <QLocale> <QPointer> <QRegularExpression> <QSet> <QSqlError> <QSqlQuery>
  <QSqlRecord> <QString> <QStringList> <QTimer> <QUrl> <QVariant>)
set(NAVO_PCH_UI ${NAVO_PCH_CORE}
  <QApplication> <QComboBox> <QDialog> <QEvent> <QFrame> <QHBoxLayout>
  <QKeyEvent> <QLabel> <QLineEdit> <QListView> <QMouseEvent> <QPainter>
  <QPainterPath> <QPushButton> <QScrollArea> <QStackedWidget> <QStyle>
  <QToolButton> <QVBoxLayout> <QWidget>)
set(NAVO_PCH_TESTS ${NAVO_PCH_UI}
  <gtest/gtest.h> <QAbstractButton> <QAbstractItemView> <QBuffer>
  <QElapsedTimer> <QImage> <QScrollBar> <QSignalSpy> <QTableView> <QTest>)

# navo_pch(target CORE|UI|TESTS) or navo_pch(target REUSE_FROM other)
function(navo_pch target kind)
  if(NOT NAVO_PCH)
    return()
  endif()
  if(kind STREQUAL "REUSE_FROM")
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
  else()
    target_precompile_headers(${target} PRIVATE ${NAVO_PCH_${kind}})
  endif()
endfunction()
