#pragma once

#include "suite/server/database/Sqlite.h"
#include "suite/server/substitution/ContractKey.h"

/// Puts a package's six templates into the connection's tables of RowSource::Reviewed, as rows of the
/// origin company, and returns the contract that they describe. Raises unless that is exactly one.
ContractKey StageTemplates(SqliteConnection& data, const Variant& input);
