/*
 * Shows the progress of a long process that runs in the same thread as the window. The caller
 * starts with Inicializar, reports each step through Siguiente or Estado, and ends with Finalizar.
 * Setting the message is what lets the window repaint and take clicks, so a process that reports
 * nothing looks frozen. A confirmed cancel just sets gBoCancel and hides the window; the caller
 * has to check that flag between steps and stop by itself.
 */
#include "general/Uprogres.h"

#include "forms/general/ui_Uprogres.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Glyphs.h"
#include "platform/ui/Prompts.h"

#include <QShowEvent>
#include <QStyle>

// Becomes null by itself when the window is destroyed, so test it before use.
QPointer<TFrmProgress> FrmProgress;

TFrmProgress::TFrmProgress(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::FrmProgress>())
{
    ui->setupUi(this);
    setFixedSize(size().expandedTo(minimumSizeHint()));
    // The window appears without taking the focus from the one the user is in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ui->ImgLogo->setPixmap(SuiteLogo());
    BtnCancel = ui->BtnCancel;
    BtnCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    Connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
}

// Defined here because destroying the unique_ptr needs the complete Ui type, which this file
// includes.
TFrmProgress::~TFrmProgress() = default;

void TFrmProgress::Inicializar(const QString& pStTitulo, int pInMaximo)
{
    Titulo(Trim(pStTitulo));
    SetProgressBarMax(std::max(pInMaximo, 0));
    SetProgressBarPosition(0);
    SetMensajeProgreso({});
    // Cleared after the message, whose event processing may still deliver a click. FormShow is not
    // enough, since a window already visible gets no new show event.
    gBoCancel = false;
    show();
}

void TFrmProgress::Inicializar(int pInMaximo)
{
    Inicializar("Procesando Información ...", pInMaximo);
}

void TFrmProgress::Inicializar(const QString& pStProcNomb, const QString& pStTitulo, int pInMaximo)
{
    SetTituloProgreso(pStProcNomb);
    Inicializar(pStTitulo, pInMaximo);
}

void TFrmProgress::Titulo(const QString& pStTitulo)
{
    ui->lblMensaje->setText(pStTitulo);
}

void TFrmProgress::Siguiente(const QString& pStMensage)
{
    Estado(pStMensage, FProgressBarPosition + 1);
}

void TFrmProgress::Estado(const QString& pStMensage)
{
    SetMensajeProgreso(pStMensage);
}

void TFrmProgress::Estado(const QString& pStMensage, int pSmConteo)
{
    // The position goes first, because setting the message is what repaints; the other way round
    // the bar would lag a step behind.
    SetProgressBarPosition(pSmConteo);
    SetMensajeProgreso(pStMensage);
}

void TFrmProgress::Estado(const QString& pStMensage, int pSmConteo, int pSmTotal)
{
    // A total of 0 keeps the maximum set earlier.
    if (pSmTotal != 0)
        SetProgressBarMax(pSmTotal);
    Estado(pStMensage, pSmConteo);
}

void TFrmProgress::Finalizar()
{
    hide();
}

void TFrmProgress::SetProgressBarPosition(int posicion)
{
    // Keeps the value as given; only the display is limited, so Siguiente goes on counting past
    // the maximum.
    FProgressBarPosition = posicion;
    MostrarAvance();
}

void TFrmProgress::SetProgressBarMax(int maximo)
{
    FProgressBarMax = maximo;
    MostrarAvance();
}

void TFrmProgress::SetTituloProgreso(const QString& titulo)
{
    FTituloProgreso = Trim(titulo);
    setWindowTitle(FTituloProgreso);
}

// isHidden tells whether the button itself was hidden, so it stays false for a button whose window
// is just not shown yet.
void TFrmProgress::SetMensajeProgreso(const QString& mensaje)
{
    FMensajeProgreso = Trim(mensaje);
    ui->lblSubMensaje->setText(FMensajeProgreso);

    // Without a cancel button, no click has any business interrupting the steps.
    if (BtnCancel->isHidden())
        ProcessPaintMessages();
    else
        ProcessMessages();
}

void TFrmProgress::MostrarAvance()
{
    // A negative maximum would give clamp an upper bound below its lower one, which is undefined.
    // Position 12 of 10 shows as "10/10".
    const int maximo = std::max(FProgressBarMax, 0);
    const int posicion = std::clamp(FProgressBarPosition, 0, maximo);
    // A bar whose maximum is 0 would show as busy, not as empty.
    ui->ProgressBar1->setMaximum(std::max(maximo, 1));
    ui->ProgressBar1->setValue(posicion);
    ui->LblRelacion->setText(Format("%d/%d ", posicion, maximo));
}

void TFrmProgress::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, as when a minimized window is restored; they
    // must not wipe out a cancel already given.
    if (!event->spontaneous())
        FormShow();
}

void TFrmProgress::FormShow()
{
    gBoCancel = false;
    setWindowTitle(FTituloProgreso.isEmpty() ? Application().Title : FTituloProgreso);
}

void TFrmProgress::BtnCancelClick()
{
    if (Confirm({.Text = "Esta seguro de cancelar el proceso?",
                 .Caption = Application().Title,
                 .Icon = Prompt::Question,
                 .Buttons = Prompt::DefaultYesOrNo})) {
        gBoCancel = true;
        Finalizar();
    }
}
