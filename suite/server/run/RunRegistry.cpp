#include "suite/server/run/RunRegistry.h"

#include "platform/runtime/Exception.h"
#include "suite/server/run/ReceivedPackage.h"

Table RunState::Population(const std::function<Table()>& read)
{
    const std::scoped_lock lock(mutex_);
    if (!population_)
        population_ = read();
    return *population_;
}

void RunRegistry::HandOut(int session, const QString& user)
{
    const std::scoped_lock lock(mutex_);
    owners_.insert(session, *users_.insert(user));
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
    if (--holders_[session] > 0)
        return;
    holders_.remove(session);
    dropped = runs_.take(session).State;
}

std::shared_ptr<RunState> RunRegistry::Join(const ReceivedPackage& package)
{
    const std::scoped_lock lock(mutex_);
    Entry& run = runs_[package.Session];
    // A client that failed before closing its run must not get that run's rows again.
    if (!run.Packages.isEmpty() && (run.Packages.contains(package.Number) || run.Sql != package.Sql))
        run = Entry();
    run.Sql = package.Sql;
    run.Packages << package.Number;
    return run.State;
}

void RunRegistry::Cancel(int session)
{
    const std::scoped_lock lock(mutex_);
    runs_[session].State->Cancelled = true;
}

void RunRegistry::ForgetIdleCancellation(int session)
{
    const std::scoped_lock lock(mutex_);
    if (runs_.value(session).Packages.isEmpty())
        runs_.remove(session);
}

void RunRegistry::Close(int session)
{
    const std::scoped_lock lock(mutex_);
    runs_.take(session).State->Cancelled = true;
}

void SessionHolds::Hold(int session, const QString& user)
{
    if (held_.contains(session))
        return;
    registry_.Hold(session, user);
    held_.insert(session);
}

void SessionHolds::ReleaseAll()
{
    for (const int session : std::as_const(held_))
        registry_.Release(session);
    held_.clear();
}
