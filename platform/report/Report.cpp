/*
 * Turns the rows of a report's datasets into finished pages. Prepare gives the report and the
 * paper to a Paginator, which fills each band through the Typesetter and answers its expressions
 * in Evaluate. One page is open at a time, the last in prepared_. OpenPage must run before Flow,
 * which moves top_ down towards bottom_ and changes pages by itself, and ClosePage adds the
 * footer.
 */
#include "platform/report/Report.h"

#include "platform/data/SDataSource.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/Typesetter.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Prompts.h"

namespace {

/// Runs a report's rows onto pages, between the header and the footer of each.
class Paginator {
public:
    Paginator(const Report& report, const QPageLayout& paper)
        : report_(report), typesetter_(report.Layout, paper),
          area_(PrintableArea(paper)), prepared_{paper, {}}
    {
    }

    PreparedReport Run()
    {
        // Opened before any row is read, so a report without rows still gets one page with its
        // header and footer.
        OpenPage();
        for (const ReportDataBand& data : report_.Layout.DataBands) {
            const DataSet& rows = DataSetNamed(data.DataSet);
            for (int row = 0; row < rows.RecordCount(); ++row)
                Flow(Fill(data.Band, &rows, row), row % 2 != 0 ? data.OddRows : QColor());
        }
        ClosePage();
        return prepared_;
    }

private:
    const DataSet& DataSetNamed(const QString& name) const
    {
        const auto* source = report_.findChild<SDataSource*>(name);
        if (!source || !source->Data())
            throw Exception(Format("El reporte no tiene los datos de %s", name));
        return *source->Data();
    }

    /// Fields of the band's own dataset are read in the given row, all others in their current one.
    Variant Evaluate(const QString& expression, const DataSet* rows, int row) const
    {
        // The open page is already in the list, so the list's size is that page's number, counted
        // from 1.
        if (expression == "PAGE#")
            return qint32(prepared_.Pages.size());
        if (expression == "DATE")
            return DateToStr(started_);
        if (expression == "TIME")
            return TimeToStr(started_);
        if (expression.contains(u'"')) {
            // Datos."NOMBRE" splits into the dataset Datos, before the first point, and the field
            // NOMBRE, between the quotes.
            const Field& field = DataSetNamed(expression.section(u'.', 0, 0))[expression.section(u'"', 1, 1)];
            const Variant value = &field.Owner() == rows ? field.ValueAt(row) : field.Value();
            // A blob keeps its raw value, because a picture is decoded from its bytes and not from
            // display text.
            return field.Type.Kind == DataType::Blob ? value : field.DisplayText(value);
        }
        Variant value;
        if (report_.OnGetValue)
            report_.OnGetValue(expression, value);
        return value;
    }

    FilledBand Fill(const ReportBand& band, const DataSet* rows = nullptr, int row = 0)
    {
        return typesetter_.Fill(band,
                                [&](const QString& expression) { return Evaluate(expression, rows, row); });
    }

    // The page joins the list first, since Put and PAGE# both refer to the last one. The footer is
    // filled now because its height fixes bottom_, but ClosePage places it. With an area from 300
    // to 8000, a header of 400 and a footer of 200, the rows run from 700 to 7800.
    void OpenPage()
    {
        prepared_.Pages.emplace_back();
        const FilledBand header = Fill(report_.Layout.PageHeader);
        footer_ = Fill(report_.Layout.PageFooter);
        Put(header, area_.top());
        top_ = area_.top() + header.Height;
        bottom_ = area_.bottom() - footer_.Height;
    }

    void ClosePage() { Put(footer_, bottom_); }

    // Serves headers and footers, whose positions count from the band's corner. Flow places a
    // row's lines one at a time instead.
    void Put(const FilledBand& band, double top)
    {
        for (const PlacedPicture& picture : band.Pictures)
            prepared_.Pages.last().Pictures.append(
                {picture.Box.translated(area_.left(), top), picture.Picture});
        for (const PlacedLine& line : band.Lines)
            Put(line, top);
    }

    void Put(PlacedLine line, double bandTop)
    {
        line.Origin += QPointF(area_.left(), bandTop);
        prepared_.Pages.last().Lines.append(line);
    }

    /// Takes that much of the page, or what is left of it.
    void Advance(double height, const QColor& background)
    {
        // Cut off at bottom_, so blank space at the end of a row doesn't open a page by itself.
        const QRectF strip(area_.left(), top_, area_.width(), std::min(height, bottom_ - top_));
        if (background.isValid() && !strip.isEmpty())
            prepared_.Pages.last().Fills.append({strip, background});
        top_ = strip.bottom();
    }

    /// Puts a band's text under the last one, going on to a new page wherever a line doesn't fit.
    void Flow(const FilledBand& band, const QColor& background)
    {
        // How much of the band's height lies on earlier pages.
        double done = 0;
        for (const PlacedLine& line : band.Lines) {
            const auto fits = [&] { return top_ + line.Box().bottom() - done <= bottom_; };
            if (!fits()) {
                const double cut = &line == band.Lines.constData() ? 0 : line.Box().top();
                Advance(cut - done, background);
                done = cut;
                ClosePage();
                OpenPage();
            }
            // The page is new by now, so another one would give no more room, and going on would
            // never end.
            if (!fits())
                throw Exception("La página es demasiado pequeña para el reporte");
            Put(line, top_ - done);
        }
        Advance(band.Height - done, background);
    }

    const Report& report_;
    // Read once per run, so the date and time agree on all pages.
    const DateTime started_ = Now();
    Typesetter typesetter_;
    const QRectF area_;
    PreparedReport prepared_;
    FilledBand footer_;
    /// The free space of the open page.
    double top_ = 0;
    double bottom_ = 0;
};

} // namespace

Report::Report(QObject* owner, const QString& name, ReportLayout layout)
    : QObject(owner), Layout(std::move(layout))
{
    setObjectName(name);
}

PreparedReport Report::Prepare(const QPageLayout& paper) const
{
    const WaitCursor waiting;
    return Paginator(*this, paper).Run();
}

void Report::ShowReport() const
{
    ReportPreview preview(*this);
    ShowModal(preview);
}
