/*
 * Gives a dataset its rows either from its local base or, through the connection in RemoteServer,
 * from a provider that receives the SQL and its parameters.
 */
#include "platform/remote/SClientDataSet.h"

#include "platform/runtime/Text.h"

SClientDataSet::SClientDataSet(QObject* owner, const QString& name, const QString& sql,
                               const QList<DataType>& paramTypes)
    : ClientDataSet(owner, name), Statement(static_cast<DataSet&>(*this))
{
    SetSQL(sql);
    Q_ASSERT(paramTypes.size() <= Params.size());
    for (qsizetype index = 0; index < paramTypes.size(); ++index)
        Params[index].Type = paramTypes[index];
}

bool SClientDataSet::IsLocal() const
{
    // ProviderName starts as QueryProvider, so a dataset without a server counts as local only
    // once that name is blanked.
    return !RemoteServer && IsBlank(ProviderName);
}

Table SClientDataSet::Fetch()
{
    if (IsLocal())
        return ClientDataSet::Fetch();
    if (!RemoteServer)
        throw Exception("La consulta " + QuotedStr(Name()) + " no tiene un servidor asignado.");
    return RemoteServer->AppServer().GetRecords(ProviderName, SQL(), Params);
}
