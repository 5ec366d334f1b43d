/*
 * Reads the user's choices from a package and rejects those that can't work. The constructor only
 * copies the values; Check looks codes up in the origin company and raises at the first rule
 * broken, so it has to run before anything is moved.
 */
#include "suite/server/substitution/SubstitutionOptions.h"

#include "platform/data/XmlPacket.h"
#include "platform/runtime/Text.h"
#include "suite/server/database/NamedRow.h"
#include "suite/server/run/ReceivedPackage.h"

SubstitutionOptions::SubstitutionOptions(const Variant& input)
{
    const Table table = PacketParameter(input, "CDSPARAMS");
    const NamedRow row(table, 0);
    // Only 1 means by contract; any other value runs the population as a group.
    ByContract = row["PRC_SUST"].AsInteger() == 1;
    OnlyActive = row["PER_SCNA"].AsBoolean();
    RefuseInterrupted = row["VAL_INTC"].AsBoolean();
    CreateInDestination = row["IND_CCED"].AsBoolean();
    // Trimmed, so that a code of blanks counts as empty in Check.
    EmployeeState = Trim(row["COD_ESCA"].AsString());
    InactivateOrigin = row["IND_ICEO"].AsBoolean();
    LeavingReason = Trim(row["COD_MDEJ"].AsString());
    PostState = Trim(row["COD_ESC2"].AsString());
}

void SubstitutionOptions::Check(SqliteConnection& data, int origin) const
{
    // The lookup must end in the name of the code column, because the comparison is appended to
    // it: "... WHERE COD_MDEJ" becomes "... WHERE COD_MDEJ = :CODE AND COD_EMPR = :ORIGIN". No
    // matching row gives an empty value, and that raises.
    const auto requireInOrigin = [&](const QString& label, const QString& lookup, const QString& code) {
        if (data.Value(lookup + " = :CODE AND COD_EMPR = :ORIGIN", {{"CODE", code}, {"ORIGIN", origin}})
                .IsEmpty())
            throw Exception(QString("El %1 '%2' no existe en la empresa de origen.").arg(label, code));
    };

    // It would use up the pending rows and move nobody.
    if (!CreateInDestination && !InactivateOrigin)
        throw Exception(
            "No se pidió crear el contrato en la empresa de destino ni inactivarlo en la de origen.");
    if (CreateInDestination && EmployeeState.isEmpty())
        throw Exception("No se indicó el estado de funcionario del nuevo contrato.");
    if (InactivateOrigin)
        requireInOrigin("motivo de dejación", "SELECT 1 FROM NM_MDEJA WHERE COD_MDEJ", LeavingReason);
    // The post state is optional: an empty one skips the lookup, while the leaving reason above is
    // looked up whenever the origin is inactivated.
    if (InactivateOrigin && !PostState.isEmpty())
        requireInOrigin("estado de cargo", "SELECT 1 FROM NM_ESCAR WHERE COD_ESCA", PostState);
}
