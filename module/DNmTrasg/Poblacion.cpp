// What opening the population does, and whether a run may start on what it left.

#include "module/DNmTrasg/Reglas.h"
#include "platform/ui/Prompts.h"

// Runs on each opening of the population. An empty one ends early with no stored error. A failure
// in TomarPoblacion is both stored and rethrown: the user sees it now, and ValidarCarga raises it
// again if a run is tried later on the population that stayed open.
void TDtmNmTrasg::QryNmSuspgAfterOpen()
{
    // Being a scope guard, this also runs on the early return and on a throw, so the form's count
    // follows the population on each way out.
    const auto mostrar =
        qScopeGuard([&forma = Forma(), this] { forma.MostrarPoblacion(QryNmSuspg.RecordCount()); });
    // Cleared before the empty check, or the error of an earlier population would still block a
    // later one.
    FErrorPoblacion.reset();
    if (QryNmSuspg.IsEmpty())
        return;

    bool cargadas = false;
    try {
        cargadas = TomarPoblacion();
    } catch (const Exception& error) {
        FErrorPoblacion = error;
        throw;
    }
    // What the rule book finds is the user's to correct, and needs no new opening.
    if (cargadas)
        ValidCdsProc(nullptr, false);
}

// Gives true only when the templates were loaded anew; group mode and a user who keeps the present
// parameters both give false, and the caller then skips ValidCdsProc.
bool TDtmNmTrasg::TomarPoblacion()
{
    // Marks the load for the field rules, some of which act only while it is set and others only
    // while it is not. The former value returns on exit, also after a throw, so ValidCdsProc runs
    // outside the load.
    const QScopedValueRollback cargando(FLlenarCDS, true);
    TomarDestinoYFecha();
    if (!PorContrato())
        return false;

    // Asked once and kept, because the answer governs two steps on either side of the destination
    // check.
    const bool cargar = ConfirmarReemplazoParametros();
    if (cargar)
        InicCdsProc(false, false);
    ExigirUnSoloDestino();
    if (cargar)
        CargarPlantillas();
    return cargar;
}

void TDtmNmTrasg::TomarDestinoYFecha()
{
    cdsParams.Post();
    cdsParams.Edit();
    cdsParams.COD_EMDE.Set(QryNmSuspg.COD_EMDE.Value());
    const DateTime fecha = QryNmSuspg.FEC_PROC.AsDateTime();
    // A population without a process date stops here, before any template is touched.
    if (!fecha.IsSet())
        throw Exception("No tiene definida fecha de proceso");
    cdsParams.FEC_PROC.Set(fecha.DatePart());
}

bool TDtmNmTrasg::ConfirmarReemplazoParametros()
{
    // A population of another company replaces the templates without a question; the prompt
    // appears only when both companies are equal.
    return CdsNmContr.COD_EMPR.Value() != QryNmSuspg.COD_EMPR.Value() ||
           Confirm(
               {.Text =
                    "Ya existe una parametrización para este proceso. \r\n¿Desea borrar los parámetros ya establecidos?",
                .Caption = Forma().Titulo(),
                .Icon = Prompt::Question,
                .Buttons = Prompt::YesOrDefaultNo});
}

// True for exactly one destination, despite the name. Rows with destinations 5, 5 and 7 count 2
// and give false; rows with only Null count 0 and give false too.
bool TDtmNmTrasg::ContarEmpresasDestino()
{
    // Reusing the query's text from "FROM " on keeps its conditions. The search is case-sensitive,
    // and the table with COD_EMDE must have the alias S.
    const QString& poblacion = QryNmSuspg.SQL();
    const QString desde = poblacion.mid(poblacion.indexOf("FROM "));
    return ConsultarValor(" SELECT COUNT(DISTINCT S.COD_EMDE) " + desde).AsInteger() == 1;
}

void TDtmNmTrasg::ExigirUnSoloDestino()
{
    if (!ContarEmpresasDestino())
        throw Exception("La selección posee multiples empresas de destino.\r\n¡Verifique para continuar!");
}

void TDtmNmTrasg::ValidarCarga()
{
    if (FErrorPoblacion)
        throw Exception(*FErrorPoblacion);
    if (!PorContrato())
        return;
    if (FErrorPlantillas)
        throw Exception(*FErrorPlantillas);

    // The population may have been opened in group mode, and the templates kept or read from files.
    ExigirUnSoloDestino();
    if (!PlantillasSonDeLaPoblacion())
        throw Exception(
            "No se han cargado los datos de ningún contrato de la población seleccionada.\r\nSeleccione de nuevo la población para cargarlos.");
}

// One matching row is enough, since the templates hold a single contract of the population. The
// employee template must first belong to the same employee as the contract template.
bool TDtmNmTrasg::PlantillasSonDeLaPoblacion() const
{
    if (CdsBiEmple.COD_EMPL.Value() != CdsNmContr.COD_EMPL.Value())
        return false;
    for (int fila = 0; fila < QryNmSuspg.RecordCount(); ++fila)
        if (EsElContratoDeLaPlantilla(QryNmSuspg, fila))
            return true;
    return false;
}

bool TDtmNmTrasg::EsElContratoDeLaPlantilla(const DataSet& contratos, int fila) const
{
    // Columns are matched by the template field's own name, so the data set passed in must have
    // all three key columns.
    const auto coincide = [&](const Field* clave) {
        return contratos[clave->Name].ValueAt(fila) == clave->Value();
    };
    return std::ranges::all_of(std::array{&CdsNmContr.COD_EMPR, &CdsNmContr.COD_EMPL, &CdsNmContr.NRO_CONT},
                               coincide);
}
