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

    friend bool operator==(const ContractKey&, const ContractKey&) = default;
};

/// The condition that selects a contract's rows in its origin company.
inline constexpr const char* OfOriginContract =
    "COD_EMPR = :ORIGIN AND COD_EMPL = :EMPLOYEE AND NRO_CONT = :CONTRACT";
