#pragma once

#include "platform/data/Statement.h"
#include "suite/server/database/ClientSql.h"

/// The rows of a data provider. Only "DtsPTemporal" runs the client's text; the others have their own.
Table ProviderRows(ClientSql& database, const QString& provider, const QString& sql,
                   const QList<Param>& params);
