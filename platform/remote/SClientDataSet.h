#pragma once

#include "platform/data/ClientDataSet.h"
#include "platform/data/Statement.h"
#include "platform/remote/SDCOMConnection.h"

#include <QPointer>

/// A client dataset that opens by asking a provider of the application server for its rows.
class SClientDataSet : public ClientDataSet, public Statement {
    Q_OBJECT

public:
    /// The provider that runs whatever query the dataset carries.
    static constexpr const char* QueryProvider = "DtsPTemporal";

    /// The types are those of the text's parameters, in their order.
    explicit SClientDataSet(QObject* owner = nullptr, const QString& name = {}, const QString& sql = {},
                            const QList<DataType>& paramTypes = {});

    QPointer<SDCOMConnection> RemoteServer;
    QString ProviderName = QueryProvider;

    bool IsLocal() const override;
    /// The SQL and the command text are one text.
    QString CommandText() const override { return SQL(); }

protected:
    Table Fetch() override;
};
