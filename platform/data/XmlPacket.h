#pragma once

#include "platform/data/Table.h"

/// The XML data packet: both a file format and what the server is sent. Raises when a text holds a
/// character that XML can't carry.
QString WritePacket(const Table& table);

/// Skips what it doesn't know, and raises on anything damaged and on a DTD.
Table ReadPacket(const QString& packet);
/// The same from a file's bytes, in the encoding that they declare.
Table ReadPacket(const QByteArray& packet);
