// The rules of the fixed-concept history and of the contract's variables.

#include "module/DNmTrasg/Reglas.h"

// Gives new rows of the fixed-concept history and of the variables their stamp and defaults, and
// names their codes. A post goes through ValidarCodigo, which also refuses one that the
// destination lacks. A variable is only looked up in the origin company, and an unknown one gets a
// null name.
void TDtmNmTrasg::EnlazarConceptos()
{
    TCdsNmHocof& h = CdsNmHocof;
    h.SetIndex({"CdsNmHocofKEY", "COD_EMPR;COD_EMPL;NRO_CONT;NUM_CONC;FEC_NOVE;RMT_HOCO", true});
    h.OnNewRecord = [this] { CdsNmHocofNewRecord(); };
    h.COD_CARG.OnValidate = [this, &h] {
        ValidarCodigo({h.COD_CARG, h.NOM_CARG, QryBiCargo, "nom_carg"},
                      {h.COD_EMPR.Value(), h.COD_CARG.Value()});
    };

    CdsNmDecon.OnNewRecord = [this] { SellarDetalle(CdsNmDecon, EmpresaOrigen()); };
    CdsNmDecon.COD_VARI.OnChange = [this] { NombrarVariable(); };
}

void TDtmNmTrasg::CdsNmHocofNewRecord()
{
    SellarDetalle(CdsNmHocof, EmpresaOrigen());
    // The stamp must come first, since the rule of COD_CARG builds its key from COD_EMPR.
    CdsNmHocof.COD_CARG.Set(CdsNmContr.COD_CARG.Value());
    CdsNmHocof.SUE_BASI.Set(CdsNmContr.SUE_BASI.Value());
    CdsNmHocof.OBS_ERVA.Set(".");
    CdsNmHocof.TIP_NOVE.Set("F");
    CdsNmHocof.EST_NOVE.Set("A");
}

void TDtmNmTrasg::NombrarVariable()
{
    const bool existe =
        Consultar(QryNmVaria, {EmpresaOrigen()}).Locate("COD_VARI", CdsNmDecon.COD_VARI.Value());
    CdsNmDecon.NOM_VARI.Set(existe ? Variant(QryNmVaria["NOM_VARI"].Trimmed()) : Null);
}
