/*
 * Shows a prepared report in a window and lets the user page, zoom, search, print and export it.
 * The pages in prepared_ feed everything: the view requests them through paper_, and printing and
 * exports read them directly. Highlight recomputes the matches and has the view repaint, and
 * FindNext then steps through them. Whatever replaces prepared_ must also update paper_ and call
 * Highlight, as SetUpPage does, or the view and the matches would still belong to the old pages.
 */
#include "platform/report/ReportPreview.h"

#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Prompts.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr QSize WindowSize(960, 800);
// Zooming in and then out returns to the same size, as 1.25 times 0.8 is 1.
constexpr double ZoomStep = 1.25;
constexpr double LeastZoom = 0.25;
constexpr double GreatestZoom = 4;

} // namespace

// The report is kept by reference and must outlive the window. It is prepared before the window's
// own widgets are made, so a failure there leaves none of them half set up.
ReportPreview::ReportPreview(const Report& report)
    : QDialog(report.PreviewParent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      report_(report), prepared_(report.Prepare(report.Layout.Page)), pageNumber_(new QSpinBox(this)),
      search_(new QLineEdit(this)), searchResult_(new QLabel(this))
{
    setWindowTitle(report.Title.isEmpty() ? "Vista previa" : report.Title + " - Vista previa");
    // As a PDF printer, paper_ can take the report's page size whether or not an installed printer
    // offers it. It has no output file name, so PrintReport paints straight into the view.
    paper_.setOutputFormat(QPrinter::PdfFormat);
    paper_.setPageLayout(prepared_.Paper);

    view_ = new QPrintPreviewWidget(&paper_, this);
    view_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // Runs when the view needs its pages generated, and again after updatePreview. No page range
    // is set on paper_, so all pages are painted.
    Connect(view_, &QPrintPreviewWidget::paintRequested, this, [this] {
        const WaitCursor waiting;
        PrintReport(prepared_, paper_, highlighted_);
    });
    Connect(view_, &QPrintPreviewWidget::previewChanged, this, [this] { ShowPageNumber(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (QToolBar* bar : {OutputBar(), ViewBar()}) {
        // A narrower bar would hide its last buttons.
        bar->setMinimumWidth(bar->sizeHint().width());
        column->addWidget(bar);
    }
    column->addWidget(view_);
    // With 1000 by 700 pixels available, the limit is 950 by 665, and the window takes exactly
    // that.
    resize(WindowSize.boundedTo(screen()->availableSize() * 0.95));
    // The scroll area is an inner child of the view. With the focus there, the arrow and page keys
    // scroll the report from the start.
    view_->findChild<QAbstractScrollArea*>()->setFocus();
}

ReportPreview::~ReportPreview()
{
    // The view uses the printer, which goes before the window's children do.
    delete view_;
}

// The key works as a shortcut and is also shown in the tooltip, as in "Imprimir (Ctrl+P)". The
// object name identifies the action independently of its visible text.
QAction* ReportPreview::AddCommand(QToolBar& bar, const char* name, const QString& text,
                                   const QKeySequence& key, const std::function<void()>& command)
{
    QAction* action = bar.addAction(text, key);
    action->setObjectName(name);
    if (!key.isEmpty())
        action->setToolTip(text + " (" + key.toString(QKeySequence::NativeText) + ")");
    Connect(action, &QAction::triggered, this, command);
    return action;
}

QToolBar* ReportPreview::OutputBar()
{
    auto* bar = new QToolBar(this);
    AddCommand(*bar, "print", "Imprimir", QKeySequence::Print, [this] { Print(); });
    AddCommand(*bar, "pageSetup", "Configurar página", {}, [this] { SetUpPage(); });
    bar->addSeparator();
    // Exports the pages as last set up, without search highlights. Nothing is written when
    // AskForFile returns no path.
    AddCommand(*bar, "exportPdf", "Exportar a PDF", QKeySequence::Save, [this] {
        if (const auto path = AskForFile("Documento PDF", "pdf"))
            ExportToPdf(prepared_, report_, *path);
    });
    AddCommand(*bar, "exportText", "Exportar a texto", {}, [this] {
        if (const auto path = AskForFile("Archivo de texto", "txt"))
            ExportToText(prepared_, *path);
    });
    bar->addSeparator();
    AddCommand(*bar, "zoomOut", "Alejar", QKeySequence::ZoomOut, [this] { Zoom(1 / ZoomStep); });
    AddCommand(*bar, "zoomIn", "Acercar", QKeySequence::ZoomIn, [this] { Zoom(ZoomStep); });
    AddCommand(*bar, "fitWidth", "Ancho de página", {}, [this] { view_->fitToWidth(); });
    AddCommand(*bar, "fitPage", "Página completa", {}, [this] { view_->fitInView(); });
    bar->addSeparator();
    AddCommand(*bar, "close", "Cerrar", {}, [this] { reject(); });
    return bar;
}

QToolBar* ReportPreview::ViewBar()
{
    auto* bar = new QToolBar(this);
    // The page commands change only the number box, whose valueChanged signal turns the view. The
    // box keeps to its range, so "Anterior" on page 1 asks for 0, stays at 1 and sends no signal.
    AddCommand(*bar, "firstPage", "Primera", Qt::CTRL | Qt::Key_Home, [this] { pageNumber_->setValue(1); });
    AddCommand(*bar, "priorPage", "Anterior", Qt::CTRL | Qt::Key_PageUp,
               [this] { pageNumber_->setValue(pageNumber_->value() - 1); });
    pageNumber_->setObjectName("pageNumber");
    pageNumber_->setPrefix("Página ");
    pageNumber_->setButtonSymbols(QSpinBox::NoButtons);
    pageNumber_->setAlignment(Qt::AlignCenter);
    // Without this, typing 12 would first turn to page 1. The value now counts once Enter is
    // pressed or the box loses the focus.
    pageNumber_->setKeyboardTracking(false);
    Connect(pageNumber_, &QSpinBox::valueChanged, this, [this](int page) { view_->setCurrentPage(page); });
    bar->addWidget(pageNumber_);
    AddCommand(*bar, "nextPage", "Siguiente", Qt::CTRL | Qt::Key_PageDown,
               [this] { pageNumber_->setValue(pageNumber_->value() + 1); });
    AddCommand(*bar, "lastPage", "Última", Qt::CTRL | Qt::Key_End,
               [this] { pageNumber_->setValue(pageNumber_->maximum()); });
    bar->addSeparator();

    search_->setObjectName("search");
    search_->setPlaceholderText("Texto a buscar");
    search_->setMaximumWidth(260);
    Connect(search_, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    // An action without text, on no toolbar, that exists only for its shortcut.
    Connect(addAction({}, QKeySequence::Find), &QAction::triggered, this,
            [this] { search_->setFocus(Qt::ShortcutFocusReason); });
    bar->addWidget(search_);
    AddCommand(*bar, "find", "Buscar", Qt::Key_F3, [this] { FindNext(); });
    searchResult_->setObjectName("searchResult");
    searchResult_->setIndent(8);
    bar->addWidget(searchResult_);
    return bar;
}

void ReportPreview::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report_.Title);
    // The report's paper is the dialog's starting choice. If the user picks a smaller one, the
    // pages are shrunk and not laid out again.
    printer.setPageSize(prepared_.Paper.pageSize());
    printer.setPageOrientation(prepared_.Paper.orientation());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, int(prepared_.Pages.size()));
    // No search text is passed on, so the yellow highlights stay off the paper.
    if (ShowModal(dialog))
        PrintReport(prepared_, printer);
}

void ReportPreview::SetUpPage()
{
    QPrinter printer;
    printer.setPageLayout(prepared_.Paper);
    QPageSetupDialog dialog(&printer, this);
    if (!ShowModal(dialog))
        return;
    // Line widths and page breaks depend on the paper, so the report is laid out from its data
    // again. If that raises, the assignment doesn't happen, and the window keeps its old pages and
    // paper.
    prepared_ = report_.Prepare(printer.pageLayout());
    paper_.setPageLayout(prepared_.Paper);
    // The old matches point at places on the old pages. Highlight drops them and also makes the
    // view repaint.
    Highlight({});
}

std::optional<QString> ReportPreview::AskForFile(const QString& kind, const QString& extension)
{
    QFileDialog dialog(this, "Exportar el reporte",
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       Format("%s (*.%s)", kind, extension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog's own question is turned off because Confirm asks it below. A refusal there
    // counts as giving up.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Typing "ventas" for a PDF gives "ventas.pdf", and the check for an existing file then looks
    // at that full name.
    dialog.setDefaultSuffix(extension);
    dialog.selectFile("Reporte." + extension);
    if (!ShowModal(dialog))
        return {};
    const QString path = dialog.selectedFiles().value(0);
    if (FileExists(path) && !Confirm({.Text = Format("El archivo %s ya existe. ¿Desea reemplazarlo?", path),
                                      .Icon = Prompt::Question}))
        return {};
    return path;
}

void ReportPreview::Zoom(double factor)
{
    // zoomIn multiplies the present zoom, so the limited target is divided by it. At 3.5, a step
    // in would give 4.375; it is held to 4, and the factor passed is about 1.14.
    view_->zoomIn(std::clamp(view_->zoomFactor() * factor, LeastZoom, GreatestZoom) / view_->zoomFactor());
}

void ReportPreview::ShowPageNumber()
{
    // An unblocked change would go back to setCurrentPage and turn the view to the top of the
    // page, undoing the scrolling in ScrollTo.
    const QSignalBlocker quiet(pageNumber_);
    // The range comes before the value: page 5 would be cut to 3 if the box still ended there.
    pageNumber_->setRange(1, int(prepared_.Pages.size()));
    pageNumber_->setSuffix(Format(" de %d", prepared_.Pages.size()));
    pageNumber_->setValue(view_->currentPage());
}

void ReportPreview::FindNext()
{
    // Only a changed text starts a new search, from the report's first match. The same text again
    // moves on to the next one.
    if (search_->text() != highlighted_)
        Highlight(search_->text());
    if (matches_.isEmpty()) {
        searchResult_->setText(highlighted_.isEmpty() ? "" : "No se encontró el texto");
        return;
    }
    ScrollTo(matches_[nextMatch_]);
    searchResult_->setText(Format("%d de %d", nextMatch_ + 1, matches_.size()));
    // Moves on after the match is shown and wraps round: with 3 matches the label reads 1, 2, 3
    // and then 1 again. Text broken over two lines counts as two matches, one for each box.
    nextMatch_ = (nextMatch_ + 1) % matches_.size();
}

void ReportPreview::Highlight(const QString& text)
{
    // Set before updatePreview, since the repaint reads it. An empty text finds nothing and so
    // clears the highlights.
    highlighted_ = text;
    matches_.clear();
    nextMatch_ = 0;
    for (int page = 0; page < prepared_.Pages.size(); ++page)
        for (const QRectF& box : prepared_.Pages[page].Find(text))
            matches_.append({page + 1, box});
    searchResult_->clear();
    view_->updatePreview();
}

void ReportPreview::ScrollTo(const Match& match)
{
    view_->setCurrentPage(match.Page);
    // The view only turns to the top of a page, and the match may lie below what it then shows.
    const auto* area = view_->findChild<QAbstractScrollArea*>();
    // From report units to inches to screen pixels. A box that ends at 6480 units is 9 inches
    // down, or 864 pixels at 96 dpi and zoom 1. In a viewport 600 high, the view scrolls by 354,
    // which leaves the match's end at 510, or 85 % of the height. A match that already ends above
    // that mark causes no scrolling.
    const double pixelsDown = match.Box.bottom() / ReportUnitsPerInch * logicalDpiY() * view_->zoomFactor();
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(bar->value() + std::max(qRound(pixelsDown - area->viewport()->height() * 0.85), 0));
    ShowPageNumber();
}
