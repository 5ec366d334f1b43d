// The server moving a population with all its rows, beside the same inserts and updates as set-based SQL.

#include "bench/Data.h"
#include "bench/Desk.h"
#include "bench/Pairs.h"
#include "bench/Results.h"
#include "bench/Served.h"
#include "platform/data/SeenRows.h"
#include "platform/data/XmlPacket.h"
#include "platform/remote/SDCOMConnection.h"
#include "suite/server/database/DatabaseFiles.h"

#include <QStringList>

namespace {

/// A group run that creates the contracts in the destination and ends those of the origin.
const QList<std::pair<QString, Variant>> Options{
    {"PRC_SUST", 0},     {"IND_CCED", true},  {"COD_ESCA", "ACT"}, {"IND_ICEO", true},
    {"COD_MDEJ", "SUS"}, {"COD_ESC2", "VAC"}, {"PER_SCNA", false}, {"VAL_INTC", false}};

/// What the clerk's window holds of the population once it has opened it.
QString Seen(Served& run, int contracts)
{
    // Uses the same query that Package sends, and covers rows 1 to `contracts`, the same range as
    // the package. The text goes into the package under __IDXHUELLA.
    return SeenRows(run.Client.AppServer().GetRecords("DtsPTemporal", Data::PopulationSql(), {}), 1,
                    contracts)
        .ToText();
}

/// The whole population in one package, as the process client sends it.
VariantArray Package(int session, int contracts, const QString& seen)
{
    // The options become a table of one row, each column typed by its value: "SUS" gives Text, 0
    // gives Integer, and what is neither text nor number gives Boolean.
    Table params;
    VariantArray values;
    for (const auto& [name, value] : Options) {
        params.Columns << Column{name,
                                 {value.IsText()     ? DataType::Text
                                  : value.IsNumber() ? DataType::Integer
                                                     : DataType::Boolean}};
        values << value;
    }
    params.Rows << values;
    // The range runs from 1 to `contracts` and the total is the same number, so one package covers
    // everything. The session must be that of the server which receives it.
    return VariantArray{"Procesar",
                        "<%PARAMETROS%>",
                        "CDSPARAMS",
                        WritePacket(params),
                        Variant(),
                        "<%__THREADID%>1",
                        "<%__SESSIONID%>" + QString::number(session),
                        "<%__IDXMINIMO%>1",
                        "<%__IDXMAXIMO%>" + QString::number(contracts),
                        "<%__DEBUGMODE%>0",
                        "<%__SQL%>" + Data::PopulationSql(),
                        "<%__IDXTOTAL%>" + QString::number(contracts),
                        "<%__IDXHUELLA%>" + seen};
}

int Moved(const QString& file)
{
    // Counts over all companies, so it equals the number moved only if the file began with no row
    // in 'S'.
    return SqliteConnection(file).Value("SELECT count(*) FROM NM_SUSPG WHERE EST_ACTU = 'S'").AsInteger();
}

/// What the server writes, for every pending contract at once. The tree's codes are those of the node
/// that all the copies share.
QString SetBasedMove(SqliteConnection& data)
{
    // Writes an INSERT that copies whole rows, with T as the source row. A column in `changes`
    // takes its expression, the others keep their value: COD_EMPR becomes M.COD_EMDE while
    // NRO_CONT stays T.NRO_CONT. The INSERT names no columns, so the values must follow the
    // table's own order. The join has to supply M.
    const auto copy = [&](const QString& table, const QMap<QString, QString>& changes, const QString& join) {
        QStringList values;
        for (const QString& column : data.ColumnNames(table))
            values << changes.value(column, "T." + column);
        return QString("INSERT INTO %1 SELECT %2 FROM %1 T JOIN %3;").arg(table, values.join(", "), join);
    };
    // Entries for columns that a table lacks have no effect, since copy() walks the table's
    // columns, so one map serves all the tables.
    const QMap<QString, QString> common{{"COD_EMPR", "M.COD_EMDE"},
                                        {"ACT_USUA", "'NOMINA'"},
                                        {"ACT_HORA", "datetime('now')"},
                                        {"ACT_ESTA", "'A'"},
                                        {"CAS_CONT", "NULL"}};
    // Starts from the common changes and adds those of a contract. It begins on START, the day
    // after the origin's last day.
    QMap<QString, QString> contract = common;
    contract.insert({{"IND_ACTI", "'A'"},
                     {"FEC_INGR", "M.START"},
                     {"COD_ESCA", "'ACT'"},
                     {"SUS_PATR", "'S'"},
                     {"FEC_VENC", "M.TERM_END"},
                     {"FEC_DEJA", "M.START"},
                     {"FEC_NOVE", "M.START"},
                     {"DIA_CONF", "iif(T.TIP_CONT = 'F', 0, T.DIA_CONF)"}});
    // Starts at the node of company 2 that the model's contract points to and climbs through
    // RMT_ANTE to its parents. The level must fall at each step, which ends the recursion even if
    // the links formed a circle. The codes come back from the lowest level number up, joined by
    // commas.
    const VariantArray levels =
        data.Select("WITH RECURSIVE CHAIN (LEVEL, CODE, PARENT) AS ("
                    " SELECT NUM_NIVE, COD_NIVE, RMT_ANTE FROM GN_ANIVE WHERE COD_EMPR = 2 AND RMT_ANIV = "
                    " (SELECT RMT_NIVE FROM NM_CONTR WHERE COD_EMPR = 1 AND COD_EMPL = " +
                    QString::number(Data::Model) +
                    ") UNION ALL SELECT NUM_NIVE, COD_NIVE, RMT_ANTE FROM CHAIN, GN_ANIVE"
                    " WHERE COD_EMPR = 2 AND RMT_ANIV = PARENT AND NUM_NIVE < LEVEL)"
                    " SELECT group_concat(CODE) FROM (SELECT CODE FROM CHAIN ORDER BY LEVEL)")
            .Rows.value(0);
    const QStringList codes = levels.value(0).AsString().split(',');
    // Levels beyond the chain get 0: codes "1,12,7" fill COD_NIV1 to COD_NIV3, and COD_NIV4 to
    // COD_NIV7 become 0. Codes are placed by position, so the chain must start at level 1 without
    // gaps.
    for (int level = 1; level <= 7; ++level)
        contract[QString("COD_NIV%1").arg(level)] = level <= codes.size() ? codes[level - 1] : "0";
    QMap<QString, QString> employee = common;
    employee["SUS_PATR"] = "'S'";

    // MOVING fixes the pending contracts before anything changes, and the later statements all
    // join it. A last day of 31 March gives a START of 1 April. TERM_END is NULL for type 'I',
    // else the latest date among the contract, BI_HVINT and NM_PRORR. The coalesce calls matter
    // because SQLite's max() of several arguments is NULL if one of them is; an empty text sorts
    // before every date, and date('') is NULL again.
    QString script = "CREATE TEMP TABLE MOVING AS SELECT S.COD_EMPR, S.COD_EMPL, S.NRO_CONT, S.COD_EMDE,"
                     " date(S.FEC_PROC) AS LAST_DAY, date(S.FEC_PROC, '+1 day') AS START,"
                     " iif(upper(C.TIP_CONT) = 'I', NULL, date(max(coalesce(C.FEC_VENC, ''),"
                     "   (SELECT coalesce(max(FEC_VENC), '') FROM BI_HVINT H WHERE H.COD_EMPR = S.COD_EMPR"
                     "    AND H.COD_EMPL = S.COD_EMPL AND H.NRO_CONT = S.NRO_CONT),"
                     "   (SELECT coalesce(max(FEC_FINA), '') FROM NM_PRORR P WHERE P.COD_EMPR = S.COD_EMPR"
                     "    AND P.COD_EMPL = S.COD_EMPL AND P.NRO_CONT = S.NRO_CONT)))) AS TERM_END"
                     " FROM NM_SUSPG S JOIN NM_CONTR C USING (COD_EMPR, COD_EMPL, NRO_CONT)"
                     " WHERE S.COD_EMPR = 1 AND S.EST_ACTU = 'N';";
    const QString byContract = "MOVING M USING (COD_EMPR, COD_EMPL, NRO_CONT)";
    // An employee with two pending contracts has two rows in MOVING, hence the DISTINCT. NOT
    // EXISTS skips those whom the destination already has.
    script += copy("BI_EMPLE", employee,
                   "(SELECT DISTINCT COD_EMPR, COD_EMPL, COD_EMDE FROM MOVING) M USING (COD_EMPR, COD_EMPL)"
                   " WHERE NOT EXISTS (SELECT 1 FROM BI_EMPLE D WHERE D.COD_EMPR = M.COD_EMDE"
                   " AND D.COD_EMPL = M.COD_EMPL)");
    script += copy("NM_CONTR", contract, byContract);
    for (const char* table : {"NM_DECON", "NM_HOCOF", "NM_CUENT", "NM_DISEV"})
        script += copy(table, common, byContract);
    // Comes after the copies, which must read the origin's contracts before they are ended.
    // M.COD_EMPR is the origin company, so the rows just inserted for the destination are left
    // alone. 'SUS' and 'VAC' are the values that Options gives the server in COD_MDEJ and
    // COD_ESC2.
    script +=
        "UPDATE NM_CONTR SET IND_ACTI = 'I', FEC_DEJA = M.LAST_DAY, FEC_NOVE = M.LAST_DAY,"
        " COD_MDEJ = 'SUS', COD_ESCA = 'VAC', ACT_USUA = 'NOMINA', ACT_HORA = datetime('now'), ACT_ESTA = 'M'"
        " FROM MOVING M WHERE NM_CONTR.COD_EMPR = M.COD_EMPR AND NM_CONTR.COD_EMPL = M.COD_EMPL"
        " AND NM_CONTR.NRO_CONT = M.NRO_CONT;"
        "UPDATE NM_SUSPG SET EST_ACTU = 'S', ACT_USUA = 'NOMINA', ACT_HORA = datetime('now'), ACT_ESTA = 'M'"
        " FROM MOVING M WHERE NM_SUSPG.COD_EMPR = M.COD_EMPR AND NM_SUSPG.COD_EMPL = M.COD_EMPL"
        " AND NM_SUSPG.NRO_CONT = M.NRO_CONT;";
    return script;
}

} // namespace

void AddMoves()
{
    for (const int contracts : {1'000, 10'000}) {
        const Results::Fixture<Served> served;
        // Shared, because the preparation fills it and the measured work reads it later, each
        // through its own copy of the pointer.
        auto seen = std::make_shared<QString>();
        Results::Add(Pairs::ServerMove(contracts), 1,
                     {[served, seen, contracts] {
                          Served& run = *served;
                          Variant reply;
                          const int result =
                              run.Client.AppServer().Generic(Package(run.Session, contracts, *seen), reply);
                          // On any result but 0, the first element of the reply is used as the
                          // message.
                          Require(result == 0, "El servidor respondió: " + reply.At(0).AsString());
                          Require(
                              Moved(run.File) == contracts,
                              QString("Se movieron %1 de %2 contratos").arg(Moved(run.File)).arg(contracts));
                      },
                      [served, seen, contracts] {
                          // A run uses up its population, so each iteration needs a new file and a
                          // new server. The old server is let go before the new one starts, and
                          // Seen must then ask the new one.
                          served.Anew(Data::FreshPopulation(contracts))();
                          *seen = Seen(*served, contracts);
                      },
                      served.Drop()});

        auto database = std::make_shared<QString>();
        Results::Add(Pairs::SetBasedMove(contracts), 1,
                     {[database, contracts] {
                          // Opening the database and composing the script count towards the time;
                          // copying the file does not.
                          SqliteConnection data = DatabaseFiles(*database).OpenData();
                          data.ExecuteScript("BEGIN;" + SetBasedMove(data) + "COMMIT;");
                          Require(Moved(*database) == contracts, "The set-based SQL moved another number");
                      },
                      [database, contracts] { *database = Data::FreshPopulation(contracts); }});
    }
}
