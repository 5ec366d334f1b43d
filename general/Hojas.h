#pragma once

#include <QIcon>

/// The pictures of the organisation tree's nodes: 0 and 1 a landscape, 2 and 3 a tree (both plain and
/// highlighted), 4 a ring of boxes, 5 a card.
QList<QIcon> Hojas();
