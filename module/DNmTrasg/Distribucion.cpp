// The rules of the cost-distribution template, and its total.

#include "module/DNmTrasg/Reglas.h"

void TDtmNmTrasg::EnlazarDistribucion()
{
    TCdsNmDisev& d = CdsNmDisev;
    d.OnNewRecord = [this, &d] {
        d.DIS_FIJA.Set("N");
        // Detail rows are stamped with the destination company, whereas the employee's row carries
        // the origin's.
        SellarDetalle(d, EmpresaDestino());
    };
    d.COD_CCOS.OnValidate = [this, &d] {
        ValidarCodigo({d.COD_CCOS, d.NOM_CCOS, QryGnCcost, "nom_ccos", TCatalogo::RecortadoSiNoEsNulo},
                      {d.COD_EMPR.Value(), d.COD_CCOS.Value()});
    };
}

// Walks the template with its own cursor, which ends up on the last row.
void TDtmNmTrasg::ValNmDisev()
{
    // The total matters only when the distribution is in use and the run is by contract.
    if (!gBoDistri || !PorContrato())
        return;
    double total = 0;
    for (CdsNmDisev.First(); !CdsNmDisev.Eof(); CdsNmDisev.Next())
        total += CdsNmDisev.DIS_PORC.AsFloat();

    // In binary, 16.1 + 48.2 + 35.7 comes out a hair above 100.
    constexpr double tolerancia = 1e-9;
    if (total > 100 + tolerancia) {
        // Shown before raising, so that the user has the rows in sight when the message appears.
        Forma().MostrarDistribucion();
        throw Exception("La distribución contable no se encuentra al 100%. Valide por favor.");
    }
}
