#pragma once

#include <QString>

/// The databases that the measurements run on, made in a temporary folder that lasts as long as the
/// program. Each is the sample, grown.
namespace Data {

/// The employee of the sample who passes every rule, and whose copies make up the populations.
inline constexpr qint64 Model = 1010203040;
/// The copies' identifications follow this one.
inline constexpr qint64 FirstCopy = 3'000'000'000;

/// Company 1 has this many pending substitutions to company 2, each a copy of the model with all its rows,
/// and no others. Made once; the file must not be changed.
QString Population(int contracts);
/// A copy of that file, new on each call, for work that changes it.
QString FreshPopulation(int contracts);
/// The sample, where company 1 also has tree 9 "BI", whose first level holds this many nodes.
QString Tree(int nodes);

/// The query of the population in group mode, as the module sends it.
QString PopulationSql();

} // namespace Data
