/*
 * Gathers the SQL texts for program lookup, process logs and counters, followed by the dataset
 * types for places and errors. The texts are plain constants: whoever runs one has to supply the
 * parameters it names. The dataset types carry their own setup, so an owner is all that the
 * concrete ones need, and their fields are added while the object is being built. The place
 * queries share a base that sets a filter, and three of them read different levels of the same
 * table.
 */
#pragma once

// The datasets and the fixed statements of the general library's data module.

#include "platform/data/SQuery.h"
#include "platform/remote/SClientDataSet.h"

namespace SqlGnLibre {

// Upper case on both sides makes the search indifferent to the case in which the program was typed
// or stored.
inline constexpr char Programa[] = "SELECT COD_PROG\r\n"
                                   "FROM GN_PROGR\r\n"
                                   "WHERE UPPER (COD_PROG) = UPPER (:PSTCODPROG)";

// User and program are compared exactly as given, without the UPPER and RTRIM of the statements
// that follow.
inline constexpr char FilaDelLog[] = "SELECT * FROM GN_DLOGE\r\n"
                                     "WHERE COD_EMPR = :PSM_COD_EMPR AND RMT_LOGP = :PIN_RMT_LOGP\r\n"
                                     "  AND COD_USUA = :PST_COD_USUA AND COD_PROG = :PST_COD_PROG\r\n"
                                     "  AND RMT_THRD = :PIN_RMT_THRD";

// The stored user and program are trimmed, but the parameters are only put in upper case, so pass
// them without trailing blanks. The result is always one row, with CONTEO at zero when nothing
// matches.
inline constexpr char ConteoDelLog[] = "SELECT COUNT(COD_EMPR) AS CONTEO\r\n"
                                       "FROM GN_DLOGE\r\n"
                                       "WHERE COD_EMPR = :PSM_COD_EMPR\r\n"
                                       "  AND RMT_LOGP = :PIN_RMT_LOGP\r\n"
                                       "  AND UPPER(RTRIM(COD_USUA)) = UPPER(:PST_COD_USUA)\r\n"
                                       "  AND UPPER(RTRIM(COD_PROG)) = UPPER(:PST_COD_PROG)\r\n"
                                       "  AND RMT_THRD = :PIN_RMT_THRD";

// The thread is not part of the condition, so the lines of all threads of that log go together.
// Here both sides are trimmed, unlike in ConteoDelLog.
inline constexpr char BorrarDetalleDelLog[] =
    " DELETE FROM GN_DLOGE "
    " WHERE (COD_EMPR = :PSM_COD_EMPR) "
    "   AND (RMT_LOGP = :PIN_RMT_LOGP) "
    "   AND (UPPER(RTRIM(COD_USUA)) = UPPER(RTRIM(:PST_COD_USUA))) "
    "   AND (UPPER(RTRIM(COD_PROG)) = UPPER(RTRIM(:PST_COD_PROG))) ";

// Has the same four conditions as BorrarDetalleDelLog, so one set of values serves to remove a log
// and its lines.
inline constexpr char BorrarLog[] = " DELETE FROM GN_LOGPR "
                                    " WHERE (COD_EMPR = :PSM_COD_EMPR) "
                                    "   AND (RMT_LOGP = :PIN_RMT_LOGP) "
                                    "   AND (UPPER(RTRIM(COD_USUA)) = UPPER(RTRIM(:PST_COD_USUA))) "
                                    "   AND (UPPER(RTRIM(COD_PROG)) = UPPER(RTRIM(:PST_COD_PROG))) ";

// Program and user come first and the company last, the reverse of the log statements above; this
// matters if values are given by position. BorrarTotales uses the same names in the same order.
inline constexpr char BorrarRegistro[] = " DELETE FROM GN_RGPRO "
                                         " WHERE (UPPER(COD_PROG) = UPPER(:PST_COD_PROG)) "
                                         "   AND (UPPER(COD_USUA) = UPPER(:PST_COD_USUA)) "
                                         "   AND (RMT_IPRO = :PIN_RMT_IPRO) "
                                         "   AND (COD_EMPR = :PSM_COD_EMPR) ";

inline constexpr char BorrarTotales[] = " DELETE FROM GN_TOTRG "
                                        " WHERE (UPPER(COD_PROG) = UPPER(:PST_COD_PROG)) "
                                        "   AND (UPPER(COD_USUA) = UPPER(:PST_COD_USUA)) "
                                        "   AND (RMT_IPRO = :PIN_RMT_IPRO) "
                                        "   AND (COD_EMPR = :PSM_COD_EMPR) ";

// A counter is one row per company and table name. No row means that the counter has yet to be
// created with CrearContador.
inline constexpr char LeerContador[] =
    " SELECT RMT_MAXI  FROM GN_CORMT "
    " WHERE (COD_EMPR = :P_COD_EMPR) AND  (UPPER (NOM_TABL) = UPPER (:P_NOM_TABL)) ";

// There is no list of columns, so the values follow the column order of GN_CORMT itself. The table
// name is stored in upper case.
inline constexpr char CrearContador[] =
    " INSERT INTO GN_CORMT  VALUES (:P_COD_EMPR, UPPER (:P_NOM_TABL), :P_RMT_MAXI) ";

// Sets the new value itself and not a step: to go from 41 to 42, pass 42. It changes nothing when
// the counter does not exist. The value is the first parameter here but the last one in
// CrearContador.
inline constexpr char AvanzarContador[] =
    " UPDATE GN_CORMT SET RMT_MAXI = :P_RMT_MAXI "
    " WHERE (COD_EMPR = :P_COD_EMPR) AND  (UPPER (NOM_TABL) = UPPER (:P_NOM_TABL)) ";

// Ten columns and ten values, matched by position; a column added to one list needs its value at
// the same place in the other.
inline constexpr char InsertarBandera[] = "INSERT INTO GN_DLOGF(ACT_USUA, ACT_HORA, ACT_ESTA, "
                                          "                     COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG, "
                                          "                     FEC_PROC, RMT_FLAG, TXT_FLAG ) "
                                          "              VALUES(:PSTACT_USUA, :PDTACT_HORA, "
                                          "                     :PSTACT_ESTA, :PSMCOD_EMPR, "
                                          "                     :PINRMT_LOGP,               "
                                          "                     :PSTCOD_USUA, :PSTCOD_PROG, "
                                          "                     :PDTFEC_PROC, :PINRMT_FLAG, "
                                          "                     :PSTTXT_FLAG ) ";

} // namespace SqlGnLibre

// Base of the place queries. The filter is set here, before the fields of a derived type are
// added, because the base is constructed first.
struct TQryLugares : SClientDataSet {
    TQryLugares(QObject* owner, const QString& name, const QString& sql, const QString& filter)
        : SClientDataSet(owner, name, sql)
    {
        SetFilter(filter);
    }
};

// The statement reads every country; it is the filter that hides code 0 and anything below it.
struct TQryPais : TQryLugares {
    explicit TQryPais(QObject* owner)
        : TQryLugares(owner, "QryPais", "select * from gn_paise", "cod_pais > 0")
    {
    }

    Field& cod_pais = Add("cod_pais", SmallInt, "Pais");
    Field& nom_pais = Add("nom_pais", Text(40), "Nombre Pais");
    Field& abr_pais = Add("abr_pais", Text(8));
    Field& ind_pais = Add("ind_pais", Integer);
    Field& cod_mone = Add("cod_mone", SmallInt);
    Field& act_usua = Add("act_usua", Text(8));
    Field& act_hora = Add("act_hora", Timestamp);
    Field& act_esta = Add("act_esta", Text(1));
};

// GN_DIVIP keeps several levels in one table, told apart by zeros. With department 5 as an
// example, municipality 0 is the department itself, municipality 1 with locality 0 is a
// municipality, and municipality 1 with locality 3 is a locality.
struct TQryDpto : TQryLugares {
    explicit TQryDpto(QObject* owner)
        : TQryLugares(owner, "QryDpto",
                      "select  cod_pais,cod_dpto,nom_mpio from gn_divip where  cod_mpio =  0", "cod_dpto > 0")
    {
    }

    Field& cod_dpto = Add("cod_dpto", SmallInt);
    // The name column is nom_mpio at every level; in these rows it holds the name of the
    // department, as the caption says.
    Field& nom_mpio = Add("nom_mpio", Text(30), "Nombre Departamento");
    Field& cod_pais = Add("cod_pais", SmallInt);
};

// The condition on cod_loca keeps localities out, which would otherwise repeat the code of their
// municipality.
struct TQryMpio : TQryLugares {
    explicit TQryMpio(QObject* owner)
        : TQryLugares(
              owner, "QryMpio",
              "select   cod_pais,cod_dpto,cod_mpio,nom_mpio from gn_divip where   cod_mpio  >  0 and cod_loca = 0",
              "cod_mpio > 0")
    {
    }

    Field& cod_pais = Add("cod_pais", SmallInt);
    Field& cod_dpto = Add("cod_dpto", SmallInt);
    Field& cod_mpio = Add("cod_mpio", SmallInt);
    Field& nom_mpio = Add("nom_mpio", Text(30));
};

// Declares no fields of its own, unlike the other place queries, so there are no members through
// which to reach its columns.
struct TQryLoca : TQryLugares {
    explicit TQryLoca(QObject* owner)
        : TQryLugares(owner, "QryLoca",
                      "select cod_pais,cod_dpto,cod_mpio,cod_loca,nom_mpio from gn_divip where cod_loca > 0",
                      "cod_loca > 0")
    {
    }
};

// Has neither a statement nor a provider here, so its rows have to be put in by the program. The
// text field is declared for 1024 characters.
struct TCdsRptErrores : ClientDataSet {
    explicit TCdsRptErrores(QObject* owner) : ClientDataSet(owner, "CdsRptErrores") {}

    Field& TXT_ERRO = Add("TXT_ERRO", Text(1024));
};

// Keeps its text in a memo instead of a field of fixed size. The field is spelt TEX_EROR, not
// TXT_ERRO, which matters when it is looked up by name.
struct TCdsRptErrorAux : ClientDataSet {
    explicit TCdsRptErrorAux(QObject* owner) : ClientDataSet(owner, "CdsRptErrorAux") {}

    Field& TEX_EROR = Add("TEX_EROR", Memo);
};

// Names a provider instead of carrying SQL. Its parameters are company, log and program; the user
// is not among them.
struct TQryGnDloge : SClientDataSet {
    explicit TQryGnDloge(QObject* owner) : SClientDataSet(owner, "QryGnDloge")
    {
        ProviderName = "DtsPGnDloge";
        DeclareParam("PSM_COD_EMPR", DataType::SmallInt);
        DeclareParam("PIN_RMT_LOGP", DataType::Integer);
        DeclareParam("PST_COD_PROG", DataType::Text);
    }
};

// Serves to add log lines: the condition 1 = 0 is never true, so opening it brings the columns
// without any existing row, however large GN_DLOGE is.
struct TQryInsGnDlogeCache : SQuery {
    explicit TQryInsGnDlogeCache(QObject* owner)
        : SQuery(owner, "QryInsGnDlogeCache",
                 "SELECT ACT_USUA, ACT_HORA, ACT_ESTA,\r\n"
                 "COD_EMPR, RMT_LOGP, COD_USUA,\r\n"
                 "COD_PROG, FEC_PROC, RMT_ERRO,\r\n"
                 "RMT_THRD, TXT_ERRO\r\n"
                 "FROM GN_DLOGE\r\n"
                 "WHERE 1 = 0")
    {
        UpdateTable = "GN_DLOGE";
        // Belongs in the body of the constructor, because RMT_ERRO is bound only once the member
        // initialisers have run.
        GeneratedFields = QStringList{RMT_ERRO.Name};
    }

    Field& ACT_USUA = Add("ACT_USUA", Text(8), {}, Required);
    Field& ACT_HORA = Add("ACT_HORA", Timestamp, {}, Required);
    Field& ACT_ESTA = Add("ACT_ESTA", FixedText(1), {}, Required);
    Field& COD_EMPR = Add("COD_EMPR", SmallInt, {}, Required);
    Field& RMT_LOGP = Add("RMT_LOGP", Integer, {}, Required);
    Field& COD_USUA = Add("COD_USUA", FixedText(8), {}, Required);
    Field& COD_PROG = Add("COD_PROG", FixedText(8), {}, Required);
    Field& FEC_PROC = Add("FEC_PROC", Timestamp, {}, Required);
    // Not marked as required, since it is listed among the generated fields and a new line starts
    // without it. TXT_ERRO is the only other field that may be left empty.
    Field& RMT_ERRO = Add("RMT_ERRO", Integer);
    Field& RMT_THRD = Add("RMT_THRD", Integer, {}, Required);
    Field& TXT_ERRO = Add("TXT_ERRO", Memo);
};
