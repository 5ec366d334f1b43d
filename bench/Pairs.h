#pragma once

#include <QString>

/// The names under which the measurements are recorded, and the functions that register them.
namespace Pairs {

inline QString Named(const char* what, int size)
{
    return QString("%1/%2").arg(what).arg(size);
}

inline QString OpenPopulation(int rows)
{
    return Named("population/open", rows);
}
/// The rows fetched from the server into a table, without a dataset or a window.
inline QString FetchOnly(int rows)
{
    return Named("population/fetch", rows);
}
inline QString ShellQuery(int rows)
{
    return Named("population/sqlite3", rows);
}
/// Megabytes, not seconds.
inline QString HostGrowth(int rows)
{
    return Named("population/host_MB", rows);
}
inline QString WritePacket(int rows)
{
    return Named("packet/write", rows);
}
inline QString ReadPacket(int rows)
{
    return Named("packet/read", rows);
}
inline QString BareRead(int rows)
{
    return Named("packet/bare_reader", rows);
}
inline QString ServerMove(int contracts)
{
    return Named("move/server", contracts);
}
inline QString SetBasedMove(int contracts)
{
    return Named("move/set_sql", contracts);
}
inline QString LoadTemplates(int contracts)
{
    return Named("templates/load_among", contracts);
}
inline QString TreeLevel(int nodes)
{
    return Named("tree/level", nodes);
}
/// The run's wall time; its share of one core is recorded under HostShare.
inline QString WaitForRun(int contracts)
{
    return Named("host/run", contracts);
}
inline QString HostShare(int contracts)
{
    return Named("host/core_percent", contracts);
}

} // namespace Pairs

void AddPopulation();
void AddPackets();
void AddMoves();
void AddTemplates();
void AddTree();
void AddWaiting();
