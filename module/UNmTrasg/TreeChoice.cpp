#include "general/DGnArbol.h"
#include "module/UNmTrasg/Controles.h"
#include "platform/runtime/Events.h"

void TFrmNmTrasg::ConfigurarArbol()
{
    ui->DBCmbCodArbo->ListFrom(DtmGnArbol->QryGnArbol, "COD_ARBO", "NOM_ARBO");
    ui->VNivel1->Servidor = &DCOMCnction;

    Connect(ui->VNivel1, &TVNivel::clicked, this, [this] { VNivel1Click(); });
    Connect(&DtsNmContr, &SDataSource::DataChanged, this,
            [this](Field* campo) { DtsNmContrDataChange(campo); });
    Connect(&DtsNmContr, &SDataSource::StateChanged, this, [this] { DtsNmContrStateChange(); });
}

void TFrmNmTrasg::DtsNmContrDataChange(const Field* campo)
{
    const Field& arbol = FDatos.CdsNmContr.COD_ARBO;
    if (campo != &arbol)
        return;
    DtmGnArbol->CargarArbol(
        TDtmGnArbol::CargaRaices, DCOMCnction, *ui->VirtualStringTree1, qint16(FDatos.EmpresaDestino()),
        qint16(arbol.AsInteger()), [this] { VirtualStringTree1DblClick(); }, "BI");
}

void TFrmNmTrasg::DtsNmContrStateChange()
{
    if (FDatos.CdsNmContr.State() == DataSet::States::Insert)
        DtmGnArbol->LimpiarArbol(*ui->VirtualStringTree1);
}

void TFrmNmTrasg::VirtualStringTree1DblClick()
{
    const TregNodoArbol* nodo = TDtmGnArbol::NodoEnfocado(*ui->VirtualStringTree1);
    if (!nodo || FDatos.EmpresaDestino() == 0)
        return;
    FDatos.CdsNmContr.Edit();
    try {
        FDatos.CdsNmContr.RMT_NIVE.Set(nodo->RMT_ANIV);
    } catch (const Exception&) {
        // The same double click opens a branch, so a node that can't be taken is no error.
    }
}

void TFrmNmTrasg::VNivel1Click()
{
    if (FDatos.EmpresaDestino() == 0)
        return;
    TCdsNmContr& contrato = FDatos.CdsNmContr;
    contrato.Edit();
    const int arbol = contrato.COD_ARBO.AsInteger();
    if (arbol == 0)
        throw Exception(ValorRequerido(contrato.COD_ARBO));
    TQryGnArbol& arboles = DtmGnArbol->QryGnArbol;
    if (arboles.IsEmpty() || !arboles.Locate("COD_ARBO", arbol))
        throw Exception("No se ha obtenido la información del árbol para la empresa de destino.");

    TVNivel& selector = *ui->VNivel1;
    selector.NivelCaptura = arboles.CAP_FIJA.Trimmed() == "N" ? arboles.CAN_NIVE.AsInteger() : 1;
    // Not the template's own company: a node id of the origin may name another node in the destination.
    selector.EjecutarFrmNiveles(FDatos.EmpresaDestino(), arbol, "BI");
    // The field's rule also places the tree control on the node.
    if (selector.Aceptado)
        contrato.RMT_NIVE.Set(selector.RmtNivel);
}
