#pragma once

#include "suite/server/database/Sqlite.h"

/// The two files of a database: the suite's data, and beside it the run log and the process register.
class DatabaseFiles {
public:
    explicit DatabaseFiles(const QString& dataFile);

    const QString DataFile;
    const QString RunsFile;

    /// Creates the files that are missing, the data file with the sample. Raises, and changes nothing,
    /// when the data file is not a database of the suite.
    void Prepare() const;

    SqliteConnection OpenBoth() const;
    /// For a long transaction, which would otherwise lock the runs file too.
    SqliteConnection OpenData() const;
};
