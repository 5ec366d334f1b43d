// The rules of the run's parameters.

#include "module/DNmTrasg/Reglas.h"

void TDtmNmTrasg::EnlazarParametros()
{
    cdsParams.OnNewRecord = [this] { cdsParamsNewRecord(); };
    RevisarAlGuardar(cdsParams);
    // The form lays itself out by the kind of run. Forma() raises without an open form, so this
    // value should change only while there is one.
    cdsParams.PRC_SUST.OnChange = [this] { Forma().SetUIProc(PorContrato()); };

    // Ties a switch to its code: turning it off empties the code, so no unused value stays behind,
    // and each change enables or disables the matching control on the form. The references are to
    // fields of cdsParams and live as long as it does.
    const auto enlazarInterruptor = [this](Field& interruptor, Field& codigo,
                                           void (IFrmNmTrasg::*habilitar)(bool)) {
        interruptor.OnValidate = [&interruptor, &codigo] {
            if (!interruptor.AsBoolean())
                codigo.Clear();
        };
        interruptor.OnChange = [this, &interruptor, habilitar] {
            (Forma().*habilitar)(interruptor.AsBoolean());
        };
    };
    enlazarInterruptor(cdsParams.IND_ICEO, cdsParams.COD_MDEJ, &IFrmNmTrasg::HabilitarIndIceo);
    enlazarInterruptor(cdsParams.IND_CCED, cdsParams.COD_ESCA, &IFrmNmTrasg::HabilitarIndCced);

    cdsParams.COD_MDEJ.OnValidate = [this] { cdsParamsCOD_MDEJValidate(); };
    cdsParams.COD_ESCA.OnValidate = [this] {
        NombrarEstado(cdsParams.COD_ESCA, cdsParams.NOM_ESCA, EmpresaDestino());
    };
    cdsParams.COD_ESC2.OnValidate = [this] { cdsParamsCOD_ESC2Validate(); };
}

// With these defaults COD_ESCA must be filled in before the row can be posted, since IND_CCED
// starts on, while COD_MDEJ is not asked for.
void TDtmNmTrasg::cdsParamsNewRecord()
{
    cdsParams.PRC_SUST.Set(1);
    cdsParams.IND_ICEO.Set(false);
    cdsParams.IND_CCED.Set(true);
    cdsParams.PER_SCNA.Set(false);
    cdsParams.VAL_INTC.Set(true);
}

void TDtmNmTrasg::ExigirPoblacion() const
{
    // Tests FForma instead of calling Forma(), which would raise with no form open. Until the form
    // is active, parameters may be set without a population.
    if (FForma && FForma->EstaActiva() && QryNmSuspg.IsEmpty())
        throw Exception(SinPoblacion);
}

void TDtmNmTrasg::cdsParamsCOD_MDEJValidate()
{
    ExigirPoblacion();
    ValidarCodigo(
        {cdsParams.COD_MDEJ, cdsParams.NOM_MDEJ, QryNmMDeja, "nom_mdej", TCatalogo::RecortadoYObligatorio},
        {EmpresaOrigen(), cdsParams.COD_MDEJ.Value()});
}

// False when the company does not have the state or its name is blank; the name is then left
// empty. The caller decides whether that is an error: COD_ESCA ignores it, COD_ESC2 raises.
bool TDtmNmTrasg::NombrarEstado(const Field& codigo, Field& nombre, int empresa)
{
    ExigirPoblacion();
    nombre.Clear();
    const Field& hallado = Consultar(QryNmEscar, {empresa, codigo.Value()})["nom_esca"];
    if (EnBlanco(hallado))
        return false;
    nombre.Set(hallado.Trimmed());
    return true;
}

void TDtmNmTrasg::cdsParamsCOD_ESC2Validate()
{
    // The post state is optional, so it can be taken back.
    const Field& estado = cdsParams.COD_ESC2;
    // The name is looked up first even for a blank code, because that call is what clears the old
    // name.
    if (!NombrarEstado(estado, cdsParams.NOM_ESC2, EmpresaOrigen()) && !EnBlanco(estado))
        throw Exception("El Estado de Cargo " + estado.Trimmed() +
                        " no existe en la empresa origen, por favor valide.");
}
