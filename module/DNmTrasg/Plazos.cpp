// The contract's end date and its probation period.

#include "general/UGnLibre.h"
#include "module/DNmTrasg/Reglas.h"
#include "platform/ui/Prompts.h"

namespace {

constexpr int MaximoDiasDePrueba = 60;
// Serves both as the calendar for counting contract terms and as the fallback when a group has
// none of its own.
constexpr QChar Comercial = u'C';

bool TienePeriodoDePrueba(const TCdsNmContr& contrato)
{
    return EmpiezaPor(contrato.TIP_CNFJ, "FL");
}

bool TieneInicioYFin(const TCdsNmContr& contrato)
{
    return contrato.FEC_INGR.AsDateTime().IsSet() && contrato.FEC_VENC.AsDateTime().IsSet();
}

/// A fifth of a fixed term, within the legal limit; that limit for any other contract.
int DiasDePrueba(const TCdsNmContr& contrato)
{
    // Without both dates there is no term to divide, so the limit applies.
    if (!EmpiezaPor(contrato.TIP_CNFJ, "F") || !TieneInicioYFin(contrato))
        return MaximoDiasDePrueba;
    const int plazo =
        TDtmGnLibre::DiasEntre(contrato.FEC_INGR.AsDateTime(), contrato.FEC_VENC.AsDateTime(), Comercial);
    // A term of 180 days gives 36; one of 360 would give 72 and is cut to 60. A term of zero or
    // less, with the dates reversed, falls back to the limit.
    return plazo > 0 ? std::min(plazo / 5, MaximoDiasDePrueba) : MaximoDiasDePrueba;
}

} // namespace

void TDtmNmTrasg::EnlazarPlazos()
{
    // The end date depends on both the duration and the start, so a change in either works it out
    // again.
    CdsNmContr.DIA_CONF.OnChange = CdsNmContr.FEC_INGR.OnChange = [this] { CalcularVencimiento(); };
    CdsNmContr.FEC_VENC.OnChange = [this] { CdsNmContrfec_vencChange(); };
    CdsNmContr.FEC_PPRU.OnValidate = [this] { CdsNmContrFEC_PPRUValidate(); };
}

void TDtmNmTrasg::CalcularVencimiento()
{
    const int dias = CdsNmContr.DIA_CONF.AsInteger();
    const DateTime inicio = CdsNmContr.FEC_INGR.AsDateTime();
    // Without a positive duration the end date is left as the user typed it.
    if (dias > 0 && inicio.IsSet())
        CdsNmContr.FEC_VENC.Set(TDtmGnLibre::SumaAFechaComerc(dias, u'D', inicio, false, Comercial));
}

void TDtmNmTrasg::CdsNmContrfec_vencChange()
{
    // A duration above 0 means that CalcularVencimiento set the end date; the probation date is
    // worked out only when the end was given directly.
    if (TieneInicioYFin(CdsNmContr) && CdsNmContr.DIA_CONF.AsInteger() == 0)
        CalcularFechaPrueba();
}

void TDtmNmTrasg::CalcularFechaPrueba()
{
    // Cleared first, so a contract that changes to a kind without probation does not keep the old
    // date.
    CdsNmContr.FEC_PPRU.Clear();
    if (!TienePeriodoDePrueba(CdsNmContr))
        return;
    // The length comes from a term counted in commercial days, but it is laid out on the calendar
    // of the contract's payroll group.
    const QChar calendario = ObtenerTipoCalendario(qint16(CdsNmContr.COD_GPRO.AsInteger()));
    CdsNmContr.FEC_PPRU.Set(
        TDtmGnLibre::SumaAFechaComerc(DiasDePrueba(CdsNmContr), u'D', DiaDeInicio(), false, calendario));
}

void TDtmNmTrasg::CdsNmContrFEC_PPRUValidate()
{
    const DateTime fin = CdsNmContr.FEC_PPRU.AsDateTime();
    const auto grupo = qint16(CdsNmContr.COD_GPRO.AsInteger());
    // Loaded data is accepted without questions. An unset date also ends here, so clearing the
    // field below cannot bring up the question again.
    if (FLlenarCDS || !fin.IsSet() || CdsNmContr.COD_EMPL.AsFloat() <= 0 || grupo <= 0 ||
        !TienePeriodoDePrueba(CdsNmContr))
        return;
    const int dias =
        TDtmGnLibre::DiasEntre(CdsNmContr.FEC_INGR.AsDateTime(), fin, ObtenerTipoCalendario(grupo));
    // More than 60 days is allowed if the user insists: 60 passes silently, 61 asks. No is the
    // default answer, and it empties the date.
    if (dias > MaximoDiasDePrueba &&
        !Confirm({.Text = "El Tiempo del Periodo de Prueba es superior a 60 días\r\n¿Desea Continuar ?",
                  .Icon = Prompt::Question,
                  .Buttons = Prompt::YesOrDefaultNo}))
        CdsNmContr.FEC_PPRU.Clear();
}

QChar TDtmNmTrasg::ObtenerTipoCalendario(qint16 grupo)
{
    const QString tipo =
        ObtenerValorDef(LlamarFuncion("obtTipCale", {EmpresaOrigen(), grupo}), 0, "").AsString();
    // Only the first letter of the reply counts, and an empty reply means the commercial calendar.
    return tipo.isEmpty() ? Comercial : tipo.front();
}
