/*
 * Cuts the population into ranges of records and starts one worker for each. LanzarHilos settles
 * the thread count, then asks TCampos for range after range; LanzarHilo packs the input of each
 * and hands it over with the login data. The workers stay in FlstThreads, where the rest of the
 * run waits for them and reads their results.
 */
#include "framework/DataSetUtils.h"
#include "framework/TCampos.h"
#include "framework/TxqThread.h"
#include "framework/uTxqProcesoClient.h"
#include "platform/data/SeenRows.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"

namespace {

constexpr std::chrono::milliseconds PausaEntreHilos{500};

QString Indicador(bool pValor)
{
    return pValor ? "1" : "0";
}

} // namespace

void TxqProcesoClient::AjustarHilos()
{
    const int registros = FQuery.RecordCount();
    // Packages that would be too small lead to a new count. With 25 records, 4 threads and a
    // minimum of 10, 25 / 4 = 6 is too few, so 25 / 10 + 1 = 3 threads are set. The minimum must
    // not be zero here.
    if (EsMultiHilo() && registros / FNumeroHilos <= MinRegistrosHilo)
        setNumHilos(registros / MinRegistrosHilo + 1);
}

void TxqProcesoClient::LanzarHilos()
{
    // Done again after Preparar, because OnBeforeProceso has run since and may have changed the
    // population or the count.
    AjustarHilos();
    TCampos paquete(FQuery, FLlaveHilos, FNumeroHilos);
    xqLog().Add(Format("Hilos de Ejecución: %d", FNumeroHilos));
    xqLog().Add(Format("Registros por Hilo: %d", paquete.RegistrosPorHilo));
    if (FQuery.IsEmpty())
        xqLog().Add("Warning: FQuery a procesar vacio");

    // The body runs before the test, so an empty population still starts one worker.
    do {
        paquete.GetNextMaxMin();
        LanzarHilo(paquete);
        Pause(PausaEntreHilos);
        ProcessMessages();
    } while (paquete.Maximo < FQuery.RecordCount());

    // Records that agree in the key fields stay together, so the ranges can run out before the
    // planned threads do. The count then follows the workers really started.
    if (paquete.ThreadId < FNumeroHilos) {
        setNumHilos(paquete.ThreadId);
        xqLog().Add(Format("Numero de hilos modificado: %d", FNumeroHilos));
    }
}

void TxqProcesoClient::LanzarHilo(const TCampos& pPaquete)
{
    Variant entrada = ArmarPaquete(pPaquete);
    if (EnviaXMLData)
        xqLog().Add(Format("XML Data incluido. desde (%d) hasta (%d)", pPaquete.Minimo, pPaquete.Maximo));
    // Both ends belong to the range: [11,20] holds 10 records.
    const QString cantidad = Format(" Cantidad=%d", pPaquete.Maximo - pPaquete.Minimo + 1);
    xqLog().Add(Format("Enviando hilo #%d [%d,%d]", pPaquete.ThreadId, pPaquete.Minimo, pPaquete.Maximo) +
                (FLlaveHilos.isEmpty() ? "" : cantidad));

    // The list owns the worker until Limpiar empties it. The input is moved, so entrada must not
    // be used afterwards.
    FlstThreads.push_back(std::make_unique<TxqThread>(pPaquete.ThreadId, xqDCOM.Conexion(), SesionDeHilo(),
                                                      std::move(entrada)));
}

Variant TxqProcesoClient::ArmarPaquete(const TCampos& pPaquete) const
{
    const std::pair<const char*, QString> marcas[] = {
        {"<%__THREADID%>", QString::number(pPaquete.ThreadId)},
        {"<%__SESSIONID%>", QString::number(InSessionID)},
        {"<%__IDXMINIMO%>", QString::number(pPaquete.Minimo)},
        {"<%__IDXMAXIMO%>", QString::number(pPaquete.Maximo)},
        {"<%__DEBUGMODE%>", Indicador(DebugMode())},
        {"<%__SQL%>", StConsulta},
        {"<%__TRX%>", Indicador(ManejaTrx)},
        {"<%__PROGRESSBUFFER%>", QString::number(ProgressBuffer)},
        {"<%__LOGCACHE%>", Indicador(ManejaLogCache)},
        {"<%__XMLDADA%>", EnviaXMLData ? RangoRegistrosAXML(FQuery, pPaquete.Minimo, pPaquete.Maximo) : ""},
        // The server reads the population again, and must take no range of it once its rows have changed.
        {"<%__IDXTOTAL%>", QString::number(FQuery.RecordCount())},
        {"<%__IDXHUELLA%>",
         SeenRows(FQuery.ToTable(), pPaquete.Minimo, pPaquete.Maximo, FOrdenConsulta).ToText()},
    };
    // Each package starts from a copy of DataIn; adding to DataIn itself would pile up the markers
    // of earlier packages.
    Variant entrada = DataIn;
    for (const auto& [marca, valor] : marcas)
        TxqDCOM::IncluirParametro(marca, valor, entrada);
    return entrada;
}

TSesionHilo TxqProcesoClient::SesionDeHilo() const
{
    // The login values go by position, so their order is part of the contract with whoever reads
    // them.
    return {.Protocolo = ParamCNX.StProtocolo,
            .ParSrv = ParamCNX.StParSrv,
            .Login = {ParamCNX.StAliasCnx, StCodiUsua, ParamCNX.StPassUsua, ParamCNX.StTipoUsuario,
                      GetInCodiEmpr(), StNombProg, ParamCNX.StDirIP, ParamCNX.StProtocolo, "N"},
            .Funcion = GenericProcesar,
            .DebugMode = DebugMode()};
}
