// The contract template's defaults and its coded values.

#include "module/DNmTrasg/Reglas.h"
#include "platform/ui/Prompts.h"

// Gives a new contract its defaults and names its coded values. CatalogosDelContrato pairs each
// code with its name field and its query, and EnlazarContrato turns each pair into a rule that
// runs ValidarCodigo. COD_FREP holds an employee instead, so its rule goes through QryBiEmple and
// fills three fields. A change of COD_CARG also shows the clauses that belong to it.
std::vector<TDtmNmTrasg::TCatalogo> TDtmNmTrasg::CatalogosDelContrato()
{
    const TCdsNmContr& c = CdsNmContr;
    return {
        {c.COD_MDEJ, c.MOT_DEJA, QryNmMDeja, "nom_mdej"},
        {c.COD_CARG, c.NOM_CARG, QryBiCargo, "nom_carg"},
        {c.COD_CCOS, c.NOM_CCOS, QryGnCcost, "nom_ccos", TCatalogo::RecortadoSiNoEsNulo},
        {c.COD_CENP, c.NOM_CENP, QryNmCentp, "nom_cenp", TCatalogo::Recortado},
        {c.COD_AREA, c.NOM_AREA, QrySoAreas, "NOM_AREA", TCatalogo::Recortado},
        {c.COD_GPRO, c.NOM_GPRO, QryNmGprot, "nom_gpro"},
        {c.COD_TNOM, c.NOM_TNOM, QryNmTnomi, "nom_tnom", TCatalogo::Recortado},
    };
}

void TDtmNmTrasg::EnlazarContrato()
{
    CdsNmContr.OnNewRecord = [this] { CdsNmContrNewRecord(); };
    RevisarAlGuardar(CdsNmContr);

    // Each rule keeps its own copy of the entry, because the vector is gone after the loop; the
    // fields and queries it refers to live as long as this module.
    for (const TCatalogo& catalogo : CatalogosDelContrato())
        catalogo.Codigo.OnValidate = [this, catalogo] {
            // The risk area alone takes its name from the destination company.
            const bool enDestino = &catalogo.Codigo == &CdsNmContr.COD_AREA;
            // With origin 1 and destination 2, a COD_CARG of 5 is looked up as {1, 5}, and a
            // COD_AREA of 5 as {2, 5}.
            const int empresa = enDestino ? EmpresaDestino() : CdsNmContr.COD_EMPR.AsInteger();
            ValidarCodigo(catalogo, {empresa, catalogo.Codigo.Value()});
        };
    CdsNmContr.COD_FREP.OnValidate = [this] { CdsNmContrCOD_FREPValidate(); };
    CdsNmContr.COD_CARG.OnChange = [this] { CdsNmContrCOD_CARGChange(); };
}

void TDtmNmTrasg::CdsNmContrNewRecord()
{
    Sellar(CdsNmContr, EmpresaOrigen());
    // The employee's template must hold its record by now, which is why it is loaded before the
    // contract.
    CdsNmContr.COD_EMPL.Set(CdsBiEmple.COD_EMPL.Value());
    CdsNmContr.NRO_CONT.Set(QryNmSuspg.NRO_CONT.Value());
    for (Field* indicador : {&CdsNmContr.CES_CONG, &CdsNmContr.BEN_FLEX, &CdsNmContr.SEN_JUDI})
        indicador->Set("N");
    // Loading skips a blank EJE_CONT of the origin, so this default then stays.
    CdsNmContr.EJE_CONT.Set("P");
}

void TDtmNmTrasg::CdsNmContrCOD_FREPValidate()
{
    const std::pair<Field&, const char*> datos[] = {{CdsNmContr.APE_FREP, "APE_EMPL"},
                                                    {CdsNmContr.NOM_FREP, "NOM_EMPL"},
                                                    {CdsNmContr.CDI_FREP, "COD_INTE"}};
    // Cleared before the search, so an employee who is unknown or refused leaves no earlier name
    // behind.
    for (const auto& [campo, columna] : datos)
        campo.Clear();

    BuscarEmpleado(CdsNmContr.COD_FREP.AsFloat());
    // The search's own result is not enough: it is false when the current company has no row,
    // though the query may hold another company's.
    if (QryBiEmple.IsEmpty())
        return;
    ValidarJefeEnDestino(true);
    for (const auto& [campo, columna] : datos)
        campo.Set(QryBiEmple[columna].Value());
}

QString TDtmNmTrasg::ValidarJefeEnDestino(bool lanzar)
{
    // In a company group the query runs again with the values it was last opened with; otherwise
    // the destination company is put among them.
    return ValidarValorEnDestino(CdsNmContr.COD_FREP, QryBiEmple,
                                 {.Lanzar = lanzar, .ConservarEmpresa = GrupoEmpresasarial()});
}

void TDtmNmTrasg::CdsNmContrCOD_CARGChange()
{
    // Loading sets this code too, and would stop at a message box.
    if (FLlenarCDS)
        return;
    Consultar(QryNmDclca, {CdsNmContr.COD_EMPR.Value(), CdsNmContr.COD_CARG.Value()});
    QStringList clausulas;
    for (; !QryNmDclca.Eof(); QryNmDclca.Next())
        clausulas << QryNmDclca["DES_CRIP"].Trimmed();
    if (const QString texto = JoinLines(clausulas); !IsBlank(texto))
        ShowMessage(texto, "Cláusulas adicionales de contrato asociadas al cargo.", Prompt::Information);
}
