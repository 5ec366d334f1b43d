#include "platform/report/ReportOutput.h"

#include "platform/report/Report.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryFile>

namespace {

/// The device's origin must be the corner of the paper. Pages shrink to fit a smaller one.
void PaintPages(const PreparedReport& prepared, const QList<int>& pages, QPagedPaintDevice& device,
                const QString& highlighted = {})
{
    const QSizeF room = device.pageLayout().fullRect(QPageLayout::Inch).size();
    const QSizeF paper = prepared.Paper.fullRect(QPageLayout::Inch).size();
    const double scale =
        std::min({1.0, room.width() / paper.width(), room.height() / paper.height()}) / ReportUnitsPerInch;
    QPainter painter;
    bool going = painter.begin(&device);
    for (qsizetype i = 0; going && i < pages.size(); ++i) {
        painter.setTransform(
            QTransform::fromScale(scale * device.logicalDpiX(), scale * device.logicalDpiY()));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        prepared.Pages[pages[i]].Paint(painter, highlighted);
        going = i + 1 == pages.size() || device.newPage();
    }
    if (!going || !painter.end())
        throw Exception("No se pudo imprimir el reporte");
}

QList<int> PagesIn(const PreparedReport& prepared, const QPageRanges& ranges)
{
    QList<int> pages;
    for (int page = 0; page < prepared.Pages.size(); ++page)
        if (ranges.isEmpty() || ranges.contains(page + 1))
            pages.append(page);
    if (pages.isEmpty())
        throw Exception("El reporte no tiene las páginas indicadas");
    return pages;
}

QByteArray PdfText(const QString& text)
{
    QStringEncoder utf16(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    return "<" + QByteArray(utf16(text)).toHex() + ">";
}

/// Qt writes neither subject nor author. An incremental update, appended as the format provides for, puts
/// a fuller information dictionary in the place of Qt's.
void AppendProperties(QByteArray& pdf, const Report& report)
{
    static const QRegularExpression ending(R"(trailer\s*<<(.*/Info (\d+) 0 R.*)>>\s*startxref\s*(\d+))",
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch trailer =
        ending.match(QString::fromLatin1(pdf.mid(pdf.lastIndexOf("trailer"))));
    if (!trailer.hasMatch())
        return;
    const QByteArray object = trailer.captured(2).toLatin1();
    const QByteArray objectAt = QByteArray::number(pdf.size()).rightJustified(10, '0');
    pdf += object + " 0 obj\n<< /Title " + PdfText(report.Title) + " /Subject " + PdfText(report.Subject) +
           " /Author " + PdfText(report.Author) + " >>\nendobj\n";
    const QByteArray tableAt = QByteArray::number(pdf.size());
    pdf += "xref\n0 1\n0000000000 65535 f \n" + object + " 1\n" + objectAt + " 00000 n \n";
    pdf += "trailer\n<<" + trailer.captured(1).toLatin1() + "/Prev " + trailer.captured(3).toLatin1() +
           "\n>>\nstartxref\n" + tableAt + "\n%%EOF\n";
}

} // namespace

void PrintReport(const PreparedReport& prepared, QPrinter& printer, const QString& highlighted)
{
    QList<int> pages = PagesIn(prepared, printer.pageRanges());
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    printer.setFullPage(true);
    const QString target = printer.outputFileName();
    if (target.isEmpty()) {
        PaintPages(prepared, pages, printer, highlighted);
        return;
    }

    // The printer would make its file at the umask's mode, and leave half of it when it fails. It writes a
    // private draft, which then takes the file's place as an export does. The draft keeps the suffix, which
    // the printer reads as a choice of format.
    const QString suffix = QFileInfo(target).suffix();
    QTemporaryFile draft(QDir::tempPath() + "/vorela-XXXXXX" + (suffix.isEmpty() ? "" : "." + suffix));
    if (!draft.open())
        throw Exception("No se pudo imprimir el reporte: " + draft.errorString());
    printer.setOutputFileName(draft.fileName());
    const auto restore = qScopeGuard([&] { printer.setOutputFileName(target); });
    PaintPages(prepared, pages, printer, highlighted);
    WriteFile(target, ReadFile(draft.fileName()));
}

void ExportToPdf(const PreparedReport& prepared, const Report& report, const QString& path)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(QPageLayout(prepared.Paper.pageSize(), prepared.Paper.orientation(), {}));
    PaintPages(prepared, PagesIn(prepared, {}), writer);
    AppendProperties(pdf.buffer(), report);
    WriteFile(path, pdf.data());
}

void ExportToText(const PreparedReport& prepared, const QString& path)
{
    WriteFile(path, (QChar(QChar::ByteOrderMark) + prepared.Text()).toUtf8());
}
