#include "suite/server/Providers.h"

#include "platform/runtime/Text.h"

namespace {

// The session number alone tells whose rows they are, so the user and program parameters, which clients
// send without a value, are not needed.
constexpr const char* RunLog =
    "SELECT COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG, FEC_PROC, RMT_ERRO, TXT_ERRO FROM GN_DLOGE"
    " WHERE COD_EMPR = :PSM_COD_EMPR AND RMT_LOGP = :PIN_RMT_LOGP ORDER BY RMT_THRD, RMT_ERRO";
constexpr const char* ProcessRegister =
    "SELECT * FROM GN_RGPRO WHERE COD_EMPR = :PSM_COD_EMPR AND RMT_IPRO = :PIN_RMT_IPRO";

QString ProviderSql(const QString& provider, const QString& clientSql)
{
    if (SameText(provider, u"DtsPTemporal"))
        return clientSql;
    if (SameText(provider, u"DtsPGnDloge") || SameText(provider, u"DtsPError"))
        return RunLog;
    if (SameText(provider, u"DtsPGnRgpro"))
        return ProcessRegister;
    throw Exception(QString("El servidor no tiene el proveedor '%1'.").arg(provider));
}

/// A date may arrive as its serial number, which would never equal the stored text.
Variant ValueOf(const Param& param)
{
    if (param.Value.HasValue() && param.Type == DataType::Date)
        return param.Value.AsDateTime().DatePart();
    if (param.Value.HasValue() && param.Type == DataType::DateTime)
        return param.Value.AsDateTime();
    return param.Value;
}

} // namespace

Table ProviderRows(ClientSql& database, const QString& provider, const QString& sql,
                   const QList<Param>& params)
{
    Bindings values;
    for (const Param& param : params)
        values << Binding{param.Name, ValueOf(param)};
    return database.Select(ProviderSql(provider, sql), values);
}
