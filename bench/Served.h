#pragma once

#include "platform/remote/SDCOMConnection.h"
#include "suite/host/ServerProcess.h"

/// A server over a database file, and a client logged in to company 1 that waits for as long as it takes.
struct Served {
    explicit Served(const QString& file);

    const QString File;
    ServerProcess Server;
    SDCOMConnection Client;
    int Session = 0;
};
