// The rule book: its frame, and every section but the contract's. It changes no value and moves no cursor
// of a template.

#include "module/DNmTrasg/Reglas.h"

#include <QRegularExpression>

// Without a dataset the whole book runs; with one, only its own section does, and for templates of
// many rows only the current row. Findings are gathered and raised together at the end, though
// some contract rules raise at once.
void TDtmNmTrasg::ValidCdsProc(const DataSet* Dataset, bool Params)
{
    TMensajes mensajes;
    const auto revisarFilas = [&](const DataSet& plantilla, void (TDtmNmTrasg::*revisar)(TMensajes&, int)) {
        // Rows count from 0 and RecNo from 1: with RecNo 3 the row checked is 2. The rules read by
        // row number, so the cursor stays put.
        for (int fila = 0; fila < plantilla.RowCount(); ++fila)
            if (!Dataset || (Dataset == &plantilla && fila == plantilla.RecNo() - 1))
                (this->*revisar)(mensajes, fila);
    };

    // The flag decides only when the whole book runs; a given dataset decides for itself.
    if (Dataset ? Dataset == &cdsParams : Params)
        RevisarParametros(mensajes);
    if (!Dataset || Dataset == &CdsBiEmple)
        RevisarEmpleado(mensajes);
    if (!Dataset || Dataset == &CdsNmContr)
        RevisarContrato(mensajes);
    if (gBoDistri)
        revisarFilas(CdsNmDisev, &TDtmNmTrasg::RevisarDistribucion);
    revisarFilas(CdsNmCuent, &TDtmNmTrasg::RevisarCuenta);

    // With this flag set the findings are gathered and then dropped, so incomplete data gets
    // through. Rules that raise on their own still stop the pass.
    if (!FCdsProcSaveXML)
        mensajes.Lanzar();
}

void TDtmNmTrasg::RevisarParametros(TMensajes& mensajes) const
{
    if (cdsParams.IND_ICEO.AsBoolean() && EnBlanco(cdsParams.COD_MDEJ))
        mensajes.Requerido(cdsParams.COD_MDEJ);
    if (cdsParams.IND_CCED.AsBoolean() && EnBlanco(cdsParams.COD_ESCA))
        mensajes.Requerido(cdsParams.COD_ESCA);
    // Only a run by contract needs a population. The destination is looked at once there is one,
    // so a missing population gives a single message.
    if (!PorContrato())
        return;
    if (QryNmSuspg.IsEmpty())
        mensajes.Agregar("Debe seleccionar una población para realizar la carga de parámetros.");
    else if (EmpresaDestino() == 0)
        mensajes.Agregar("La empresa de destino de la población seleccionada no es válida.");
}

void TDtmNmTrasg::RevisarEmpleado(TMensajes& mensajes) const
{
    const TCdsBiEmple& empleado = CdsBiEmple;
    // Department and municipality are required only once a country is chosen, and each is reported
    // separately. The locality is not asked for.
    const auto revisarLugar = [&](const Field& pais, const Field& departamento, const Field& municipio) {
        for (const Field* parte : {&departamento, &municipio})
            if (pais.AsInteger() > 0 && parte->AsInteger() == 0)
                mensajes.Requerido(*parte);
    };

    revisarLugar(empleado.PAI_EXPE, empleado.DTO_EXPE, empleado.MPI_EXPE);
    mensajes.RequeridoEntre(empleado.NAC_IONA, Choices::Nacionalidades());
    // A second line behind the field's own rule, which clears the country for nationals but does
    // not demand one from foreigners.
    if (EsExtranjero() && empleado.PAI_EXTR.AsInteger() == 0)
        mensajes.Requerido(empleado.PAI_EXTR);
    if (EnBlanco(empleado.SEX_EMPL))
        mensajes.Requerido(empleado.SEX_EMPL);
    // Both addresses are optional; only one that is filled in has to be well formed.
    for (const Field* correo : {&empleado.BOX_MAIL, &empleado.EEE_MAIL})
        if (!EnBlanco(*correo) && !EsCorreoValido(correo->AsString()))
            mensajes.Requerido(*correo);
    if (empleado.FEC_NACI.AsDateTime() == DateTime())
        mensajes.Requerido(empleado.FEC_NACI);
    if (!EnBlanco(empleado.CLA_LMIL) && EnBlanco(empleado.NUM_LMIL))
        mensajes.Requerido(empleado.NUM_LMIL);
    revisarLugar(empleado.PAI_NACI, empleado.DTO_NACI, empleado.MPI_NACI);
    revisarLugar(empleado.PAI_RESI, empleado.DTO_RESI, empleado.MPI_RESI);
    mensajes.RequeridoEntre(empleado.EST_CIVI, Choices::EstadosCiviles());
}

bool TDtmNmTrasg::EsCorreoValido(const QString& correo)
{
    // Blanks around the address are tolerated, not within it. After the last dot only letters may
    // follow, and a single one is enough.
    return Trim(correo).contains(QRegularExpression(R"(^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{1,}$)"));
}

void TDtmNmTrasg::RevisarDistribucion(TMensajes& mensajes, int fila)
{
    // Read by row number and handed over beside the field, whose own value is that of the cursor's
    // row and may belong to another line.
    const Variant centro = CdsNmDisev.COD_CCOS.ValueAt(fila);
    mensajes.Agregar(RevisarCodigo({CdsNmDisev.COD_CCOS, centro}, QryGnCcost, {centro}));
}

// An entity is identified together with its type, and a branch by both of them, so the keys grow
// in that order.
void TDtmNmTrasg::RevisarCuenta(TMensajes& mensajes, int fila)
{
    const Variant tipo = CdsNmCuent.tip_enti.ValueAt(fila);
    const Variant entidad = CdsNmCuent.cod_enti.ValueAt(fila);
    const Variant sucursal = CdsNmCuent.cod_sucu.ValueAt(fila);
    mensajes.Agregar(RevisarCodigo({CdsNmCuent.cod_enti, entidad}, QryNmEntid, {entidad, tipo}));
    mensajes.Agregar(RevisarCodigo({CdsNmCuent.cod_sucu, sucursal}, QryNmSucur, {entidad, tipo, sucursal}));
}

QString TDtmNmTrasg::RevisarCodigo(const TValorDeCampo& codigo, SClientDataSet& catalogo, VariantArray clave)
{
    // The company goes first, as these catalogues expect it. The code is looked up in the origin,
    // and ValidarValorEnDestino then repeats the query for the destination; the key is a copy, so
    // the caller's is not touched.
    clave.prepend(EmpresaOrigen());
    return ValidarValorEnDestino(codigo, Consultar(catalogo, clave));
}
