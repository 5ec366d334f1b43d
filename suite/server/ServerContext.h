#pragma once

#include "suite/server/database/DatabaseFiles.h"
#include "suite/server/run/RunRegistry.h"

/// What all the client threads of a server share.
struct ServerContext {
    const DatabaseFiles Files;
    const QString Password;
    RunRegistry Runs;
};
