#pragma once

#include "platform/data/Statement.h"

class QLocalSocket;

// A frame is a 32-bit big-endian length and that many bytes, which hold one Variant.
//
//   request  [method, argument...]
//   reply    [true, value]  or  [false, message]
//
//   method                      arguments                                  value
//   Generic                     request                                    [result, reply]
//   ProgramLogin                login array                                [result, [session, user type],
//   error] Procesar, EjecutarSQL, DiviPol                     input [result, output, error] Set_Appserver
//   protocol, server parameter                 Empty BuscarFechaServidor date-time BuscarPathProgramaArreglo
//   names, session text, user type, user code  reply GetRecords                  provider, SQL, parameters
//   table

inline constexpr qsizetype MaxFrameSize = qsizetype(1) << 29;

/// What a reader takes: frames up to the largest, which with their values may hold so many bytes of memory
/// for each byte of the frame.
struct FrameLimits {
    qsizetype Largest = MaxFrameSize;
    /// A null, one byte in a frame, becomes a whole Variant beside that byte, so a reply of rows full of null
    /// cells holds nearly this many times its frame.
    qsizetype MemoryPerByte = sizeof(Variant) + 1;
};

/// With its length in front. Raises when it would be too large.
QByteArray EncodeFrame(const Variant& value);
/// Takes the bytes behind the length. Raises when they are garbled, cut short or nested too deep, and before
/// they and their values would take more memory than the multiple of the bytes.
Variant DecodeFrame(const QByteArray& payload, qsizetype memoryPerByte = FrameLimits().MemoryPerByte);

/// These block, and raise when the peer is gone, sends a bad frame, or for the timeout (in milliseconds; -1
/// waits for ever) sends nothing or takes none of what is written. A frame longer than the largest is refused
/// unread. The reader takes no more from the socket than the frame, so its read buffer may be bounded.
void WriteFrame(QLocalSocket& socket, const Variant& value, int timeout = -1);
/// A frame that EncodeFrame made, which is let go once the socket holds its copy.
void WriteEncodedFrame(QLocalSocket& socket, QByteArray frame, int timeout = -1);
Variant ReadFrame(QLocalSocket& socket, int timeout = -1, FrameLimits limits = {});

/// The forms in which tables and parameters travel. The readers raise on any other shape.
Variant TableToVariant(const Table& table);
Table TableFromVariant(const Variant& value);
Variant ParamsToVariant(const QList<Param>& params);
QList<Param> ParamsFromVariant(const Variant& value);
