/*
 * Keeps, per session, the state that the packages of one run share, and limits the memory that
 * each user's runs hold in populations. A login hands a session out, a connection holds it, and
 * packages then join its run, which is dropped on closing or when the last hold is released. The
 * registry's lock guards its maps only. Each run has its own lock for reading its population, and
 * each user's share has another for its count. A run's destruction gives its memory back to the
 * share.
 */
#include "suite/server/run/RunRegistry.h"

#include "platform/runtime/Exception.h"
#include "suite/server/run/ReceivedPackage.h"

namespace {

/// What the values take of the heap: their list's block, and the block of each text, byte string and array.
qsizetype MemoryOf(const VariantArray& values)
{
    // Counts capacity and not size, since the block is as large as what was reserved. An array's
    // elements are counted by recursion; kinds that own no block of their own are covered by
    // sizeof(Variant).
    qsizetype memory = values.capacity() * qsizetype(sizeof(Variant)) + BlockOverhead;
    for (const Variant& value : values)
        switch (value.Type()) {
        case Variant::Kind::Text:
            memory += value.AsString().capacity() * qsizetype(sizeof(QChar)) + BlockOverhead;
            break;
        case Variant::Kind::Bytes: memory += value.AsBytes().capacity() + BlockOverhead; break;
        case Variant::Kind::Array: memory += MemoryOf(value.Elements()); break;
        default: break;
        }
    return memory;
}

qsizetype MemoryOf(const Table& table)
{
    qsizetype memory = table.Rows.capacity() * qsizetype(sizeof(VariantArray)) + BlockOverhead;
    for (const VariantArray& row : table.Rows)
        memory += MemoryOf(row);
    return memory;
}

} // namespace

void PopulationShare::Take(qsizetype memory)
{
    const std::scoped_lock lock(mutex_);
    // Subtracting from the limit keeps the sum from overflowing. With 500 MB kept, exactly 12 MB
    // more still fits and one byte beyond that raises; the message rounds the need up, so it then
    // says 13.
    if (memory > Most - kept_)
        throw Exception(
            QString("Los procesos del usuario %1 ya retienen %2 MB de poblaciones en el servidor, y "
                    "esta necesita %3 MB más: no pueden retener más de %4 MB a la vez. Espere a "
                    "que terminen los otros procesos del usuario, o restrinja la población.")
                .arg(user_)
                .arg(kept_ >> 20)
                .arg((memory + (1 << 20) - 1) >> 20)
                .arg(Most >> 20));
    kept_ += memory;
}

void PopulationShare::Give(qsizetype memory)
{
    const std::scoped_lock lock(mutex_);
    kept_ -= memory;
}

RunState::~RunState()
{
    // Zero unless a population was stored, so a run that read none, or whose rows were refused,
    // gives nothing back.
    share_->Give(kept_);
}

Table RunState::Population(const std::function<Table()>& read)
{
    // Held during the read too, so that packages asking at the same time wait for the first one's
    // rows instead of reading their own.
    const std::scoped_lock lock(mutex_);
    if (!population_) {
        Table rows = read();
        const qsizetype memory = MemoryOf(rows);
        // Must come before the two assignments: if it raises, kept_ is still 0 and population_
        // empty, so the destructor returns nothing that was not taken.
        share_->Take(memory);
        kept_ = memory;
        population_ = std::move(rows);
    }
    return *population_;
}

void RunRegistry::HandOut(int session, const QString& user)
{
    const std::scoped_lock lock(mutex_);
    // Inserting a name that is already there gives the stored one, so that the maps share a single
    // copy of its text.
    const QString& name = *users_.insert(user);
    owners_.insert(session, name);
    if (!shares_.contains(name))
        shares_.insert(name, std::make_shared<PopulationShare>(name));
}

void RunRegistry::Hold(int session, const QString& user)
{
    const std::scoped_lock lock(mutex_);
    const auto owner = owners_.constFind(session);
    if (owner == owners_.cend() || *owner != user)
        throw Exception(QString("La sesión %1 no fue abierta por el usuario %2 en este servidor.")
                            .arg(session)
                            .arg(user));
    ++holders_[session];
}

void RunRegistry::Release(int session)
{
    // Freed once the lock is released, since a population may take a while.
    std::shared_ptr<RunState> dropped;
    const std::scoped_lock lock(mutex_);
    // With two holds, the first release leaves 1 and returns; the second reaches 0 and drops the
    // run.
    if (--holders_[session] > 0)
        return;
    holders_.remove(session);
    dropped = runs_.take(session).State;
}

RunRegistry::Entry& RunRegistry::RunOf(int session)
{
    auto run = runs_.find(session);
    if (run == runs_.end())
        run = runs_.insert(session, NewRun(session));
    return *run;
}

/// Only sessions that this server handed out get here: the caller held it first.
RunRegistry::Entry RunRegistry::NewRun(int session)
{
    return {.State = std::make_shared<RunState>(shares_.value(owners_.value(session)))};
}

std::shared_ptr<RunState> RunRegistry::Join(const ReceivedPackage& package)
{
    // Freed once the lock is released.
    Entry replaced;
    const std::scoped_lock lock(mutex_);
    // A run without packages, as Cancel leaves it, is joined whatever its SQL, so its cancellation
    // still applies. Once packages 1 and 2 have joined, a second package 1, or different SQL,
    // begins a new run.
    Entry& run = RunOf(package.Session);
    // A client that failed before closing its run must not get that run's rows again.
    if (!run.Packages.isEmpty() && (run.Packages.contains(package.Number) || run.Sql != package.Sql))
        replaced = std::exchange(run, NewRun(package.Session));
    run.Sql = package.Sql;
    run.Packages << package.Number;
    return run.State;
}

void RunRegistry::Cancel(int session)
{
    const std::scoped_lock lock(mutex_);
    // Begins a run when there is none, so that packages arriving later find the flag set.
    RunOf(session).State->Cancelled = true;
}

void RunRegistry::ForgetIdleCancellation(int session)
{
    const std::scoped_lock lock(mutex_);
    if (runs_.value(session).Packages.isEmpty())
        runs_.remove(session);
}

void RunRegistry::Close(int session)
{
    std::shared_ptr<RunState> dropped;
    const std::scoped_lock lock(mutex_);
    // Packages still working keep their own pointer to the state and see the flag there. Without a
    // run this is null.
    dropped = runs_.take(session).State;
    if (dropped)
        dropped->Cancelled = true;
}

void SessionHolds::Hold(int session, const QString& user)
{
    if (held_.contains(session))
        return;
    // Raises before the session is noted, so that ReleaseAll releases only holds that were really
    // counted.
    registry_.Hold(session, user);
    held_.insert(session);
}

void SessionHolds::ReleaseAll()
{
    for (const int session : std::as_const(held_))
        registry_.Release(session);
    held_.clear();
}
