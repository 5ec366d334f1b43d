#pragma once

class PackageRun;

/// Logs each table of the package that is missing, or lacks the company or the employee column.
void ValidateTables(PackageRun& run);
