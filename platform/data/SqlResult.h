#pragma once

#include "platform/data/Statement.h"

#include <QVariant>

class QSqlQuery;

// Values and results on their way between Qt SQL and the datasets.

/// A parameter's value as that query's driver takes it. SQLite keeps dates as ISO text.
QVariant ValueToBind(const QSqlQuery& query, const Param& param);

/// The remaining rows of a query that has run. A column without a declared type takes it from its values.
Table ReadResult(QSqlQuery& query);
