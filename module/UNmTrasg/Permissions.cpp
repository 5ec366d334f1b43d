// What the user may see and change of a contract.

#include "framework/Utils.h"
#include "general/UGnLibre.h"
#include "module/UNmTrasg/Controles.h"

namespace {

void PermitirPagina(QWidget& pagina, bool ver, bool modificar)
{
    PageControl::SetPageVisible(pagina, ver);
    pagina.setEnabled(modificar);
}

} // namespace

void TFrmNmTrasg::AplicarPermisosUsuario()
{
    SClientDataSet& permisos = FDatos.QryNmPectr;
    TDtmGnLibre::ReConsultar(permisos, {CodUsua()});
    const auto permitido = [&permisos](const QString& columna, bool sinPermisos = true) {
        return permisos.IsEmpty() ? sinPermisos : LeerCaracter(permisos[columna]) == u'S';
    };

    PermitirPagina(*ui->TbSSueldos, permitido("PER_VIES"), permitido("PER_MODS"));
    ProtegerSueldo(permitido("PER_VIES"), permitido("PER_MODS"));
    for (const TConceptoFijo& concepto : FConceptosFijos) {
        const QString numero = QString::number(concepto.Numero);
        PermitirPagina(*concepto.Pagina, permitido("PER_VIE" + numero, concepto.Existe()),
                       permitido("PER_MOD" + numero, concepto.Existe()));
    }
    PageControl::SetPageVisible(*ui->tbsContrClaNive, permitido("VIS_ARNO"));
    Habilitar({ui->DBEcod_carg, ui->LblCodCarg, ui->DBEdtNomCarg, ui->VPFldcod_carg}, permitido("CAM_CARG"));

    // Without any tab, the page in front would still be on show.
    ui->PgCConceptos->setVisible(ui->PgCConceptos->ShowFirstPage());
}
