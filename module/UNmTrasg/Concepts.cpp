// The company's fixed concepts: the three on the contract, and the others of the history.

#include "module/UNmTrasg/Controles.h"

// Needs the pages already built, with their design captions still in place, because each
// TConceptoFijo copies them here.
void TFrmNmTrasg::CrearConceptosFijos()
{
    TCdsNmContr& contrato = FDatos.CdsNmContr;
    FConceptosFijos = std::vector<TConceptoFijo>{
        {1, ui->TbSFijo1, {ui->Label34, ui->Label35, ui->Label36}, contrato.CON_FIJ1},
        {2, ui->TbsFijo2, {ui->Label37, ui->Label38, ui->Label39}, contrato.CON_FIJ2},
        {3, ui->TbSFijo3, {ui->Label40, ui->Label41, ui->Label42}, contrato.CON_FIJ3},
    };
}

// QryNmParco must already be open for the current company, as PrepararEmpresa sees to.
void TFrmNmTrasg::ConfigurarConceptosFijos()
{
    SClientDataSet& conceptos = FDatos.QryNomConc;
    ConsultarEmpresa(conceptos);
    for (TConceptoFijo& concepto : FConceptosFijos) {
        // Number 2 reads "cod_con2", so Numero must match the suffix of the parameter column.
        const Variant codigo = FDatos.QryNmParco["cod_con" + QString::number(concepto.Numero)].Value();
        // Locate also moves to the row it finds, and the abbreviation is read from there; a code
        // not found brings the design captions back.
        if (conceptos.Locate("cod_conc", codigo))
            concepto.Nombrar(conceptos["abr_conc"].Trimmed());
        else
            concepto.Nombrar(std::nullopt);
    }
}

void TFrmNmTrasg::LlenarConceptosHocof()
{
    SClientDataSet& conceptos = FDatos.QryOtrConc;
    QList<Choice> opciones;
    // The stored code is NUM_CONF, while the user sees code and name joined by a dash. A company
    // without such concepts gets an empty list.
    for (ConsultarEmpresa(conceptos); !conceptos.Eof(); conceptos.Next())
        opciones.append({conceptos["NUM_CONF"].AsString(),
                         conceptos["COD_CONC"].Trimmed() + " - " + conceptos["NOM_CONC"].Trimmed()});
    ui->DBCCBNUM_CONC->SetChoices(opciones);
}
