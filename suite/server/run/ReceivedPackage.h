#pragma once

#include "platform/data/SeenRows.h"
#include "platform/runtime/Variant.h"

#include <optional>

/// The value of a parameter in the array form of a bag. Raises when the array doesn't hold it.
Variant NamedParameter(const Variant& input, const QString& name);
/// That parameter read as a data packet. A run's templates hold one contract each, and take a few hundred
/// kilobytes at most; a packet that would take more than 64 MB is refused.
Table PacketParameter(const Variant& input, const QString& name);

/// A work package: the run's parameters, followed by the markers that say which part of it this is.
/// The markers that ask for a transaction, a log cache or a progress buffer are not read: every package
/// has all three.
struct ReceivedPackage {
    /// Raises when a marker is missing or makes no sense.
    explicit ReceivedPackage(const Variant& input);

    Variant Input;
    /// That of the user's window, under which the log and the register are kept; not the worker's own.
    int Session;
    int Number;
    /// Records of the population, counted from 1; both 0 for none.
    int First;
    int Last;
    QString Sql;
    bool Debug;
    /// The records of the whole population, as the client counted them when it opened it; unknown to a client
    /// that sends only the ten markers.
    std::optional<int> Counted;
    /// The records of the range, as the client held them; unknown to a client that doesn't say.
    std::optional<SeenRows> Seen;
};
