#pragma once

#include "suite/server/Login.h"
#include "suite/server/database/DatabaseFiles.h"
#include "suite/server/run/RunRegistry.h"

#include <chrono>

/// What all the client threads of a server share.
struct ServerContext {
    const DatabaseFiles Files;
    const QString Password;
    /// The longest that a client's statement may run.
    const std::chrono::milliseconds StatementBudget;
    RunRegistry Runs;
    /// The server reserves the first block once the files are prepared, before it accepts anyone.
    SessionNumbers Sessions;
};
