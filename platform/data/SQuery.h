#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/SDatabase.h"
#include "platform/data/Statement.h"

#include <QPointer>

/// A dataset that runs its statement on a database connection.
class SQuery : public DataSet, public Statement {
    Q_OBJECT

public:
    explicit SQuery(QObject* owner = nullptr, const QString& name = {}, const QString& sql = {});

    QPointer<SDatabase> Connection;

    /// Runs a statement that returns no rows, and returns how many it changed.
    int ExecSQL();

    // Cached updates: the rows appended since the open wait in memory until they are applied. The dataset
    // must have neither index nor filter, and changes to the rows it read are never written.

    QString UpdateTable;
    /// The database gives these their values: the inserts leave them out.
    QStringList GeneratedFields;

    int ChangeCount() const;
    /// Tries to insert every waiting row, and returns how many failed. They all go on waiting.
    int ApplyUpdates();
    /// Drops the waiting rows, once the database has them for good.
    void CommitUpdates();

protected:
    Table Fetch() override;

private:
    SDatabase& RequireConnection() const;

    int fetched_ = 0;
};
