// Emptying and posting the datasets, and the user's files that keep them from one session to the next.

#include "framework/DataSetUtils.h"
#include "module/DNmTrasg/Reglas.h"
#include "platform/runtime/Files.h"

namespace {

// Empties, loads and posts the templates as one set, with the parameters in front when asked.
// InicCdsProc and FinaCdsProc take the same list from DatosDelProceso and the same names from
// NombreArchivoCds, so what one saves the other finds again. An empty name stands for working
// without a file.
QString RutaLocalAppData(const QString& subruta)
{
    const QString base = qEnvironmentVariable("LOCALAPPDATA");
    const QString ruta =
        IncludeTrailingPathDelimiter(base.isEmpty() ? subruta : IncludeTrailingPathDelimiter(base) + subruta);
    ForceDirectories(ruta);
    return ruta;
}

/// Empty for an operation that works without files.
QString NombreArchivoCds(const DataSet& datos, bool conArchivo)
{
    if (!conArchivo)
        return {};
    return RutaLocalAppData(R"(Lumaris\Vorela\Vesk\NM\Wrk\VNmTrasg)") + datos.Name() + ".xml";
}

} // namespace

QList<ClientDataSet*> TDtmNmTrasg::DatosDelProceso(bool conParametros)
{
    QList<ClientDataSet*> datos = Plantillas();
    if (conParametros)
        datos.prepend(&cdsParams);
    return datos;
}

void TDtmNmTrasg::InicCdsProc(bool Params, bool LoadXML)
{
    // The error described templates that are about to be replaced.
    FErrorPlantillas.reset();
    try {
        for (ClientDataSet* datos : DatosDelProceso(Params))
            CargarDesdeArchivoOXML(*datos, NombreArchivoCds(*datos, LoadXML));
    } catch (const Exception&) {
        // Datasets before the failing one are already filled, so all are emptied. Passing false
        // keeps this from recurring again, and the first error is then raised on.
        if (LoadXML)
            InicCdsProc(Params, false);
        throw;
    }
}

void TDtmNmTrasg::FinaCdsProc(bool Params, bool SaveXML)
{
    // Restored on leaving, also when a post raises.
    const QScopedValueRollback guardando(FCdsProcSaveXML, SaveXML);
    QList<TArchivoXML> archivos;
    for (ClientDataSet* datos : DatosDelProceso(Params))
        archivos.append({datos, NombreArchivoCds(*datos, SaveXML)});
    GuardarComoXML(archivos);
}
