#pragma once
// Runs an outside tool for a test, never waiting on it without end: a tool
// that does not start or does not finish in time fails the test by name
// and is stopped.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

#include "core/file_write.h"

// What the tool wrote to its standard output; empty when it failed.
inline QByteArray RunTool(const QString& tool, const QStringList& arguments, int timeoutMs = 60000) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForStarted(timeoutMs)) {
    ADD_FAILURE() << tool.toStdString() << " did not start: " << process.errorString().toStdString();
    return {};
  }
  if (!process.waitForFinished(timeoutMs)) {
    ADD_FAILURE() << tool.toStdString() << " did not finish within " << timeoutMs / 1000 << " s";
    process.kill();
    process.waitForFinished(5000);
    return {};
  }
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << tool.toStdString();
  return process.readAllStandardOutput();
}

// The text of a PDF as poppler reads it, pages split by form feeds; with
// `layout`, words keep their places on the line.
inline QString PdfText(const std::string& pdf, bool layout = false) {
  QStringList arguments;
  if (layout) arguments << QStringLiteral("-layout");
  arguments << QString::fromStdString(NativePath(pdf).string()) << QStringLiteral("-");
  return QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), arguments));
}
