/*
 * Carries out one run from the received package to the commit. The options are checked and the
 * templates staged before the transaction begins, so a package that fails there never opens one.
 * The population is then read inside it, compared with the reviewed contract if there is one, and
 * handed record by record to a single mover.
 */
#include "suite/server/substitution/Substitution.h"

#include "platform/runtime/Text.h"
#include "suite/server/run/PackageRun.h"
#include "suite/server/substitution/ContractMover.h"
#include "suite/server/substitution/ReviewedTemplates.h"

namespace {

// An empty population raises too. The company is also compared with the caller's, apart from the
// match with a row.
void RequireInPopulation(const ContractKey& reviewed, const Table& population, int company)
{
    for (qsizetype row = 0; row < population.Rows.size(); ++row)
        if (reviewed.Company == company && ContractKey::Of(NamedRow(population, row)) == reviewed)
            return;
    throw Exception("Los parámetros por contrato no corresponden a ningún contrato de la población.");
}

RecordResult MoveRecord(ContractMover& mover, const NamedRow& row)
{
    const ContractKey key = ContractKey::Of(row);
    // The outer Trim removes the joining space when either name is empty.
    const QString name = Trim(Trim(row["NOM_EMPL"].AsString()) + ' ' + row["APE_EMPL"].AsString());

    // Problems come back as a list, not as an exception; each gets the name and contract number in
    // front, so that it can be read alone in a report.
    QStringList problems = mover.Move(key);
    for (QString& problem : problems)
        problem = Trim(QString("%1 (contrato %2). %3").arg(name, key.Number, problem));
    // The format 'f' with no decimals writes all digits, 1010203040, where the default would give
    // 1.0102e+09.
    return {key.Employee, name, QString::number(key.Employee, 'f', 0), problems};
}

} // namespace

void Substitute(PackageRun& run)
{
    SqliteConnection data = run.Files.OpenData();
    const SubstitutionOptions options(run.Package.Input);
    options.Check(data, run.Caller.Company);
    const std::optional<ContractKey> reviewed =
        options.ByContract ? std::optional(StageTemplates(data, run.Package.Input)) : std::nullopt;

    // Read once no other writer can change the rows, so that those compared with what the clerk saw are
    // those that move: a change committed while the package waited is a change too.
    SqliteTransaction transaction(data, [&] { run.StopIfInterrupted(); });
    const Table population = run.Population({"COD_EMPR", "COD_EMPL", "NRO_CONT"});
    if (reviewed)
        RequireInPopulation(*reviewed, population, run.Caller.Company);
    ContractMover mover(data, run.Caller, options, reviewed);
    run.ForEachRecord(population, "Sustituyendo contratos",
                      [&](const NamedRow& row) { return MoveRecord(mover, row); });
    // An exception from any step above skips this line.
    transaction.Commit();
}
