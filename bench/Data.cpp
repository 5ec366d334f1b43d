/*
 * Builds the SQLite databases of the measurements by running SQL over the prepared sample. Make
 * keeps one file per name, and its temporary table COPIES is the row source for the scripts that
 * Population and Tree pass to it. CopyRows turns the model's rows in one table into rows for the
 * copied employees. FreshPopulation copies the finished file, so that work which writes leaves the
 * shared one as it was.
 */
#include "bench/Data.h"

#include "suite/server/database/DatabaseFiles.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

/// The tables whose rows belong to an employee or a contract.
constexpr const char* PeopleTables[] = {"BI_EMPLE", "NM_CONTR", "NM_DECON", "NM_HOCOF", "NM_CUENT",
                                        "NM_DISEV", "NM_HSUEL", "BI_HVINT", "NM_PRORR", "NM_SUSPG"};

QString Folder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

/// A database with the sample, to which the script was applied, made on the first call for its name. The
/// temporary table COPIES numbers its rows from 1 to `count`.
QString Make(const QString& name, int count, const std::function<QString(SqliteConnection&)>& script)
{
    const QString file = Folder() + "/" + name + ".db";
    // The file's presence alone marks it as made, so the name must hold whatever shapes the
    // contents, as the count in "poblacion-1000" does.
    if (QFile::exists(file))
        return file;
    const DatabaseFiles files(file);
    files.Prepare();
    {
        // The inner block closes this connection before the path goes back to a caller who may
        // copy the file.
        SqliteConnection data = files.OpenData();
        data.Execute("CREATE TEMP TABLE COPIES (N INTEGER PRIMARY KEY)");
        // A count of 3 gives 1, 2 and 3. The first row is unconditional, so a count of 0 would
        // still give one.
        data.Execute("WITH RECURSIVE S (N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM S WHERE N < :COUNT)"
                     " INSERT INTO COPIES SELECT N FROM S",
                     {{"COUNT", count}});
        // The script is composed before BEGIN runs. One transaction spares a commit per statement,
        // and ANALYZE comes last so that the planner's statistics describe the grown tables.
        data.ExecuteScript("BEGIN;" + script(data) + "COMMIT; ANALYZE;");
        // Copies of the file must hold everything.
        data.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    return file;
}

QString CopyRows(SqliteConnection& data, const QString& table)
{
    QStringList columns;
    QStringList values;
    for (const QString& column : data.ColumnNames(table)) {
        columns << column;
        // Copy 1 becomes employee 3000000001, copy 2 becomes 3000000002.
        if (column == "COD_EMPL")
            values << QString("%1 + N").arg(Data::FirstCopy);
        else if (column == "NRO_CUEN")
            // An account number belongs to one employee, and holds the identification.
            values << QString("replace(NRO_CUEN, '%1', %2 + N)").arg(Data::Model).arg(Data::FirstCopy);
        else if (column == "APE_EMPL")
            // Names differ, as they do in a real population.
            values << "APE_EMPL || ' ' || N";
        else
            values << column;
    }
    // The join with COPIES multiplies: two rows of the model and 1000 copies give 2000 rows. The
    // first arg call fills %1 to %3 in one pass, and Model then takes %4.
    return QString("INSERT INTO %1 (%2) SELECT %3 FROM %1, COPIES WHERE COD_EMPR = 1 AND COD_EMPL = %4;")
        .arg(table, columns.join(", "), values.join(", "))
        .arg(Data::Model);
}

} // namespace

namespace Data {

QString Population(int contracts)
{
    return Make(QString("poblacion-%1").arg(contracts), contracts, [](SqliteConnection& data) {
        QString script;
        for (const char* table : PeopleTables)
            script += CopyRows(data, table);
        // Runs after the copying, which still needs the model's own row as its source.
        return script + QString("DELETE FROM NM_SUSPG WHERE COD_EMPR = 1 AND COD_EMPL < %1;").arg(FirstCopy);
    });
}

QString FreshPopulation(int contracts)
{
    // Counts over the whole program, so no two calls share a name; QFile::copy refuses to
    // overwrite an existing file.
    static int count = 0;
    const QString file = Folder() + QString("/copia-%1.db").arg(++count);
    if (!QFile::copy(Population(contracts), file))
        throw Exception("No se pudo copiar la base de datos a " + file);
    return file;
}

QString Tree(int nodes)
{
    return Make(QString("arbol-%1").arg(nodes), nodes, [](SqliteConnection&) {
        return QString("INSERT INTO GN_ARBOL VALUES (1, 9, 'BI', 'Estructura amplia', 1, 'N');"
                       "INSERT INTO GN_NIVEL SELECT 1, 9, 'BI', 1, N, 0, 'Dependencia ' || N FROM COPIES;"
                       "INSERT INTO GN_ANIVE SELECT 1, 9, 'BI', 100000 + N, 0, 1, N, 0 FROM COPIES;");
    });
}

// Only rows of company 1 with EST_ACTU 'N' match, so once a move has set them to 'S' the same
// query finds nothing.
QString PopulationSql()
{
    return "SELECT DISTINCT S.COD_EMPR, S.COD_EMPL, S.NRO_CONT, B.NOM_EMPL, B.APE_EMPL, B.COD_INTE, S.COD_EMDE,"
           " C.COD_CCOS, C.COD_CARG, C.COD_ESCA, C.COD_CENP, C.COD_GPRO, C.COD_TNOM, C.COD_ARBO, C.IDE_ARBO,"
           " C.COD_NIV1, C.COD_NIV2, C.COD_NIV3, C.COD_NIV4, C.COD_NIV5, C.COD_NIV6, C.COD_NIV7, C.RMT_NIVE,"
           " S.FEC_PROC"
           " FROM NM_SUSPG S, NM_CONTR C, BI_EMPLE B"
           " WHERE S.COD_EMPR = C.COD_EMPR AND S.COD_EMPL = C.COD_EMPL AND S.NRO_CONT = C.NRO_CONT"
           " AND C.COD_EMPR = B.COD_EMPR AND C.COD_EMPL = B.COD_EMPL AND S.EST_ACTU = 'N' AND S.COD_EMPR = 1";
}

} // namespace Data
