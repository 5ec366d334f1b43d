#include "platform/remote/Frame.h"
#include "suite/server/ApplicationServer.h"
#include "tests/suite/ServerFixture.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>

namespace {

using testing::Le;
using testing::Lt;

constexpr int Patience = 20'000;

/// What /proc tells of the server process.
class ServerWatch {
public:
    explicit ServerWatch(const TestServer& server) : process_(QString("/proc/%1").arg(server.ProcessId())) {}

    /// In kilobytes, or a count.
    qint64 Status(const QString& key) const
    {
        QFile status(process_ + "/status");
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(key.toLatin1() + ':'))
                return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }
    /// How far the server's memory rose above what it held before the action, in kilobytes.
    template <typename Action>
    qint64 PeakRise(Action action) const
    {
        // Lowers the peak to what the process holds now.
        QFile peak(process_ + "/clear_refs");
        EXPECT_TRUE(peak.open(QIODevice::WriteOnly) && peak.write("5") == 1 && peak.flush());
        const qint64 before = Status("VmHWM");
        action();
        return Status("VmHWM") - before;
    }
    qint64 Threads() const { return Status("Threads"); }
    qint64 Descriptors() const
    {
        return QDir(process_ + "/fd")
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
            .size();
    }

    /// The server does it on its own time; this only gives up after the patience.
    template <typename Condition>
    bool Awaits(Condition condition) const
    {
        for (QDeadlineTimer deadline(Patience); !deadline.hasExpired(); QThread::msleep(10))
            if (condition())
                return true;
        return condition();
    }

private:
    const QString process_;
};

/// A connection that hasn't logged in.
struct Stranger {
    explicit Stranger(const TestServer& server) { Socket.connectToServer(server.Address()); }

    /// The error text of the reply, or empty for a success.
    QString Call(const VariantArray& request)
    {
        WriteFrame(Socket, request, Patience);
        const Variant reply = ReadFrame(Socket, Patience);
        return reply.At(0).AsBoolean() ? QString() : reply.At(1).AsString();
    }
    /// What the server said, or what ended the wait.
    QString Refusal()
    {
        QString said;
        const QString failure = Raised([&] { said = ReadFrame(Socket, Patience).At(1).AsString(); });
        return said.isEmpty() ? failure : said;
    }
    bool IsClosedByServer()
    {
        return Socket.state() == QLocalSocket::UnconnectedState || Socket.waitForDisconnected(Patience);
    }

    QLocalSocket Socket;
};

VariantArray LoginRequest(const TestServer& server)
{
    return {"ProgramLogin",
            VariantArray{"", TestServer::UserCode, server.Password(), "", 1, TestServer::Program}};
}

class ServerAbuse : public ServerFixture {
protected:
    /// The client that logged in first is served throughout.
    void ExpectValidClientServed()
    {
        EXPECT_EQ(Query("SELECT COD_EMPR FROM GN_EMPRE WHERE COD_EMPR = 2").Rows, QList<VariantArray>{{2}});
    }

    ServerWatch watch{server};
};

constexpr quint32 HugeSize = 16 << 20;

/// An array that declares as many empty values as the frame has bytes.
QByteArray OverstatedFrame()
{
    QByteArray frame(4 + HugeSize, '\0');
    qToBigEndian(HugeSize, frame.data());
    frame[4] = char(Variant::Kind::Array);
    qToBigEndian(HugeSize - 5, frame.data() + 5);
    return frame;
}

/// A call of the same size that holds what it says: bytes, which the server ignores.
QByteArray HonestFrame()
{
    const qsizetype envelope = EncodeFrame(VariantArray{"Set_Appserver", QByteArray()}).size() - 4;
    return EncodeFrame(VariantArray{"Set_Appserver", QByteArray(HugeSize - envelope, 'x')});
}

/// A frame of 16 MiB, sent by the kernel's socket as fast as it is read; after a login when asked. Returns
/// the error text of the reply, or empty for a success.
QString SendHugeFrame(const TestServer& server, bool loggedIn = false,
                      const QByteArray& frame = OverstatedFrame())
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(server.Address());
    std::memcpy(name.sun_path, path.constData(), path.size());
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&name), sizeof name) != 0)
        return "no connection";
    QLocalSocket socket;
    socket.setSocketDescriptor(descriptor);
    if (loggedIn) {
        WriteFrame(socket, LoginRequest(server), Patience);
        if (ReadFrame(socket, Patience).At(1).At(0).AsInteger() != 0)
            return "no login";
    }

    for (qsizetype sent = 0; sent < frame.size();) {
        const ssize_t part = ::send(descriptor, frame.constData() + sent, frame.size() - sent, MSG_NOSIGNAL);
        // The socket no longer blocks once it is the QLocalSocket's.
        if (part < 0 && errno == EAGAIN) {
            pollfd writable{descriptor, POLLOUT, 0};
            ::poll(&writable, 1, Patience);
            continue;
        }
        if (part <= 0)
            break;
        sent += part;
    }
    const Variant reply = ReadFrame(socket, Patience);
    if (reply.At(0).AsBoolean())
        return "";
    const QString refusal = reply.At(1).AsString();
    return socket.waitForDisconnected(Patience) ? refusal : refusal + " (still open)";
}

TEST_F(ServerAbuse, AStrangersLargeFrameIsRefusedUnreadAndAClientsIsServed)
{
    ExpectValidClientServed();
    const qint64 before = watch.Status("VmHWM");
    for (int stranger = 0; stranger < 3; ++stranger)
        EXPECT_EQ(SendHugeFrame(server), "Se recibió un mensaje demasiado grande.");
    // The frame itself would be 16 MB, and its values 32 times as much.
    EXPECT_THAT(watch.Status("VmHWM") - before, Lt(8 * 1024));
    ExpectValidClientServed();

    const QString large(100'000, 'x');
    EXPECT_EQ(Query("SELECT length(:P)", {{"P", DataType::Text, large}}).Rows,
              QList<VariantArray>{{100'000}});
    // A reply of null cells takes the most memory for its size that a frame may.
    const Table nulls =
        Query("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000)"
              " SELECT " +
              QStringList(30, "NULL").join(", ") + " FROM N");
    ASSERT_EQ(nulls.Rows.size(), 100'000);
    EXPECT_EQ(nulls.Rows.back(), VariantArray(30, Null));
}

TEST_F(ServerAbuse, ALoggedInClientsFrameHoldsLittleMoreMemoryThanItself)
{
    // What a frame itself takes is measured on one of the same size that holds what it says, in the same
    // process: under the race checker, the process's memory holds the checker's record of each byte too.
    const qint64 honest = watch.PeakRise([&] { EXPECT_EQ(SendHugeFrame(server, true, HonestFrame()), ""); });
    const qint64 overstated =
        watch.PeakRise([&] { EXPECT_EQ(SendHugeFrame(server, true), "Se recibió un mensaje dañado."); });
    // That one is held twice at once, as the frame and as its value; the empty values that this one
    // declares would take 32 times as much as the frame.
    EXPECT_THAT(overstated, Lt(2 * honest));
    ExpectValidClientServed();

    // The most memory for its size that a request takes: many parameters, each a short name and a null.
    QStringList names;
    QList<Param> params;
    for (int number = 1; number <= 500; ++number) {
        names << QString(":P%1").arg(number);
        params << Param{names.back().mid(1), DataType::Integer, Null};
    }
    EXPECT_EQ(Query("SELECT 7 WHERE " + names.join(" IS NULL AND ") + " IS NULL", params).Rows,
              QList<VariantArray>{{7}});
}

TEST_F(ServerAbuse, ALoginThatFailsAfterOneThatSucceededLeavesAStranger)
{
    Stranger once(server);
    ASSERT_EQ(once.Call(LoginRequest(server)), "");
    const VariantArray wrong{"", TestServer::UserCode, "otra", "", 1, TestServer::Program};
    ASSERT_EQ(once.Call({"ProgramLogin", wrong}), "");
    EXPECT_EQ(once.Call({"BuscarFechaServidor", QString(100'000, 'x')}),
              "Se recibió un mensaje demasiado grande.");
    EXPECT_TRUE(once.IsClosedByServer());
    ExpectValidClientServed();
}

TEST_F(ServerAbuse, HoldsFewStrangersAndOpensNoDatabaseForThem)
{
    ExpectValidClientServed();
    const qint64 threads = watch.Threads();
    const qint64 descriptors = watch.Descriptors();

    std::deque<Stranger> strangers;
    for (int count = 0; count < ApplicationServer::MostStrangers + 30; ++count)
        strangers.emplace_back(server);
    // They are taken in turn, so the last comes after all that are held; once it is closed, so is every
    // other that was refused, and their descriptors are gone.
    ASSERT_THAT(strangers.back().Refusal(), HasText("demasiadas conexiones sin sesión"));
    ASSERT_TRUE(strangers.back().IsClosedByServer());
    // A thread, its socket and the socket's second handle for each.
    EXPECT_THAT(watch.Threads(), Le(threads + ApplicationServer::MostStrangers));
    EXPECT_THAT(watch.Descriptors(), Le(descriptors + 2 * qint64(ApplicationServer::MostStrangers)));
    for (qsizetype late = ApplicationServer::MostStrangers; late < qsizetype(strangers.size()) - 1; ++late) {
        EXPECT_THAT(strangers[late].Refusal(), HasText("demasiadas conexiones sin sesión"));
        EXPECT_TRUE(strangers[late].IsClosedByServer());
    }
    ExpectValidClientServed();

    // One that logs in leaves room for another.
    EXPECT_EQ(strangers.front().Call(LoginRequest(server)), "");
    Stranger another(server);
    EXPECT_EQ(another.Call({"Set_Appserver"}), "");
    EXPECT_THAT(Stranger(server).Refusal(), HasText("demasiadas conexiones sin sesión"));
    EXPECT_EQ(strangers.front().Call({"BuscarFechaServidor"}), "");
}

class ServerPatience : public ServerAbuse {
protected:
    // Long enough for the logins that must succeed on a busy machine, short enough to wait for.
    static void SetUpTestSuite() { qputenv("VORELA_LOGIN_PATIENCE", "5000"); }
    static void TearDownTestSuite() { qunsetenv("VORELA_LOGIN_PATIENCE"); }
};

TEST_F(ServerPatience, ClosesAConnectionThatDoesNotLogInInTime)
{
    ExpectValidClientServed();
    Stranger prompt(server);
    ASSERT_EQ(prompt.Call(LoginRequest(server)), "");
    ASSERT_EQ(prompt.Call({"BuscarFechaServidor"}), "");
    const qint64 threads = watch.Threads();
    const qint64 descriptors = watch.Descriptors();

    Stranger silent(server);
    Stranger slow(server);
    slow.Socket.write(EncodeFrame(LoginRequest(server)).first(10));
    ASSERT_TRUE(slow.Socket.waitForBytesWritten(Patience));
    EXPECT_TRUE(silent.IsClosedByServer());
    EXPECT_TRUE(slow.IsClosedByServer());
    EXPECT_TRUE(watch.Awaits([&] {
        return watch.Descriptors() == descriptors && watch.Threads() == threads;
    })) << watch.Descriptors()
        << " descriptors, " << watch.Threads() << " threads";

    EXPECT_EQ(prompt.Call({"BuscarFechaServidor"}), "");
    ExpectValidClientServed();
}

TEST_F(ServerAbuse, GoesOnListeningWhenOutOfDescriptors)
{
    ExpectValidClientServed();
    // The sanitize build checks the type of an object the first time it meets it, which takes descriptors:
    // let it meet the server's exception now.
    EXPECT_THAT(Raised([&] { client.Call("Borrar"); }), HasText("Borrar"));
    const qint64 descriptors = watch.Descriptors();
    const qint64 threads = watch.Threads();
    // Room for ten strangers.
    rlimit limit{};
    ASSERT_EQ(::prlimit(pid_t(server.ProcessId()), RLIMIT_NOFILE, nullptr, &limit), 0);
    limit.rlim_cur = rlim_t(descriptors + 20);
    ASSERT_EQ(::prlimit(pid_t(server.ProcessId()), RLIMIT_NOFILE, &limit, nullptr), 0);

    {
        std::deque<Stranger> strangers;
        for (int count = 0; count < 40; ++count)
            strangers.emplace_back(server).Socket.write(EncodeFrame(VariantArray{"Set_Appserver"}));
        for (Stranger& stranger : strangers)
            stranger.Socket.waitForBytesWritten(Patience);
        EXPECT_TRUE(watch.Awaits([&] {
            return watch.Descriptors() >= qint64(limit.rlim_cur) - 1 || !QFile::exists(server.Address());
        }));

        EXPECT_TRUE(QFile::exists(server.Address()));
        EXPECT_EQ(QFile::permissions(server.Address()) &
                      ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                  QFile::Permissions());
        ExpectValidClientServed();
    }

    EXPECT_TRUE(watch.Awaits([&] {
        return watch.Descriptors() == descriptors && watch.Threads() == threads;
    })) << watch.Descriptors()
        << " descriptors, " << watch.Threads() << " threads";
    SDCOMConnection again;
    EXPECT_EQ(Raised([&] { server.LogIn(again); }), "(nothing raised)");
    EXPECT_EQ(again.AppServer().GetRecords("DtsPTemporal", "SELECT 1", {}).Rows, QList<VariantArray>{{1}});
    ExpectValidClientServed();
}

} // namespace
