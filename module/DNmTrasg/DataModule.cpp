// Creation, the company group, and what the rules of every template have in common.

#include "module/DNmTrasg/Reglas.h"
#include "platform/ui/Application.h"

// Guarded pointer to the module: it reads as null once the module has been destroyed, so it does
// not dangle.
QPointer<TDtmNmTrasg> DtmNmTrasg;

TDtmNmTrasg::TDtmNmTrasg(QObject* owner) : TConsultasNmTrasg(owner)
{
    setObjectName("DtmNmTrasg");
    QryNmSuspg.AfterOpen = [this] { QryNmSuspgAfterOpen(); };
    EnlazarParametros();
    EnlazarEmpleado();
    EnlazarContrato();
    EnlazarSueldo();
    EnlazarPlazos();
    EnlazarTiposContrato();
    EnlazarOrganigrama();
    EnlazarArbolContable();
    EnlazarCuentas();
    EnlazarDistribucion();
    EnlazarConceptos();
    // Comes after every Enlazar call, so the rules are already bound when the templates are first
    // prepared.
    InicCdsProc(true, false);
}

void TDtmNmTrasg::AsignarRemoto(SDCOMConnection* DCOMConn)
{
    // Reaches just the datasets that have this module as an ancestor. One built without an owner,
    // as in ValidarValorEnDestino, has to be given its server by hand.
    for (SClientDataSet* consulta : findChildren<SClientDataSet*>())
        consulta->RemoteServer = DCOMConn;
}

IFrmNmTrasg& TDtmNmTrasg::Forma() const
{
    // Raises instead of handing out a null form, so callers need no test. Code that may run
    // without a form looks at FForma itself, as ExigirPoblacion does.
    if (!FForma)
        throw Exception("La forma del proceso no está abierta.");
    return *FForma;
}

int TDtmNmTrasg::EmpresaOrigen()
{
    // The origin company's code travels in the application's Tag, so whatever changes that Tag
    // changes the origin for every rule here.
    return Application().Tag;
}

QList<ClientDataSet*> TDtmNmTrasg::Plantillas()
{
    return {&CdsBiEmple, &CdsNmContr, &CdsNmDecon, &CdsNmHocof, &CdsNmCuent, &CdsNmDisev};
}

bool TDtmNmTrasg::DatosEnCds()
{
    // One row in one template is enough for true.
    return !std::ranges::all_of(Plantillas(), &DataSet::IsEmpty);
}

bool TDtmNmTrasg::GrupoEmpresasarial()
{
    return EmpiezaPor(Consultar(QryGnEmpre, {EmpresaOrigen()})["GRU_EMPR"], "S");
}

void TDtmNmTrasg::CambSQLGruEmpr()
{
    QryIdPlant.SetSQL(SqlPlanta);
    QryIdPlant.DeclareParam("PINRMT_PLAN", DataType::Integer);
    QryBiEmple.SetSQL(SqlEmpleado);
    QryBiEmple.DeclareParam("COD_EMPL", DataType::Float);

    // The company condition goes to one query or the other: to the employee's inside a group, to
    // the plant's outside it. BuscarEmpleado and ExigirPlanta build their keys by the same test,
    // so the three must change together, and a key must list its values in the order in which the
    // parameters are declared here.
    if (GrupoEmpresasarial()) {
        QryBiEmple.AddSQL(" AND COD_EMPR = :COD_EMPR");
        QryBiEmple.DeclareParam("COD_EMPR", DataType::SmallInt);
    } else {
        QryIdPlant.AddSQL(" AND A.COD_EMPR =:PSMCOD_EMPR");
        QryIdPlant.DeclareParam("PSMCOD_EMPR", DataType::SmallInt);
    }
}

// True when the employee exists in the origin company. It also leaves QryBiEmple on that company's
// row, so callers can read the employee from there.
bool TDtmNmTrasg::BuscarEmpleado(double identificacion, bool releer)
{
    VariantArray clave{identificacion};
    if (GrupoEmpresasarial())
        clave << EmpresaOrigen();
    // Outside a group the query lists every company that has this employee.
    return Consultar(QryBiEmple, clave, releer).Locate("COD_EMPR", EmpresaOrigen());
}

Variant TDtmNmTrasg::ConsultarValor(const QString& sql, const QList<Param>& parametros)
{
    SClientDataSet& temporal = Forma().ConsultaTemporal();
    // The temporary query is the form's and is shared. The guard blanks its SQL on the way out,
    // also when opening raises, and runs only after the result has been read.
    const auto devolver = qScopeGuard([&] { temporal.SetSQL({}); });
    temporal.SetSQL(sql);
    temporal.SetFilter({});
    for (const Param& parametro : parametros)
        temporal.ParamByName(parametro.Name) = parametro;
    temporal.Open();
    return temporal.Fields().first()->Value();
}

Variant TDtmNmTrasg::LlamarFuncion(const QString& nombre, const VariantArray& entrada)
{
    Variant salida;
    QString error;
    // A result other than zero means failure, and the text filled in by the remote side becomes
    // the exception.
    if (Forma().EjecutarFuncionRemota(nombre, entrada, salida, error) != 0)
        throw Exception(error);
    return salida;
}

void TDtmNmTrasg::Sellar(DataSet& plantilla, int empresa)
{
    plantilla["COD_EMPR"].Set(empresa);
    plantilla["ACT_USUA"].Set(Forma().CodUsua());
    // The time is the server's, so rows stamped from different workstations stay comparable.
    plantilla["ACT_HORA"].Set(Forma().BuscarFechaServidor());
    plantilla["ACT_ESTA"].Set("A");
}

void TDtmNmTrasg::SellarDetalle(DataSet& plantilla, int empresa)
{
    Sellar(plantilla, empresa);
    // Employee and contract number come from the current row of the contract template, which must
    // therefore be filled in before a detail row is created.
    plantilla["COD_EMPL"].Set(CdsNmContr.COD_EMPL.Value());
    plantilla["NRO_CONT"].Set(CdsNmContr.NRO_CONT.Value());
}

void TDtmNmTrasg::RevisarAlGuardar(DataSet& datos)
{
    datos.BeforePost = [this, &datos] {
        // Rows posted by the loader are not checked one by one. Otherwise only the section of this
        // dataset runs; the second argument has no effect when a dataset is given.
        if (!FLlenarCDS)
            ValidCdsProc(&datos, true);
    };
}
