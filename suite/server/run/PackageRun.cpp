#include "suite/server/run/PackageRun.h"

#include "platform/data/XmlPacket.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Text.h"
#include "suite/server/database/ClientSql.h"

#include <algorithm>

namespace {

/// One failure, as the client's error list takes it.
QString ErrorListXml(const QString& key, const QString& message)
{
    using enum DataType;
    return WritePacket({{{"Fecha", {DateTime}},
                         {"Tipo", {Text, 25}},
                         {"Clave", {Text, 250}},
                         {"Mensaje", {Text, 4000}},
                         {"Entorno", {Text, 5}}},
                        {{Now(), "ERROR", key, message.simplified(), "SRV"}}});
}

QString Records(qsizetype count)
{
    return count == 1 ? QString("1 registro") : QString("%1 registros").arg(count);
}

/// Whether the rows first to last of what was read before are all among the rows read now, which lack
/// those that the run's earlier packages have dealt with.
bool StillAmong(const Table& before, Table now, int first, int last)
{
    std::ranges::sort(now.Rows);
    const qsizetype end = std::min<qsizetype>(last, before.Rows.size());
    for (qsizetype row = std::max(first, 1) - 1; row < end; ++row)
        if (!std::ranges::binary_search(now.Rows, before.Rows[row]))
            return false;
    return true;
}

} // namespace

PackageRun::PackageRun(ServerContext& context, SqliteConnection& database, const Login& login,
                       const ClientLink& link, ReceivedPackage package)
    : Caller(login), Files(context.Files), Package(std::move(package)), database_(database), link_(link),
      statementBudget_(context.StatementBudget), state_(context.Runs.Join(Package)),
      journal_(database, login, Package)
{
}

Outcome PackageRun::Perform(void (*work)(PackageRun&))
{
    Outcome outcome;
    try {
        work(*this);
        if (refused_ > 0)
            outcome =
                Outcome::Failure(QString("Registros rechazados: %1 de %2.").arg(refused_).arg(processed_));
    } catch (const Exception& error) {
        outcome = Abort(error.Message());
    }
    outcome.Output = Markers(outcome);
    return outcome;
}

Table PackageRun::Population(const QStringList& columns)
{
    // A client without a population still sends a package.
    if (IsBlank(Package.Sql) && Package.Last == 0)
        return {};

    const auto read = [this] {
        const auto interrupted = [this] { return state_->Cancelled || link_.IsLost(); };
        try {
            return ClientSql(database_, interrupted, statementBudget_).Select(Package.Sql);
        } catch (const Exception&) {
            StopIfInterrupted();
            throw;
        }
    };
    bool readHere = false;
    // The client's packages are ranges of the rows in the order in which it holds them.
    Table population = state_->Population([&] {
        readHere = true;
        return Package.Seen ? Package.Seen->Arranged(read()) : read();
    });
    for (const QString& column : columns)
        if (population.IndexOf(column) < 0)
            throw Exception(QString("La población no tiene la columna %1.").arg(column));
    // The package's range counts in the rows that the client saw: in other rows it would take records
    // that the clerk never chose, and leave some that they did. A client that doesn't say how many it saw
    // saw at least those of its range.
    const qsizetype rows = population.Rows.size();
    const int counted = Package.Counted.value_or(Package.Last);
    if (Package.Counted ? rows != counted : rows < counted)
        throw Exception(
            QString(
                "La población tenía %1 cuando se consultó y ahora tiene %2. Consulte la población de nuevo.")
                .arg(Records(counted), Records(rows)));
    // As many rows may be others: one that stopped being pending and one that became so, or a contract
    // whose destination changed. The clerk chose what the grid showed.
    // A later package takes its range from what the first one read, which is what the clerk's rows were
    // compared with; another writer may have changed them since.
    if ((Package.Seen && !Package.Seen->SameAs(population, Package.First, Package.Last)) ||
        (!readHere && !StillAmong(population, read(), Package.First, Package.Last)))
        throw Exception(
            "Los registros de la población cambiaron desde que se consultó. Consulte la población de nuevo.");
    return population;
}

void PackageRun::ForEachRecord(const Table& population, const QString& activity,
                               const std::function<RecordResult(const NamedRow&)>& handle)
{
    const int total = static_cast<int>(population.Rows.size());
    for (int number = std::max(Package.First, 1); number <= std::min(Package.Last, total); ++number) {
        StopIfInterrupted();
        const RecordResult result = handle(NamedRow(population, number - 1));

        ++processed_;
        refused_ += !result.Problems.isEmpty();
        for (const QString& problem : result.Problems)
            journal_.Log(QString("<b>%1:</b>  %2").arg(result.Label, problem));
        journal_.Progress = {activity, ++state_->RecordsDone, total, result.Code, result.Name};
        journal_.FlushIfDue();
    }
    journal_.Flush();
    StopIfInterrupted();
}

void PackageRun::StopIfInterrupted()
{
    cancelled_ = state_->Cancelled;
    if (cancelled_)
        throw Exception("El proceso fue cancelado por el usuario.");
    if (link_.IsLost())
        throw Exception("Se perdió la conexión con el cliente.");
}

Outcome PackageRun::Abort(const QString& reason)
{
    processed_ = 0;
    journal_.Log(QString("No se guardó ningún cambio del paquete %1. %2").arg(Package.Number).arg(reason));
    try {
        journal_.Flush();
    } catch (const Exception& error) {
        return Outcome::Failure(reason + " No se pudo escribir el log. " + error.Message());
    }
    return Outcome::Failure(reason);
}

VariantArray PackageRun::Markers(const Outcome& outcome) const
{
    const QString name =
        QString("Paquete %1 [%2,%3]").arg(Package.Number).arg(Package.First).arg(Package.Last);

    VariantArray markers{"<%REGPROC%>" + QString::number(processed_)};
    if (cancelled_)
        markers << "<%CANCELADO%>1";
    if (Package.Debug)
        markers << QString("<%TEXTOLOG%>[SRV %1] %2: procesados %3, rechazados %4")
                       .arg(Now().ToQTime().toString("hh:mm:ss"), name)
                       .arg(processed_)
                       .arg(refused_);
    if (outcome.Result != 0)
        markers << "<%XMLERRORS%>" + ErrorListXml(name, outcome.Error);
    return markers;
}
