#include "suite/server/Lookups.h"

#include "platform/runtime/Text.h"

VariantArray PlaceNames(SqliteConnection& database, const VariantArray& codes)
{
    constexpr const char* Country = "SELECT NOM_PAIS FROM GN_PAISE WHERE COD_PAIS = :PAIS";
    constexpr const char* Division = "SELECT NOM_MPIO FROM GN_DIVIP WHERE COD_PAIS = :PAIS"
                                     " AND COD_DPTO = :DPTO AND COD_MPIO = :MPIO AND COD_LOCA = :LOCA";

    // A place's own row has 0 for every level below it.
    Bindings key{{"PAIS", 0}, {"DPTO", 0}, {"MPIO", 0}, {"LOCA", 0}};
    VariantArray names;
    for (int level = 0; level < key.size(); ++level) {
        const int code = codes.value(level).AsInteger();
        key[level].Value = code;
        const Variant name = code == 0 ? "" : database.Value(level == 0 ? Country : Division, key);
        names << (name.IsEmpty() ? "NO EXISTE" : name.AsString());
    }
    return names;
}

QString CalendarType(SqliteConnection& database, int company, int group)
{
    const Variant type =
        database.Value("SELECT TIP_CALE FROM NM_GPROT WHERE COD_EMPR = :COMPANY AND COD_GPRO = :GROUP",
                       {{"COMPANY", company}, {"GROUP", group}});
    return IsBlank(type.AsString()) ? "C" : type.AsString();
}

QString ProgramPaths(SqliteConnection& database, const QString& programs,
                     const std::function<bool()>& abandoned)
{
    constexpr int ProgramsBetweenChecks = 10'000;

    SqliteStatement lookup(database,
                           "SELECT RUT_PROG FROM GN_PROGR WHERE upper(rtrim(COD_PROG)) = upper(:CODE)");
    // A list may name the same program many times, and be as long as a request; a path may be as long as a
    // value. The module asks for a few programs at a time, so only the first ones found are kept, and the
    // answer is refused once it would be longer than a value may be.
    constexpr qsizetype MostKept = 1'000;
    constexpr qsizetype LongestAnswer = qsizetype(16) << 20;

    QHash<QString, QString> found;
    QString paths;
    int count = 0;
    ForEachCommaItem(programs, [&](const QString& program) {
        if (++count % ProgramsBetweenChecks == 0 && abandoned())
            throw Exception("Se perdió la conexión con el cliente.");
        const QString code = Trim(program);
        const auto kept = found.constFind(code);
        const QString path =
            kept != found.cend() ? *kept : lookup.Rows({{"CODE", code}}).value(0).value(0).AsString();
        if (kept == found.cend() && found.size() < MostKept)
            found.insert(code, path);
        AppendCommaItem(paths, path);
        if (paths.size() > LongestAnswer)
            throw Exception(
                QString("Las rutas de los programas pedidos exceden el tamaño de una respuesta: más "
                        "de %1 millones de caracteres. Pida menos programas a la vez.")
                    .arg(LongestAnswer >> 20));
    });
    return paths;
}
