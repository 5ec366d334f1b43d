#pragma once

#include <QStringList>

/// Each page as pdftotext lays it out. A complaint about the file's structure fails the test.
QStringList PdfPages(const QString& path);
/// What pdfinfo prints.
QString PdfProperties(const QString& path);
