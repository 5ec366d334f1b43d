/*
 * Builds the fixed pairs of code and caption behind the coded columns, one inline function to a
 * column or kind of answer. Each call makes a new list and returns it by value, so a caller can
 * recaption or drop entries in its own copy and nothing is shared between callers. The code comes
 * first in a pair and the caption second. A code has meaning only within its own list: "S" is Si
 * in one, Soltero in another and Aprendices in a third. TiposCotizante alone takes an argument,
 * which decides whether some entries are removed before the list is returned.
 */
#pragma once

// The lists of choices, for the controls that offer them and for the rules that check them. A code whose
// meaning is the customer's to define is its own caption.

#include "platform/data/Choice.h"

#include <QList>
#include <QStringList>

namespace Choices {

/// PRC_SUST
inline QList<Choice> ModosSustitucion()
{
    // The codes are the texts "0" and "1", not numbers. The waiting benchmark picks "0", the group
    // mode, before it opens its population.
    return {{"0", "Sustitución en grupo"}, {"1", "Por contrato"}};
}

// Serves yes-or-no columns in general, so it is tied to no single column as the other lists are.
inline QList<Choice> SiNo()
{
    return {{"S", "Si"}, {"N", "No"}};
}

// The employee

/// NAC_IONA. The first caption gives way to the company's country.
inline QList<Choice> Nacionalidades()
{
    // "C" has to stay first, because its caption is the one that is replaced by the country of the
    // company. The code itself does not change with the country.
    return {{"C", "Colombia"}, {"D", "Doble "}, {"E", "Extranjero"}, {"N", "Nacionalizado"}};
}

/// SEX_EMPL
inline QList<Choice> Sexos()
{
    return {{"F", "Femenino"}, {"M", "Masculino"}};
}

/// EST_CIVI
inline QList<Choice> EstadosCiviles()
{
    // The entries stand in the order in which they are to be offered, which is not alphabetical by
    // code or by caption.
    return {{"S", "Soltero"},    {"C", "Casado"},      {"V", "Viudo"},
            {"D", "Divorciado"}, {"U", "Unión libre"}, {"O", "Otro"}};
}

// The contract

/// TIP_CONT. The fixed contract, "F", follows from its term and is not offered.
inline QList<Choice> TiposContrato()
{
    // As "F" is missing here, a contract that already carries it will not be found in this list; a
    // check by membership alone would refuse it. Note also that Aprendices is "S" here but "A" in
    // TiposContratoFijo, so a code cannot be carried from one column to the other.
    return {{"I", "Indefinido"}, {"S", "Aprendices"}, {"P", "Pensionado"}, {"C", "Catedrático"}};
}

/// TIP_CNFJ. "N" stands for none of them.
inline QList<Choice> TiposContratoFijo()
{
    // "N" has no entry, so a rule that checks against this list has to let "N" through separately.
    // "S" means Prestación de Servicios here, unlike in TiposContrato.
    return {
        {"A", "Aprendices"},
        {"F", "Tiempo Fijo"},
        {"L", "Obra o Labor Contratada"},
        {"U", "Universitario"},
        {"S", "Prestación de Servicios"},
        {"H", "Honorarios"},
        {"T", "Temporal"},
        {"E", "Enrolamiento"},
        {"J", "Fijo/Honorarios"},
        {"G", "Gross Up"},
        {"P", "Profesor extranjero"},
        {"X", "Extranjeros no residentes"},
        {"M", "En misión"},
    };
}

/// IND_ACTI. The suite gives no meaning to the other codes here.
inline QList<Choice> IndicadoresActividad()
{
    // Only "A" and "I" have a caption of their own. The other four show their code, which keeps
    // them valid choices without claiming a meaning for them.
    return {{"A", "Activo"}, {"I", "Inactivo"}, {"R", "R"}, {"B", "B"}, {"J", "J"}, {"P", "P"}};
}

/// TIP_SALA
inline QList<Choice> TiposSalario()
{
    return {{"F", "Fijo"}, {"I", "Integral"}, {"V", "Variable"}};
}

/// TIP_RETE
inline QList<Choice> TiposRetencion()
{
    return {{"1", "Procedimiento 1"}, {"2", "Procedimiento 2"}};
}

/// FOR_PAGO
inline QList<Choice> FormasPago()
{
    // "C" and "D" are shown as bare codes; the other two have captions.
    return {{"C", "C"}, {"E", "Efectivo"}, {"G", "Giro"}, {"D", "D"}};
}

/// TIP_PENS
inline QList<Choice> TiposPension()
{
    // Each caption repeats its code, so the list serves to limit the values rather than to explain
    // them.
    return {{"N", "N"}, {"E", "E"}, {"A", "A"}, {"S", "S"}, {"D", "D"}, {"C", "C"}, {"V", "V"}};
}

/// REG_CESA
inline QList<Choice> RegimenesCesantias()
{
    // Only "T" is explained. The same letter is Régimen de Transición in RegimenesPension, so the
    // two lists are not interchangeable.
    return {{"T", "Tradicional"}, {"C", "C"}, {"N", "N"}, {"O", "O"}, {"A", "A"}, {"L", "L"}};
}

/// REG_SALA
inline QList<Choice> RegimenesSalariales()
{
    return {{"A", "Acogido"}, {"N", "No acogido"}};
}

/// REG_PENS
inline QList<Choice> RegimenesPension()
{
    // "N" is an offered choice here, No Aplica, whereas TiposContratoFijo leaves its "N" out.
    return {{"T", "Régimen de Transición"}, {"L", "Ley 2381 de 2024"}, {"N", "No Aplica"}};
}

/// EJE_CONT
inline QList<Choice> EjecucionesContrato()
{
    // "T" is Teletrabajo in this list and Transnacional in the next one.
    return {{"P", "Presencial"}, {"T", "Teletrabajo"}, {"C", "Trabajo en Casa"}, {"R", "Trabajo Remoto"}};
}

/// MOD_ALID
inline QList<Choice> ModalidadesTeletrabajo()
{
    // These captions begin with the code, so both have to be changed together if an entry is ever
    // given another letter.
    return {
        {"A", "A - Autónomos"},      {"M", "M - Móviles"},       {"S", "S - Suplementarios"},
        {"H", "H - Híbrido"},        {"T", "T - Transnacional"}, {"E", "E - Temporal o Emergente"},
        {"L", "L - Teletrabajador"},
    };
}

/// PEN_TIPO. The newer types are there only when asked for.
inline QList<Choice> TiposCotizante(bool conNuevos)
{
    // Starts from the full list of 65 types and removes from it, so the order is the same with and
    // without the newer ones. Codes are texts without leading zeros, and the order is that of
    // their numbers: as text, "12" would sort before "2". Each caption repeats its code as a
    // number and a full stop.
    QList<Choice> tipos{
        {"0", "0. Excluido"},
        {"1", "1. Dependiente"},
        {"2", "2. Servicio Doméstico"},
        {"3", "3. Independiente"},
        {"4", "4. Madre Sustituta"},
        {"12", "12. Aprendices SENA en etapa lectiva"},
        {"16", "16. Independiente Agremiado o Asociado"},
        {"17", "17. Afiliado con requisitos minimos para pensión"},
        {"18", "18. Funcionarios públicos sin tope máximo en el IBC"},
        {"19", "19. Aprendices SENA en etapa productiva"},
        {"20", "20. Estudiantes Regimen Especial Ley 789/2002"},
        {"21", "21. Estudiantes de posgrado en salud y residentes"},
        {"22", "22. Profesor de establecimiento particular"},
        {"23", "23. Estudiantes aporte solo riesgos laborales"},
        {"30", "30. Dependiente Entidades o Universidades Públicas de los regímenes Especial y de Excepción"},
        {"31", "31. Cooperadores o precooperativas de trabajo asociado"},
        {"32", "32. Cotizante miembro de la carrera diplomática o consular de un país extranjero"},
        {"33", "33. Beneficiario del Fondo de Solidaridad Pensional"},
        {"34",
         "34. Concejal o Edil de Junta Administradora Local del Distrito Capital de Bogotá amparado por póliza de salud"},
        {"35", "35. Concejal municipal o distrital"},
        {"36", "36. Edil de Junta Administradora Local beneficiario del Fondo de Solidaridad Pensional"},
        {"40", "40. Beneficiarios de UPC adicional"},
        {"42", "42. Cotizante independiente pago solo salud"},
        {"43", "43. Cotizante a pensiones con pago por terceros."},
        {"44", "44. Cotizante dependiente de Empleo de Emergencia mayor o igual a un mes"},
        {"45", "45. Cotizante dependiente de Empleo de Emergencia menor a un mes"},
        {"47",
         "47. Trabajador dependiente de entidad beneficiaria del Sistema General de Participaciones - Aportes Patronales"},
        {"51", "51. Trabajador de Tiempo Parcial"},
        {"52", "52. Beneficiarios del mecanismo de protección cesante"},
        {"53", "53. Afiliado participe"},
        {"54", "54. Prepensionado de entidad en liquidación"},
        {"55", "55. Afiliado participe-dependiente"},
        {"56", "56. Prepensionado con aporte voluntario a salud"},
        {"57", "57. Independiente voluntario al sistema de Riesgos Laborales"},
        {"58", "58. Estudiantes de prácticas laborales en el Sector Público"},
        {"59", "59. Independiente con contrato de prestación de servicios superior a un mes"},
        {"60", "60. Edil Junta Administratica Local no beneficiario de Fondo de Solidaridad Pensional"},
        {"61", "61. Beneficiario programa de reincorporación"},
        {"62", "62. Personal del magisterio"},
        {"63", "63. Beneficiario de prestación humanitaria"},
        {"64", "64. Trabajador penitenciario"},
        {"65", "65. Dependiente vinculado al tipo de protección social"},
        {"66", "66. Independiente vinculado al tipo de Protección Social"},
        {"67", "67. Voluntario en primera respuesta aporte solo al Sistema de Riesgos Laborales"},
        {"70", "70. Promotor del servicio social para la paz"},
        {"71", "71. Ley de segundas oportunidades"},
        {"72", "72. Mujeres con aporte a pensión por pago por tercero"},
        {"101", "101. Vejez"},
        {"102", "102. Sobrevivencia vitalicia riesgo común"},
        {"103", "103. Sobrevivencia temporal riesgo común"},
        {"104",
         "104. Sobrevivencia temporal riesgo común conyugue o compañera(o) menor de 30 años sin hijos"},
        {"105", "105. Sobrevivencia vitalicia por riesgo profesional"},
        {"106", "106. Sobrevivencia temporal por riesgo profesional"},
        {"107",
         "107. Sobrevivencia temporal riesgo profesional conyugue o compañera(o) menor de 30 años sin hijos"},
        {"108", "108. Invalidez riesgo común"},
        {"109", "109. Invalidez riesgo profesional"},
        {"110", "110. Jubilación"},
        {"111", "111. Jubilación parar compartir"},
        {"112", "112. Sanción"},
        {"113", "113. Convencional"},
        {"114", "114. Convencional para compartir"},
        {"115", "115. Gracia"},
        {"116", "116. Por convenio internacional"},
        {"120", "120. Sentencia Judicial"},
        {"121", "121. Conciliaciones"},
    };
    // The newer types, by code. A type added to the list above that should appear only on request
    // needs its code here as well, or it will be offered to everyone.
    const QStringList nuevos{"63", "70", "71", "72"};
    // Codes are compared as whole texts, so "63" takes out that entry and no other. Four entries
    // go and 61 remain; with conNuevos set, all 65 are returned.
    if (!conNuevos)
        tipos.removeIf([&](const Choice& tipo) { return nuevos.contains(tipo.Code); });
    return tipos;
}

// The accounts

/// tip_enti
inline QList<Choice> TiposEntidad()
{
    // All codes have three characters, and the caption shows the code in brackets even where there
    // is nothing more to say. "BAN" is also written into the SQL of QryBancos, so changing it here
    // alone would part the two.
    return {
        {"EPS", "(EPS) Entidad Promotora de Salud"},
        {"AFP", "(AFP) Administradora de Fondos de Pensiones"},
        {"AFC", "(AFC)"},
        {"ARP", "(ARP) Administradora de Riesgos Profesionales"},
        {"BAN", "(BAN) Banco"},
        {"COR", "(COR) Corporación"},
        {"CPS", "(CPS)"},
        {"CCF", "(CCF) Caja de Compensación Familiar"},
        {"INT", "(INT)"},
        {"APV", "(APV)"},
        {"CPP", "(CPP)"},
        {"PV1", "(PV1)"},
        {"FCO", "(FCO)"},
        {"FC1", "(FC1)"},
        {"FC2", "(FC2)"},
        {"SIN", "(SIN) Sindicato"},
        {"AP1", "(AP1)"},
        {"AP2", "(AP2)"},
        {"AP3", "(AP3)"},
        {"FP0", "(FP0) Aportes Patronales Fomento Construcción"},
        {"FP1", "(FP1) Aportes Patronales Fomento Construcción 1"},
        {"FP2", "(FP2) Aportes Patronales Fomento Construcción 2"},
    };
}

/// cla_cuen
inline QList<Choice> ClasesCuenta()
{
    // The codes are whole words in capitals, except "DESPRENDIB", which has ten letters and is
    // shorter than its caption. QryBancos compares cla_cuen with the text it is given, so the
    // spelling of a code matters down to the letter.
    return {{"CORRIENTE", "Corriente"},
            {"AHORROS", "Ahorros"},
            {"DESPRENDIB", "Desprendible"},
            {"EFECTIVO", "Efectivo"},
            {"CHEQUE", "Cheque"}};
}

} // namespace Choices
