#include "suite/server/database/SqliteHeap.h"

#include "platform/runtime/Exception.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>

namespace SqliteHeap {

/// What SQLite holds of a share. While the share lives, the count holds Alive beside the bytes, so that
/// it reaches zero only once both the share and the last of its blocks are gone.
struct Account {
    static constexpr qint64 Alive = qint64(1) << 62;

    explicit Account(qint64 most) : Most(most) {}

    bool Take(qint64 bytes)
    {
        if (Used.fetch_add(bytes, std::memory_order_relaxed) + bytes - Alive <= Most)
            return true;
        Give(bytes);
        return false;
    }
    /// Forgets the account when that was the last that it held.
    void Give(qint64 bytes)
    {
        if (Used.fetch_sub(bytes, std::memory_order_acq_rel) == bytes)
            delete this;
    }

    const qint64 Most;
    std::atomic<qint64> Used = Alive;
};

namespace {

thread_local Account* current = nullptr;

/// Before each block: its share, if it has one, and its size as SQLite asked for it. It keeps the 16
/// bytes' alignment of what malloc gives.
struct alignas(16) Header {
    Account* Owner;
    qint64 Size;
};

Header* HeaderOf(void* block)
{
    return static_cast<Header*>(block) - 1;
}

void* Place(void* raw, Account* owner, qint64 size)
{
    auto* header = static_cast<Header*>(raw);
    *header = {owner, size};
    return header + 1;
}

void* Allocate(int size)
{
    Account* owner = current;
    if (owner && !owner->Take(size))
        return nullptr;
    void* raw = std::malloc(sizeof(Header) + size);
    if (!raw) {
        if (owner)
            owner->Give(size);
        return nullptr;
    }
    return Place(raw, owner, size);
}

void Free(void* block)
{
    Header* header = HeaderOf(block);
    Account* owner = header->Owner;
    const qint64 size = header->Size;
    std::free(header);
    if (owner)
        owner->Give(size);
}

/// The block stays in its share. Only the share's own thread is refused a growth: another thread that
/// resizes a block of it, which SQLite doesn't do, finishes what it began.
void* Reallocate(void* block, int size)
{
    Header* header = HeaderOf(block);
    Account* owner = header->Owner;
    const qint64 growth = size - header->Size;
    if (owner && growth > 0) {
        if (owner == current) {
            if (!owner->Take(growth))
                return nullptr;
        } else {
            owner->Used.fetch_add(growth, std::memory_order_relaxed);
        }
    }
    void* raw = std::realloc(header, sizeof(Header) + size);
    if (!raw) {
        if (owner && growth > 0)
            owner->Give(growth);
        return nullptr;
    }
    if (owner && growth < 0)
        owner->Give(-growth);
    return Place(raw, owner, size);
}

int SizeOf(void* block)
{
    return int(HeaderOf(block)->Size);
}

int RoundUp(int size)
{
    return (size + 7) & ~7;
}

int Start(void*)
{
    return SQLITE_OK;
}

void Stop(void*) {}

} // namespace

void Install()
{
    static const sqlite3_mem_methods methods{Allocate, Free,  Reallocate, SizeOf,
                                             RoundUp,  Start, Stop,       nullptr};
    // The bound of the whole process needs SQLite's count of its memory, which is on unless it was built
    // without it.
    if (sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) != SQLITE_OK ||
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1) != SQLITE_OK || sqlite3_initialize() != SQLITE_OK)
        throw Exception("No se puede limitar la memoria de la base de datos: SQLite ya se había iniciado.");
    sqlite3_hard_heap_limit64(ProcessBound);
}

Share::Share(qint64 most) : account_(new Account(most))
{
    current = account_;
}

Share::~Share()
{
    current = nullptr;
    account_->Give(Account::Alive);
}

} // namespace SqliteHeap
