#pragma once

class PackageRun;

/// Moves the package's pending contracts, in one transaction.
void Substitute(PackageRun& run);
