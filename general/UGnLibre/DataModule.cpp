/*
 * Sets up the general library's data module and holds its connection and server settings. The
 * constructor hooks DBGnLibre, so that its session statements run after it connects, and lets the
 * report ask RptErroresGetValue for its values. The date format and the server version are read
 * from an ini file on each call.
 */
#include "forms/general/RptErrores.h"
#include "general/UGnLibre.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <QCoreApplication>

QPointer<TDtmGnLibre> DtmGnLibre;

namespace {

constexpr char ArchivoDeTextos[] = R"(C:\Vorela\Version\Textos.ini)";
constexpr qint16 VersionMSSQLPorDefecto = 65;

} // namespace

TDtmGnLibre::TDtmGnLibre(QObject* owner) : QObject(owner), RptErrores(this, "RptErrores", DisenoRptErrores())
{
    setObjectName("DtmGnLibre");
    DBGnLibre.AfterConnect = [this] { DBGnLibreAfterConnect(DBGnLibre); };
    RptErrores.Subject = "Sustitución patronal - Informe de proceso";
    RptErrores.Author = "Vorela";
    RptErrores.OnGetValue = [this](const QString& name, Variant& value) { RptErroresGetValue(name, value); };
}

QStringList TDtmGnLibre::SentenciasDeSesion(const QString& pStDriver)
{
    // Makes the server read a date text such as 03/04/2024 as 3 April.
    if (SameText(pStDriver, u"MSSQL"))
        return {"SET NOCOUNT OFF", "SET DATEFORMAT dmy"};
    if (SameText(pStDriver, u"ORA"))
        return {"ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'"};
    return {};
}

void TDtmGnLibre::DBGnLibreAfterConnect(SDatabase& Sender)
{
    for (const QString& sentencia : SentenciasDeSesion(Sender.DriverName))
        Sender.ExecSQL(sentencia);
}

QString TDtmGnLibre::FechaServidor(DateTime pDTFecha)
{
    const QString formato = ReadIniValue(ArchivoDeTextos, "FormatoFechaServidor", "Formato");
    if (formato.isEmpty())
        throw Exception("No se ha configurado un formato para fecha de servidor");
    return FormatDateTime(formato, pDTFecha);
}

qint16 TDtmGnLibre::VersionMSSQL()
{
    // A missing entry or one that isn't a number falls back to the default.
    return qint16(
        TryStrToInt(ReadIniValue(ArchivoDeTextos, "VERSION", "MSSQL")).value_or(VersionMSSQLPorDefecto));
}

QString TDtmGnLibre::NombreDelEjecutable()
{
    return ExtractFileName(QCoreApplication::applicationFilePath()).remove(".exe", Qt::CaseInsensitive);
}

void TDtmGnLibre::AsignarConexion(SDatabase& pDataBase)
{
    // Queries are found by ownership, at any depth, so one that has no place under this module
    // keeps its former connection.
    for (SQuery* query : findChildren<SQuery*>())
        query->Connection = &pDataBase;
}
