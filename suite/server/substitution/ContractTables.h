#pragma once

#include <QString>

/// A table whose rows go with a contract.
struct ContractTable {
    const char* Name;
    /// The run parameter that carries its template.
    const char* Parameter;
    /// The column that numbers its rows within a contract, if any.
    const char* Consecutive = nullptr;
};

inline constexpr ContractTable EmployeeTable{"BI_EMPLE", "CDSBIEMPLE"};
inline constexpr ContractTable ContractsTable{"NM_CONTR", "CDSNMCONTR"};
inline constexpr ContractTable DetailTables[] = {
    {"NM_DECON", "CDSNMDECON"},
    {"NM_HOCOF", "CDSNMHOCOF", "RMT_HOCO"},
    {"NM_CUENT", "CDSNMCUENT", "RMT_CUEN"},
    {"NM_DISEV", "CDSNMDISEV", "RMT_DISE"},
};

/// Where a contract's data come from: the origin's own rows, or the templates that the user reviewed.
enum class RowSource { Stored, Reviewed };

/// The templates are staged in temporary twins of the tables, so that the same SQL serves both sources.
inline QString SourceTable(RowSource source, const QString& table)
{
    return source == RowSource::Reviewed ? "REVIEWED_" + table : table;
}
