// The labels that open the suite's maintenance programs.

#include "module/UNmTrasg/Controles.h"
#include "platform/host/Session.h"
#include "platform/runtime/Text.h"

namespace {

struct Enlace {
    const char* Programa;
    QLabel* Etiqueta;
    /// The program's key columns, and the module's columns that hold their values.
    const char* Llaves = nullptr;
    const char* Columnas = nullptr;
};

QStringList BuscarPathProgramas(SDCOMConnection& conexion, const QStringList& programas)
{
    const QString sesion = gStCodiUsua + " " + gStPassUsua + " " + gStCodiEmpr + gStTipoUsuario;
    Variant respuesta;
    conexion.AppServer().BuscarPathProgramaArreglo(VariantArray{JoinCommaText(programas)}, sesion,
                                                   gStTipoUsuario, gStCodiUsua, respuesta);
    return SplitCommaText(respuesta.At(0).AsString());
}

} // namespace

void TFrmNmTrasg::EnlazarProgramas()
{
    const Enlace enlaces[] = {
        {"VNmMdeja", ui->Label5, "cod_mdej", "cod_mdej"},
        {"VGnPaise", ui->Label66, "cod_pais", "pai_expe"},
        {"VGnPaise", ui->Label31, "cod_pais", "pai_extr"},
        {"VGnPaise", ui->Label54, "cod_pais", "pai_naci"},
        {"VGnPaise", ui->Label90, "cod_pais", "pai_resi"},
        {"VGnCcost", ui->Label21},
        {"VNmCentp", ui->Label19},
        {"VNmTnomi", ui->Label22},
        {"VNmGprot", ui->Label23},
        {"VBiArbol", ui->Label10},
        {"VNmMdeja", ui->Label26},
        {"VNmHsuel", ui->Label69},
        {"VSoAreas", ui->Label49, "COD_AREA", "cod_area"},
        {"VNmCofle", ui->lblComFlex},
        {"VBiCargo", ui->LblCodCarg},
        {"VBiEmple", ui->lblCodFrep, "cod_empl", "cod_frep"},
        {"VAcPlant", ui->Label64, "rmt_plan", "RMT_PLAN"},
        {"VGnCcost", ui->lblCodCcos},
        {"VNmEntid", ui->Lblcod_enti, "tip_enti;cod_enti", "tip_enti;cod_enti"},
        {"VNmEscar", ui->Label2},
        {"VNmEscar", ui->Label4},
    };

    QStringList programas;
    QList<QLabel*> etiquetas;
    for (const Enlace& enlace : enlaces) {
        programas.append(enlace.Programa);
        etiquetas.append(enlace.Etiqueta);
    }
    VInfoAyudaSusPatr.AsignarEventosMouseDown(etiquetas, BuscarPathProgramas(DCOMCnction, programas));
    for (const Enlace& enlace : enlaces) {
        if (enlace.Llaves)
            VInfoAyudaSusPatr.CrearLlavesInformacion(enlace.Llaves, enlace.Columnas, enlace.Etiqueta);
    }
}
