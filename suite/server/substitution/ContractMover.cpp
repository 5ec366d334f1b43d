/*
 * Moves one pending contract at a time from the session's company to the destination. It reads the
 * pending move, gathers the reasons against it, and only when there are none writes the copy,
 * closes the origin contract and marks the move done, as the options ask. The writes run within a
 * savepoint, so a constraint violation undoes that contract alone and becomes one more reason.
 * Statements are prepared once and reused with each contract's bindings.
 */
#include "suite/server/substitution/ContractMover.h"

#include "platform/runtime/Clock.h"

namespace {

constexpr const char* Inactivate =
    "IND_ACTI = 'I', FEC_DEJA = :LAST_DAY, FEC_NOVE = :LAST_DAY,"
    " COD_MDEJ = :REASON, COD_ESCA = iif(:POST_STATE = '', COD_ESCA, :POST_STATE)";

// OfOriginContract limits each update to the contract's rows in the origin company, so the copy
// just written is not touched.
SqliteStatement PrepareUpdate(SqliteConnection& data, const QString& table, const QString& assignments)
{
    return {data, QString("UPDATE %1 SET %2, ACT_USUA = :USER, ACT_HORA = :NOW, ACT_ESTA = 'M' WHERE %3")
                      .arg(table, assignments, OfOriginContract)};
}

QString DateText(DateTime date)
{
    return Variant(date).AsString();
}

/// Not set for a contract that has no end.
DateTime LastDay(const PendingMove& pending)
{
    // The leaving date counts only for somebody who has left; otherwise, or when it is missing,
    // the end of the term decides.
    return pending.HasLeft && pending.LeavingDate.IsSet() ? pending.LeavingDate : pending.TermEnd;
}

} // namespace

ContractMover::ContractMover(SqliteConnection& data, const Login& login, const SubstitutionOptions& options,
                             std::optional<ContractKey> reviewed)
    : data_(data), login_(login), options_(options),
      reviewed_(std::move(reviewed)), constants_{{"USER", login.UserCode},
                                                 {"NOW", ToIsoText(Now())},
                                                 {"STATE", options.EmployeeState},
                                                 {"REASON", options.LeavingReason},
                                                 {"POST_STATE", options.PostState}},
      pending_(data), fromOrigin_(data, RowSource::Stored),
      inactivate_(PrepareUpdate(data, "NM_CONTR", Inactivate)),
      markDone_(PrepareUpdate(data, "NM_SUSPG", "EST_ACTU = 'S'")), savepoint_(data, "SAVEPOINT contract"),
      undo_(data, "ROLLBACK TO contract"), release_(data, "RELEASE contract")
{
    // These statements read the staged twins, so they are prepared only when there is a reviewed
    // contract. Copier(true) relies on it: its callers pass true only after a match with
    // reviewed_.
    if (reviewed_)
        fromTemplates_.emplace(data, RowSource::Reviewed);
}

QStringList ContractMover::Move(const ContractKey& contract)
{
    if (contract.Company != login_.Company)
        return {QString("Pertenece a la empresa %1, que no es la de la sesión.").arg(contract.Company)};

    Bindings move{
        {"ORIGIN", contract.Company}, {"EMPLOYEE", contract.EmployeeValue()}, {"CONTRACT", contract.Number}};
    // Reading needs just the three values of the key; the bindings below depend on what it finds.
    const std::optional<PendingMove> pending = pending_.Read(move);
    if (!pending)
        return {pending_.WhyNotPending(move)};

    // Has to pass before the dates are derived, since it refuses a move without a process date.
    QStringList problems = Obstacles(*pending);
    if (!problems.isEmpty())
        return problems;

    // A process date of 30 June gives 30 June as the last day and 1 July as the start, so the two
    // contracts neither overlap nor leave a gap.
    move << Bindings{{"DESTINATION", pending->Destination},
                     {"LAST_DAY", pending->ProcessDate},
                     {"START", pending->ProcessDate + 1},
                     {"TERM_END", pending->TermEnd.IsSet() ? Variant(pending->TermEnd) : Null}}
         << constants_;
    if (options_.CreateInDestination)
        problems = DestinationProblems(contract, *pending, move);
    if (!problems.isEmpty())
        return problems;

    // Nothing has been written up to here, so the returns above need no undoing.
    savepoint_.Execute();
    try {
        Write(contract, *pending, move);
    } catch (const ConstraintViolation& violation) {
        // ROLLBACK TO undoes the writes but leaves the savepoint open, which is why the release
        // below runs on both paths.
        undo_.Execute();
        problems << violation.Message();
    }
    release_.Execute();
    return problems;
}

QStringList ContractMover::Obstacles(const PendingMove& pending) const
{
    QStringList problems;
    if (pending.Destination == 0)
        problems << "No se ha establecido la empresa de destino.";
    else if (pending.Destination == login_.Company)
        problems << "La empresa de destino es la misma de origen.";
    else if (!pending.DestinationExists)
        problems << QString("La empresa de destino %1 no existe.").arg(pending.Destination);

    if (!pending.ProcessDate.IsSet())
        problems << "No tiene definida fecha de proceso.";
    if (options_.OnlyActive && !pending.IsActive)
        problems << "El contrato no está activo.";

    // A contract that ends on the process date itself is accepted, as is one without an end; only
    // an earlier day is an interruption.
    const DateTime lastDay = LastDay(pending);
    if (options_.RefuseInterrupted && lastDay.IsSet() && lastDay < pending.ProcessDate)
        problems
            << QString("El contrato terminó el %1, antes de la fecha de proceso.").arg(DateText(lastDay));
    return problems;
}

QStringList ContractMover::DestinationProblems(const ContractKey& contract, const PendingMove& pending,
                                               const Bindings& move)
{
    if (pending.AlreadyInDestination)
        return {"El contrato ya existe en la empresa de destino."};

    // The whole key has to match. Without a reviewed contract the comparison is false, and the
    // origin's rows are checked.
    const bool reviewed = contract == reviewed_;
    const QStringList missing = Copier(reviewed).Check.Problems(move);
    return reviewed ? missing + TemplateConflicts(pending.ProcessDate + 1) : missing;
}

/// The new contract is active and follows the old one without gap or overlap. A user who reviewed
/// something else is told so, rather than overruled.
QStringList ContractMover::TemplateConflicts(DateTime start)
{
    const Table table = data_.Select("SELECT date(FEC_INGR) AS START, trim(upper(IND_ACTI)) AS STATE FROM " +
                                     SourceTable(RowSource::Reviewed, ContractsTable.Name));
    const NamedRow row(table, 0);

    QStringList problems;
    // An empty date or state is no conflict, because the copy sets both itself.
    if (row["START"].HasValue() && row["START"].AsDateTime() != start)
        problems << QString("La 'Fecha inicio' debe ser el %1, el día siguiente a la fecha de proceso.")
                        .arg(DateText(start));
    if (const QString state = row["STATE"].AsString(); !state.isEmpty() && state != "A")
        problems << "El 'Indicador actividad' del nuevo contrato debe ser activo.";
    return problems;
}

void ContractMover::Write(const ContractKey& contract, const PendingMove& pending, const Bindings& move)
{
    // Copying comes before the inactivation: COD_MDEJ is copied from the origin's row as it
    // stands, so in the other order the new contract would take the old one's leaving reason.
    if (options_.CreateInDestination) {
        // The reviewed employee may have another contract that comes first.
        Copier(reviewed_ && reviewed_->Employee == contract.Employee).CopyEmployee(move);
        Copier(contract == reviewed_).CopyContract(move);
    }
    // Somebody who had left already keeps the true date and reason.
    if (options_.InactivateOrigin && !pending.HasLeft)
        inactivate_.Execute(move);
    // The pending query accepts only the state 'N', so from here on a second attempt at this
    // contract is refused.
    markDone_.Execute(move);
}
