// Filling the templates from the origin company. Every copied value runs its field's rule, in field order.

#include "framework/DataSetUtils.h"
#include "general/Uprogres.h"
#include "module/DNmTrasg/Reglas.h"

#include <QPushButton>

namespace {

/// The columns that a template never takes from the origin's row, and these others.
QStringList ExcluirAdemas(const QStringList& otras = {})
{
    return QStringList{"COD_EMPR", "ACT_USUA", "ACT_ESTA", "ACT_HORA", "CAS_CONT", "ADJ_GUID"} + otras;
}

/// Leaves out a column whose rule refuses a blank, when that is what the origin holds.
QStringList SiEstaEnBlanco(const Field& origen)
{
    return EnBlanco(origen) ? QStringList{origen.Name} : QStringList{};
}

void CopiarLetra(Field& destino, const DataSet& origen, QChar siFalta)
{
    const QChar letra = LeerCaracter(origen[destino.Name]);
    EscribirCaracter(destino, letra.isNull() ? siFalta : letra);
}

/// The progress window, on show while this lives.
class TProgresoDeCarga {
public:
    explicit TProgresoDeCarga(int pasos)
    {
        FrmProgress = &FVentana;
        // Without its button the window holds back keys and clicks, so none reaches a half-filled template.
        FVentana.BtnCancel->hide();
        FVentana.Inicializar("Carga de datos de empleado", pasos);
    }
    ~TProgresoDeCarga() { FVentana.Finalizar(); }
    Q_DISABLE_COPY_MOVE(TProgresoDeCarga)

    void Siguiente(const QString& paso) { FVentana.Siguiente(paso); }

private:
    TFrmProgress FVentana;
};

} // namespace

void TDtmNmTrasg::CargarPlantillas()
{
    struct TPaso {
        Plantilla Cual;
        void (TDtmNmTrasg::*Cargar)();
    };
    QList<TPaso> pasos{
        {Plantilla::BiEmple, &TDtmNmTrasg::CargarCdsBiEmple},
        {Plantilla::NmContr, &TDtmNmTrasg::CargarCdsNmContr},
        {Plantilla::NmDecon, &TDtmNmTrasg::CargarCdsNmDecon},
        {Plantilla::NmHocof, &TDtmNmTrasg::CargarCdsNmHocof},
        {Plantilla::NmDisev, &TDtmNmTrasg::CargarCdsNmDisev},
        {Plantilla::NmCuent, &TDtmNmTrasg::CargarCdsNmCuent},
    };
    pasos.removeIf([this](const TPaso& paso) { return paso.Cual == Plantilla::NmDisev && !gBoDistri; });

    TProgresoDeCarga progreso(int(pasos.size()));
    try {
        AbrirArboles(EmpresaDestino());
        for (const TPaso& paso : pasos) {
            progreso.Siguiente(Forma().TituloPestana(paso.Cual));
            (this->*paso.Cargar)();
        }
    } catch (const Exception& error) {
        FErrorPlantillas = error;
        // A record that is half copied could never be posted, and would keep the user from changing pages.
        for (DataSet* plantilla : Plantillas())
            plantilla->Cancel();
        throw;
    }
}

void TDtmNmTrasg::FaltaInformacion(Plantilla plantilla) const
{
    throw Exception(
        Format("No se encontró la información de %s", QuotedStr(Forma().TituloPestana(plantilla))));
}

SClientDataSet& TDtmNmTrasg::LeerOrigen(SClientDataSet& origen)
{
    return Consultar(origen, {EmpresaOrigen(), QryNmSuspg.COD_EMPL.Value(), QryNmSuspg.NRO_CONT.Value()},
                     true);
}

void TDtmNmTrasg::CargarDetalle(DataSet& plantilla, SClientDataSet& origen)
{
    CopiarRegistros(plantilla, LeerOrigen(origen), ExcluirAdemas());
}

void TDtmNmTrasg::CargarCdsBiEmple()
{
    if (!BuscarEmpleado(QryNmSuspg.COD_EMPL.AsFloat(), true))
        FaltaInformacion(Plantilla::BiEmple);
    CopiarRegistro(CdsBiEmple, QryBiEmple,
                   ExcluirAdemas({"SUS_PATR"}) + SiEstaEnBlanco(QryBiEmple["NAC_IONA"]));
    CdsBiEmple.Post();
}

void TDtmNmTrasg::CargarCdsNmContr()
{
    if (LeerOrigen(QryNmContr).IsEmpty())
        FaltaInformacion(Plantilla::NmContr);
    const QStringList excluidas = ExcluirAdemas({"SUS_PATR", "COD_NIV1", "COD_NIV2", "COD_NIV3", "COD_NIV4",
                                                 "COD_NIV5", "COD_NIV6", "COD_NIV7", "TIP_CNFJ"});
    CopiarRegistro(CdsNmContr, QryNmContr, excluidas + SiEstaEnBlanco(QryNmContr["EJE_CONT"]));

    CargarPlazoDelContrato();
    EscribirCaracter(CdsNmContr.IND_ACTI, u'A');
    CdsNmContr.FEC_DEJA.Set(DiaDeInicio());
    CdsNmContr.FEC_NOVE.Set(DiaDeInicio());
    CargarPensionDelContrato();
    CalcularFechaPrueba();
    if (!NodoExisteEnDestino())
        QuitarNodo();
    CdsNmContr.Post();
}

void TDtmNmTrasg::CargarPlazoDelContrato()
{
    if (EmpiezaPor(CdsNmContr.TIP_CONT, "F"))
        CdsNmContr.DIA_CONF.Set(0);
    // After the kind of contract, whose rule would reset it.
    if (const Field& tipoFijo = QryNmContr["TIP_CNFJ"]; !tipoFijo.IsNull())
        CdsNmContr.TIP_CNFJ.Set(tipoFijo.Value());

    CdsNmContr.FEC_INGR.Set(DiaDeInicio());
    CdsNmContr.FEC_VENC.Clear();
    if (EmpiezaPor(CdsNmContr.TIP_CONT, "I"))
        return;
    if (const DateTime vencimiento = UltimoVencimiento(); vencimiento.IsSet())
        CdsNmContr.FEC_VENC.Set(vencimiento);
}

DateTime TDtmNmTrasg::UltimoVencimiento()
{
    DateTime ultimo;
    for (LeerOrigen(QryVencContr); !QryVencContr.Eof(); QryVencContr.Next())
        if (!EmpiezaPor(QryVencContr["TIP_CONT"], "I"))
            for (const char* columna : {"FEC_VENC", "FEC_VENH", "FEC_FINA"})
                ultimo = std::max(ultimo, QryVencContr[columna].AsDateTime());
    return ultimo;
}

void TDtmNmTrasg::CargarPensionDelContrato()
{
    CopiarLetra(CdsNmContr.PEN_COMP, QryNmContr, u'N');
    CopiarLetra(CdsNmContr.TIP_COTI, QryNmContr, u'0');
    CopiarLetra(CdsNmContr.REG_PENS, QryNmContr, u'N');
    EscribirCaracter(CdsNmContr.EXN_NOCP, EsExtranjero() ? u'S' : u'N');
}

bool TDtmNmTrasg::NodoExisteEnDestino()
{
    Consultar(QryGnAnive, {EmpresaDestino(), CdsNmContr.COD_ARBO.Value()});
    if (!QryGnAnive.Locate("RMT_ANIV", CdsNmContr.RMT_NIVE.AsInteger()))
        return false;
    const int nivel = QryGnAnive["NUM_NIVE"].AsInteger();
    const Field* codigo = CodigosDeNivel().value(nivel - 1);
    return codigo && codigo->AsInteger() != 0 &&
           ValidarValorEnDestinoLocate(CdsNmContr.COD_NIVE, QryGnAnive, "NUM_NIVE;COD_NIVE",
                                       VariantArray{nivel, codigo->Value()})
               .isEmpty();
}

void TDtmNmTrasg::QuitarNodo()
{
    // The node's rule also places the form's tree on the destination company.
    for (Field* campo : QList{&CdsNmContr.COD_ARBO, &CdsNmContr.RMT_NIVE} + CodigosDeNivel())
        campo->Clear();
    CdsNmContr.COD_NIVE.Clear();
}
