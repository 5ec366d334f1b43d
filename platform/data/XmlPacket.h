#pragma once

#include "platform/data/Table.h"

#include <limits>

/// The XML data packet: both a file format and what the server is sent. Raises when a text holds a
/// character that XML can't carry.
QString WritePacket(const Table& table);

/// Skips what it doesn't know, and raises on anything damaged and on a DTD. For a dataset that declares its
/// fields, what it reads must write back: a bin.hex column that one of them takes as text must hold UTF-8
/// text that a packet can carry, and reads as that text. Raises, too, before the table would take more
/// memory than the most: a row holds a cell for every field, written or not.
Table ReadPacket(const QString& packet, const QList<Column>& declared = {},
                 qsizetype mostMemory = std::numeric_limits<qsizetype>::max());
/// The same from a file's bytes, in the encoding that they declare.
Table ReadPacket(const QByteArray& packet, const QList<Column>& declared = {},
                 qsizetype mostMemory = std::numeric_limits<qsizetype>::max());
