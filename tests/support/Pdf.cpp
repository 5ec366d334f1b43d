/*
 * Runs pdftotext and pdfinfo to their end and returns their standard output, failing the test on
 * anything in standard error.
 */
#include "tests/support/Pdf.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, QStringList{"-enc", "UTF-8"} + arguments);
    EXPECT_TRUE(process.waitForFinished(-1)) << qPrintable(program) << " didn't run.";
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    return process.readAllStandardOutput();
}

} // namespace

QStringList PdfPages(const QString& path)
{
    // A form feed ends each page, the last one too, which leaves an empty part.
    return OutputOf("pdftotext", {"-layout", path, "-"}).split(u'\f', Qt::SkipEmptyParts);
}

QString PdfProperties(const QString& path)
{
    return OutputOf("pdfinfo", {path});
}
