// The rules of the employee template.

#include "module/DNmTrasg/Reglas.h"
#include "platform/runtime/Clock.h"

namespace {

/// Country, department, municipality and locality.
constexpr int NivelesDeLugar = 4;
// Mean length of a year with leap days counted in. The age is cut to whole years: 14000 days /
// 365.25 = 38.3, which gives 38.
constexpr double DiasPorAno = 365.25;

} // namespace

// Codes and names run in parallel: the same index is the same level in both. The pointers lead to
// fields of the employee template, which owns them.
struct TDtmNmTrasg::TLugar {
    std::array<Field*, NivelesDeLugar> Codigos;
    std::array<Field*, NivelesDeLugar> Nombres;
};

void TDtmNmTrasg::EnlazarEmpleado()
{
    TCdsBiEmple& e = CdsBiEmple;
    e.OnNewRecord = [this] { Sellar(CdsBiEmple, EmpresaOrigen()); };
    RevisarAlGuardar(e);

    const TLugar lugares[] = {
        {{&e.PAI_EXPE, &e.DTO_EXPE, &e.MPI_EXPE, &e.LOC_EXPE},
         {&e.NOM_PAIE, &e.NOM_DTOE, &e.NOM_MPIE, &e.NOM_LOCE}},
        {{&e.PAI_NACI, &e.DTO_NACI, &e.MPI_NACI, &e.LOC_NACI},
         {&e.NOM_PAIN, &e.NOM_DTON, &e.NOM_MPIN, &e.NOM_LOCN}},
        {{&e.PAI_RESI, &e.DTO_RESI, &e.MPI_RESI, &e.LOC_RESI},
         {&e.NOM_PAIR, &e.NOM_DTOR, &e.NOM_MPIR, &e.NOM_LOCR}},
    };
    // Each handler captures its place by value, because the array is gone when this method
    // returns; the fields it points to live on.
    for (const TLugar& lugar : lugares)
        for (int nivel = 0; nivel < NivelesDeLugar; ++nivel)
            lugar.Codigos[nivel]->OnValidate = [this, lugar, nivel] { NombrarLugar(lugar, nivel); };

    e.PAI_EXTR.OnValidate = [this] { CdsBiEmplepai_extrValidate(); };
    e.NAC_IONA.OnValidate = [this] { CdsBiEmplenac_ionaValidate(); };
    e.SEX_EMPL.OnValidate = [this] { CdsBiEmplesex_emplValidate(); };
    e.FEC_NACI.OnValidate = [this] { CdsBiEmplefec_naciValidate(); };
}

// Shared by the field's rule and the rule book, so both agree on who needs a PAI_EXTR.
bool TDtmNmTrasg::EsExtranjero() const
{
    return EmpiezaPor(CdsBiEmple.NAC_IONA, "DE");
}

// Sends all four codes, as a lower level means nothing without those above it, but rewrites names
// only from the changed level down. A new department (level 1) renames department, municipality
// and locality and leaves the country alone. A name missing from the reply becomes empty.
void TDtmNmTrasg::NombrarLugar(const TLugar& lugar, int desdeNivel)
{
    VariantArray codigos;
    for (const Field* codigo : lugar.Codigos)
        codigos << codigo->AsInteger();
    const Variant nombres = LlamarFuncion("LocalQuerys", codigos);
    for (int nivel = desdeNivel; nivel < NivelesDeLugar; ++nivel)
        lugar.Nombres[nivel]->Set(ObtenerValorDef(nombres, nivel, ""));
}

void TDtmNmTrasg::CdsBiEmplepai_extrValidate()
{
    CdsBiEmple.NOM_PAEX.Clear();
    // Only the country's name is wanted, so the lower levels go as 0 and the first element of the
    // reply is taken. Without a positive code the name stays cleared.
    if (const int pais = CdsBiEmple.PAI_EXTR.AsInteger(); pais > 0)
        CdsBiEmple.NOM_PAEX.Set(LlamarFuncion("LocalQuerys", {pais, 0, 0, 0}).At(0));
}

void TDtmNmTrasg::CdsBiEmplenac_ionaValidate()
{
    if (!Codigos(Choices::Nacionalidades()).contains(LeerCaracter(CdsBiEmple.NAC_IONA)))
        throw Exception(ValorRequerido(CdsBiEmple.NAC_IONA));
    // PAI_EXTR belongs to foreigners only, so a change of nationality must not leave an old one
    // behind.
    if (!EsExtranjero())
        CdsBiEmple.PAI_EXTR.Clear();
}

void TDtmNmTrasg::CdsBiEmplesex_emplValidate() const
{
    const Field& sexo = CdsBiEmple.SEX_EMPL;
    // A blank passes here so that the field can be emptied; RevisarEmpleado asks for it later.
    if (!EnBlanco(sexo) && !Codigos(Choices::Sexos()).contains(sexo.AsString()))
        throw Exception("Valor no es valido para este campo!!!");
}

void TDtmNmTrasg::CdsBiEmplefec_naciValidate()
{
    const DateTime nacimiento = CdsBiEmple.FEC_NACI.AsDateTime().DatePart();
    if (nacimiento > Today())
        throw Exception(ValorRequerido(CdsBiEmple.FEC_NACI));
    // An unset date reads as the default DateTime, and an age worked out from that would be
    // meaningless.
    if (nacimiento == DateTime())
        CdsBiEmple.EMP_EDAD.Clear();
    else
        CdsBiEmple.EMP_EDAD.Set(int((Forma().BuscarFechaServidor() - nacimiento) / DiasPorAno));
}
