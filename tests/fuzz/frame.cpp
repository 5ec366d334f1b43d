#include "platform/remote/Frame.h"

#include "platform/data/DataSet.h"
#include "suite/server/ApplicationServer.h"
#include "tests/fuzz/Fuzz.h"

#include <QLocalSocket>
#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

#include <optional>

namespace {

/// The server's readers of a logged-in client's requests and of a stranger's, the client's of replies, and
/// readers whose limits the inputs reach: the length's, which the others' lie far beyond, and the memory's.
constexpr FrameLimits Readers[] = {
    ApplicationServer::LoggedInRequests, ApplicationServer::StrangerRequests, {}, {512, 16}, {64, 4}};

/// The value that a reader takes, encoded again; nothing when it raises.
template <typename Read>
std::optional<QByteArray> Taken(Read read)
{
    try {
        return EncodeFrame(read());
    } catch (const Exception&) {
        return std::nullopt;
    }
}

/// What the reader takes from a socket whose peer sends as much of the bytes as the socket holds, and
/// closes: the frame at their head, when its length is within the limit and they hold all of it.
void ExpectReadAsDecoded(const QByteArray& bytes, FrameLimits limits)
{
    int ends[2];
    Require(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0);
    const ssize_t sent = ::send(ends[1], bytes.constData(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    ::close(ends[1]);
    const QByteArray arrived = bytes.first(std::max<ssize_t>(sent, 0));

    std::optional<QByteArray> expected;
    if (arrived.size() >= qsizetype(sizeof(quint32))) {
        const qsizetype length = qFromBigEndian<quint32>(arrived.constData());
        if (length <= limits.Largest && length <= arrived.size() - qsizetype(sizeof(quint32)))
            expected = Taken(
                [&] { return DecodeFrame(arrived.sliced(sizeof(quint32), length), limits.MemoryPerByte); });
    }
    QLocalSocket socket;
    Require(socket.setSocketDescriptor(ends[0]));
    Require(Taken([&] { return ReadFrame(socket, 1000, limits); }) == expected);
}

} // namespace

/// A frame that decodes encodes to a stable form, and is safe to take for a table or for parameters. Each
/// reader takes it from a socket as it decodes it at its own limits, and takes the input itself, length and
/// all, as the frame that it declares.
void Fuzz(const QByteArray& input)
{
    QByteArray frame(sizeof(quint32), '\0');
    qToBigEndian(quint32(input.size()), frame.data());
    for (const FrameLimits& limits : Readers) {
        ExpectReadAsDecoded(frame + input, limits);
        ExpectReadAsDecoded(input, limits);
    }

    // A reader that allows more memory takes whatever one that allows less takes.
    const std::optional<QByteArray> reply = Taken([&] { return DecodeFrame(input); });
    for (const FrameLimits& limits : Readers) {
        const std::optional<QByteArray> taken =
            Taken([&] { return DecodeFrame(input, limits.MemoryPerByte); });
        Require(!taken || taken == reply);
    }

    const Variant value = DecodeFrame(input);
    const QByteArray encoded = EncodeFrame(value);
    Require(WithoutRaising([&] { return EncodeFrame(DecodeFrame(encoded.sliced(sizeof(quint32)))); }) ==
            encoded);

    if (value.Elements().size() != 2) {
        for (const Param& param : ParamsFromVariant(value))
            SqlLiteral(param.Value);
        return;
    }
    DataSet rows;
    rows.Load(TableFromVariant(value));
    for (const Field* field : rows.Fields())
        field->DisplayText();
}
