#pragma once

#include "platform/report/PreparedReport.h"

class QPrinter;
class Report;

// All of these raise when the output fails. An export replaces its file only once the new one is whole.

/// The pages that the printer's range names, or all. A printer that writes a file writes it as an export
/// does.
void PrintReport(const PreparedReport& prepared, QPrinter& printer, const QString& highlighted = {});
/// The report gives the document its title, subject and author.
void ExportToPdf(const PreparedReport& prepared, const Report& report, const QString& path);
/// UTF-8 with a byte-order mark.
void ExportToText(const PreparedReport& prepared, const QString& path);
