/*
 * Reads the pending substitution of a contract together with what decides whether it can go ahead:
 * its destination, dates and activity. When that finds nothing, a second query tells why, so
 * WhyNotPending is meant to follow an empty Read with the same bindings.
 */
#include "suite/server/substitution/PendingMove.h"

#include "platform/runtime/Text.h"

namespace {

// Read takes the columns by position, so their order must match it. The end of the term is the
// latest of three dates: 2023-12-31 in the contract and 2024-06-30 in an extension give the
// latter. SQLite's max of several arguments is null if one of them is, hence each coalesce to an
// empty text, which date() turns into null when no date exists.
constexpr const char* Sql = R"(
    SELECT EXISTS (SELECT 1 FROM GN_EMPRE WHERE COD_EMPR = S.COD_EMDE), S.COD_EMDE, date(S.FEC_PROC),
           EXISTS (SELECT 1 FROM NM_CONTR
                   WHERE COD_EMPR = S.COD_EMDE AND COD_EMPL = :EMPLOYEE AND NRO_CONT = :CONTRACT),
           upper(C.IND_ACTI) = 'A', upper(C.IND_ACTI) IN ('I', 'R'), date(C.FEC_DEJA),
           iif(upper(C.TIP_CONT) = 'I', NULL, date(max(
               coalesce(C.FEC_VENC, ''),
               (SELECT coalesce(max(FEC_VENC), '') FROM BI_HVINT
                WHERE COD_EMPR = :ORIGIN AND COD_EMPL = :EMPLOYEE AND NRO_CONT = :CONTRACT),
               (SELECT coalesce(max(FEC_FINA), '') FROM NM_PRORR
                WHERE COD_EMPR = :ORIGIN AND COD_EMPL = :EMPLOYEE AND NRO_CONT = :CONTRACT))))
    FROM NM_SUSPG S JOIN NM_CONTR C USING (COD_EMPR, COD_EMPL, NRO_CONT)
    WHERE COD_EMPR = :ORIGIN AND COD_EMPL = :EMPLOYEE AND NRO_CONT = :CONTRACT AND S.EST_ACTU = 'N')";

constexpr const char* StateSql = R"(
    SELECT (SELECT upper(EST_ACTU) FROM NM_SUSPG
            WHERE COD_EMPR = :ORIGIN AND COD_EMPL = :EMPLOYEE AND NRO_CONT = :CONTRACT),
           EXISTS (SELECT 1 FROM NM_CONTR
                   WHERE COD_EMPR = :ORIGIN AND COD_EMPL = :EMPLOYEE AND NRO_CONT = :CONTRACT))";

// A null or unreadable date becomes an unset one, which callers test with IsSet.
DateTime DateIn(const Variant& isoText)
{
    return TryFromIsoText(isoText.AsString()).value_or(DateTime());
}

} // namespace

PendingMoveQuery::PendingMoveQuery(SqliteConnection& data) : query_(data, Sql), state_(data, StateSql) {}

std::optional<PendingMove> PendingMoveQuery::Read(const Bindings& contract)
{
    // Without a match, value(0) gives an empty row instead of failing.
    const VariantArray row = query_.Rows(contract).value(0);
    if (row.isEmpty())
        return std::nullopt;
    return PendingMove{.DestinationExists = row[0].AsBoolean(),
                       .Destination = row[1].AsInteger(),
                       .ProcessDate = DateIn(row[2]),
                       .AlreadyInDestination = row[3].AsBoolean(),
                       .IsActive = row[4].AsBoolean(),
                       .HasLeft = row[5].AsBoolean(),
                       .LeavingDate = DateIn(row[6]),
                       .TermEnd = DateIn(row[7])};
}

QString PendingMoveQuery::WhyNotPending(const Bindings& contract)
{
    // This SELECT has no FROM, so it yields a row even for an unknown contract; the state is then
    // null.
    const VariantArray row = state_.Rows(contract).value(0);
    const Variant state = row.value(0);
    if (state.IsNull())
        return "No tiene una sustitución pendiente en la empresa de origen.";
    if (Trim(state.AsString()) == "S")
        return "Ya fue sustituido.";
    if (Trim(state.AsString()) != "N")
        return QString("Su sustitución no está pendiente: su estado es '%1'.").arg(Trim(state.AsString()));
    // The join in the first query drops a substitution whose contract is missing, which is the
    // case told here.
    if (!row.value(1).AsBoolean())
        return "El contrato no existe en la empresa de origen.";
    return "No se pudo leer su sustitución pendiente.";
}
