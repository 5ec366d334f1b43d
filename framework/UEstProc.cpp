/*
 * Shows how far a run has got, by reading one row of a process register and writing it to labels
 * and a gauge. InicializarEstTimer has to come first, since it creates the one shared timer and
 * sets the mode, the controls and the expected count. ActualizarEstado then stores the session
 * data and polls, and each poll goes through ActEstado to Mostrar. In remote mode the row is
 * fetched from the server and the timer repeats the poll; in local mode RegistrarProceso writes
 * the row into a memory table and asks for a poll itself.
 */
#include "framework/UEstProc.h"

#include "general/UGnLibre.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace {

constexpr std::chrono::milliseconds PausaTrasConsulta{666};
constexpr double ColorPleno = 255;

std::unique_ptr<TEstTimer> gEstTimer;

// A control that is null, or whose object has been destroyed, leaves the current one in place.
template <typename Control>
void Reemplazar(QPointer<Control>& pActual, const QPointer<Control>& pNuevo)
{
    if (pNuevo)
        pActual = pNuevo;
}

void Escribir(QLabel* pEtiqueta, const QString& pTexto)
{
    if (!pEtiqueta)
        return;
    // Names come from the database, and must never be taken for markup.
    pEtiqueta->setTextFormat(Qt::PlainText);
    pEtiqueta->setText(pTexto);
}

} // namespace

TEstTimer::TEstTimer()
{
    FTimer.Interval = Periodo;
    // The callback keeps a bare pointer to this object, which holds because the class can be
    // neither copied nor moved.
    FTimer.OnTimer = [this] { ActEstado(); };

    FCdsGnRgpro.ProviderName = "DtsPGnRgpro";
    FCdsGnRgpro.DeclareParam("PSM_COD_EMPR", DataType::SmallInt);
    FCdsGnRgpro.DeclareParam("PIN_RMT_IPRO", DataType::Integer);
    FCdsGnRgpro.DeclareParam("PST_COD_PROG", DataType::Text);
    FCdsGnRgpro.DeclareParam("PST_COD_USUA", DataType::Text);
}

void TEstTimer::Inicializar(const TControlesProgreso& pControles, int pInCantReg, bool pBoLocal)
{
    FBoLocal = pBoLocal;
    // Both tables are closed, so that a row from an earlier run can't be taken for this one's.
    FCdsGnRgpro.Close();
    FKdsGnRgpro.Close();

    Reemplazar(FControles.Barra, pControles.Barra);
    Reemplazar(FControles.LblInformacion, pControles.LblInformacion);
    Reemplazar(FControles.LblTiempo, pControles.LblTiempo);
    Reemplazar(FControles.LblItemActual, pControles.LblItemActual);
    Reemplazar(FControles.LblDesProc, pControles.LblDesProc);

    FCantRegis = pInCantReg;
    FColorRojo = 0;
    FColorVerde = ColorPleno;
    // Half the records carry the gauge from green to yellow and the other half on to red. With 100
    // records the step is 255 / 50 = 5.1. The division by 2.0 keeps a count of 1 from dividing by
    // zero, and without a count the step is 0 and the colour stays green.
    FPasosDeColor = pInCantReg > 0 ? ColorPleno / (pInCantReg / 2.0) : 0;

    Escribir(FControles.LblInformacion, {});
    Escribir(FControles.LblTiempo, "0D:0H:0M:0S");
    // This goes to the label given now; one kept from an earlier run holds its text until a poll
    // brings a description.
    Escribir(pControles.LblDesProc, "Procesando...");
    MostrarAvance(0);
}

void TEstTimer::ActualizarEstado(SDCOMConnection* pDcomClient, qint16 pSmCodEmpr, int pInSessionID,
                                 DateTime pDtHorInic, const QString& pStResRgpr)
{
    FDComCnction = pDcomClient;
    FCodEmpr = pSmCodEmpr;
    FInSessionID = pInSessionID;
    FDtHorInic = pDtHorInic;
    FStKeyPrg = pStResRgpr;

    // The timer is stopped during this first poll, so its period counts from the end of it, and it
    // stays stopped if the poll raises.
    FTimer.Stop();
    ActEstado();
    if (!FBoLocal)
        FTimer.Start();
}

void TEstTimer::ActEstado()
{
    // A poll lets events run, and so may be asked for again before it is over.
    if (FBoConsultando)
        return;
    // The flag is restored on an exception too; otherwise one failed poll would block the later
    // ones.
    const QScopedValueRollback consultando(FBoConsultando, true);

    if (FBoLocal) {
        Mostrar(FKdsGnRgpro);
        return;
    }
    LeerRegistroRemoto();
    Mostrar(FCdsGnRgpro);
    // The flag stays set during both pauses, so ticks that arrive in these 1332 ms return at once.
    Pause(PausaTrasConsulta);
    Pause(PausaTrasConsulta);
}

void TEstTimer::LeerRegistroRemoto()
{
    // Closed first, so that Open runs the query again with the current parameters.
    FCdsGnRgpro.Close();
    FCdsGnRgpro.RemoteServer = FDComCnction;
    FCdsGnRgpro.ParamByName("PSM_COD_EMPR").Value = FCodEmpr;
    FCdsGnRgpro.ParamByName("PIN_RMT_IPRO").Value = FInSessionID;
    FCdsGnRgpro.Open();
}

void TEstTimer::Mostrar(DataSet& pRegistro)
{
    if (pRegistro.IsEmpty())
        return;
    if (!IsBlank(FStKeyPrg))
        pRegistro.Locate("RES_RGPR", Trim(FStKeyPrg), DataSet::CaseInsensitive);
    const int hechos = pRegistro["NRO_REGI"].AsInteger();
    // Until a first record is done, the labels and the gauge keep what they show.
    if (hechos <= 0)
        return;

    // The remote mode takes the present time from the server, so the start time must come from
    // that clock too for the difference to mean anything.
    const DateTime ahora = FBoLocal ? Now() : FDComCnction->AppServer().BuscarFechaServidor();
    Escribir(FControles.LblInformacion,
             pRegistro["COD_EMPL"].AsString() + " " + pRegistro["NOM_EMPL"].Trimmed());
    Escribir(FControles.LblTiempo, TDtmGnLibre::TimeEllapsed(FDtHorInic, ahora));
    if (const QString descripcion = pRegistro["DES_RGPR"].Trimmed(); !descripcion.isEmpty())
        Escribir(FControles.LblDesProc, descripcion);
    if (const int total = pRegistro["NUM_RGPR"].AsInteger(); total > 0)
        FCantRegis = total;
    AvanzarColor(hechos);
    MostrarAvance(hechos);
    ProcessMessages();
}

// Moves one step per poll shown, not per record. Of 100 records, 50 still adds red and 51 begins
// to take green away; the limits keep both parts between 0 and 255.
void TEstTimer::AvanzarColor(int pHechos)
{
    if (FCantRegis <= 0)
        return;
    if (pHechos > FCantRegis / 2.0)
        FColorVerde = std::max(FColorVerde - FPasosDeColor, 0.0);
    else
        FColorRojo = std::min(FColorRojo + FPasosDeColor, ColorPleno);
}

void TEstTimer::MostrarAvance(int pHechos)
{
    Escribir(FControles.LblItemActual, Format("%d de %d", pHechos, FCantRegis));
    if (TGauge* barra = FControles.Barra) {
        // The range goes first, so that the progress is set against the current total.
        barra->setRange(0, FCantRegis);
        barra->SetProgress(pHechos);
        barra->SetForeColor(QColor(int(FColorRojo), int(FColorVerde), 0));
    }
}

bool TEstTimer::BarraLlena() const
{
    return FControles.Barra && FControles.Barra->value() == FControles.Barra->maximum();
}

void TEstTimer::RegistrarProceso(const QString& pStCodUsua, const QString& pStCodProg, int pInIdProc,
                                 qint16 pSmCodEmpr, double pDoCodEmpl, const QString& pStNomEmpl,
                                 int pSmNroRegi, const QString& pStResRgpr, const QString& pStDesRgpr,
                                 DateTime pDtFecRgpr, int pInNumRgpr)
{
    if (!FBoLocal)
        return;
    try {
        FKdsGnRgpro.CreateDataSet();
        FKdsGnRgpro.Append();
        FKdsGnRgpro.RMT_IPRO.Set(pInIdProc);
        FKdsGnRgpro.COD_EMPR.Set(pSmCodEmpr);
        FKdsGnRgpro.COD_EMPL.Set(pDoCodEmpl);
        FKdsGnRgpro.NOM_EMPL.Set(pStNomEmpl);
        FKdsGnRgpro.NRO_REGI.Set(pSmNroRegi);
        FKdsGnRgpro.COD_USUA.Set(pStCodUsua);
        FKdsGnRgpro.COD_PROG.Set(pStCodProg);
        FKdsGnRgpro.RES_RGPR.Set(pStResRgpr);
        FKdsGnRgpro.DES_RGPR.Set(pStDesRgpr);
        FKdsGnRgpro.FEC_RGPR.Set(pDtFecRgpr);
        // Mostrar reads this total back into FCantRegis, so a 0 is replaced here: with 40 expected
        // and 10 done, the label reads "10 de 40".
        FKdsGnRgpro.NUM_RGPR.Set(pInNumRgpr != 0 ? pInNumRgpr : FCantRegis);
        FKdsGnRgpro.Post();
    } catch (const Exception& falla) {
        throw Exception("Iniciar Registro del Proceso: " + falla.Message());
    }
    // Outside the try, so an error while showing the row doesn't get the prefix. The start time is
    // the one that the last ActualizarEstado stored, and no key is passed, as there is one row.
    ActualizarEstado(FDComCnction, pSmCodEmpr, pInIdProc, FDtHorInic);
}

TEstTimer* EstTimer()
{
    return gEstTimer.get();
}

void InicializarEstTimer(const TControlesProgreso& pControles, int pInCantReg, bool pBoLocal)
{
    if (!gEstTimer)
        gEstTimer = std::make_unique<TEstTimer>();
    gEstTimer->Inicializar(pControles, pInCantReg, pBoLocal);
}

void FinalizarEstTimer()
{
    if (gEstTimer)
        gEstTimer->FinalizarEstado();
}

// Pointers obtained from EstTimer are dangling after this; FinalizarEstTimer, in contrast, keeps
// the object for the next run.
void LiberarEstTimer()
{
    gEstTimer.reset();
}
