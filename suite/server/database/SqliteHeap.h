#pragma once

#include <QtGlobal>

/// The memory that SQLite itself may take: its caches, sorts, temporary tables and values. Each client has
/// a share of its own, so that one that reaches it leaves the others' runs theirs; the whole process has a
/// larger bound beside, for the work that no share holds.
namespace SqliteHeap {

/// Of the largest honest work, the population of 100,000 contracts, its opening takes 2.2 MB on its client's
/// connections, 28 MB when sorted by a column without an index, and a group run's package of all of it
/// 4.5 MB: its writes pass through the cache of pages to the journal. Temporary work, which is in memory,
/// counts too. A share is four times the most of those, rounded up.
inline constexpr qint64 ClientShare = qint64(128) << 20;
/// Eight clients at their share; the twenty packages of an honest run at once take 100 MB.
inline constexpr qint64 ProcessBound = qint64(1024) << 20;

/// Makes SQLite count what it allocates. Raises when SQLite has started already, since it takes its
/// allocator only before.
void Install();

/// While it lives, what SQLite allocates on this thread counts to a share of its own, and an allocation
/// that would take the share past the most fails: SQLite ends the statement as out of memory. A block
/// counts to its share until it is freed, on whichever thread.
class Share {
public:
    explicit Share(qint64 most = ClientShare);
    ~Share();
    Q_DISABLE_COPY_MOVE(Share)

private:
    struct Account* account_;
};

} // namespace SqliteHeap
