#pragma once

struct sqlite3;

/// Replaces the connection's printf and format, which give a null for a text longer than a value may be,
/// with the same functions that refuse it as too large.
void ReplacePrintf(sqlite3* connection);
