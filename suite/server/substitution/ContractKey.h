#pragma once

#include "platform/runtime/Text.h"
#include "suite/server/database/NamedRow.h"

struct ContractKey {
    int Company = 0;
    double Employee = 0;
    QString Number;

    static ContractKey Of(const NamedRow& row)
    {
        return {row["COD_EMPR"].AsInteger(), row["COD_EMPL"].AsFloat(),
                Unpadded(row["NRO_CONT"].AsString()).toString()};
    }

    /// An identification is whole. Bound as an integer it equals a number, and also its digits in a column
    /// declared as text, as a table imported from a file has them: bound as a double it would be compared
    /// there with "1010203040.0".
    Variant EmployeeValue() const
    {
        const auto whole = static_cast<qint64>(Employee);
        return double(whole) == Employee ? Variant(whole) : Variant(Employee);
    }

    friend bool operator==(const ContractKey&, const ContractKey&) = default;
};

/// The condition that selects a contract's rows in its origin company.
inline constexpr const char* OfOriginContract =
    "COD_EMPR = :ORIGIN AND COD_EMPL = :EMPLOYEE AND NRO_CONT = :CONTRACT";
