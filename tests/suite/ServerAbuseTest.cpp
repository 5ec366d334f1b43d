#include "platform/remote/Frame.h"
#include "suite/server/ApplicationServer.h"
#include "tests/suite/ServerFixture.h"
#include "tests/suite/ServerWatch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSet>
#include <QtEndian>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <thread>
#include <vector>

namespace {

using testing::Le;
using testing::Lt;

constexpr int Patience = ServerWatch::Patience;
/// What a costly request may take to be answered.
constexpr int AnswerPatience = 60'000;

/// A connection that hasn't logged in.
struct Stranger {
    explicit Stranger(const TestServer& server) { Socket.connectToServer(server.Address()); }

    /// The error text of the reply, or empty for a success.
    QString Call(const VariantArray& request)
    {
        const Variant reply = Exchange(request);
        return reply.At(0).AsBoolean() ? QString() : reply.At(1).AsString();
    }
    /// The login's own error text, or empty when it was accepted.
    QString LogIn(const VariantArray& request)
    {
        const Variant reply = Exchange(request);
        return reply.At(0).AsBoolean() ? reply.At(1).At(2).AsString() : "refused: " + reply.At(1).AsString();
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

private:
    Variant Exchange(const VariantArray& request)
    {
        WriteFrame(Socket, request, Patience);
        return ReadFrame(Socket, Patience);
    }
};

VariantArray LoginRequest(const TestServer& server)
{
    return {"ProgramLogin",
            VariantArray{"", TestServer::UserCode, server.Password(), "", 1, TestServer::Program}};
}

/// What a request was answered, and the most that the server grew by meanwhile, in kilobytes.
struct Footprint {
    QString Answer;
    qint64 Peak = 0;
};

constexpr qint64 Gibibyte = 1024 * 1024;

// The server's memory as it is built for use. The address sanitizer pads each block and keeps freed ones a
// while, which takes up to three times as much; under the thread sanitizer most of it is the shadow that it
// keeps of the rest, and it is not measured.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 MemoryShare = 3;
#else
constexpr qint64 MemoryShare = 1;
#endif
#if defined(__SANITIZE_THREAD__)
constexpr bool MemoryShadowed = true;
#else
constexpr bool MemoryShadowed = false;
#endif
// The address sanitizer holds up to 256 MB of what is freed, to catch a later use of it: memory given back
// shows only as the server is built for use.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool FreedMemoryHeld = true;
#else
constexpr bool FreedMemoryHeld = MemoryShadowed;
#endif

class ServerAbuse : public ServerFixture {
protected:
    /// The client that logged in first is served throughout.
    void ExpectValidClientServed()
    {
        EXPECT_EQ(Query("SELECT COD_EMPR FROM GN_EMPRE WHERE COD_EMPR = 2").Rows, QList<VariantArray>{{2}});
    }

    /// Makes the request on a thread of its own, and serves the first client until it is answered or fails.
    /// A server that grows by a gibibyte, as built for use, is not waited for: `leave` must end the request.
    Footprint WhileServed(const std::function<QString()>& request, const std::function<void()>& leave)
    {
        const qint64 before = watch.Status("VmRSS");
        watch.ForgetPeak();
        std::atomic<bool> answered = false;
        QString answer;
        std::thread asking([&] {
            try {
                answer = request();
            } catch (const Exception& failure) {
                answer = failure.Message();
            }
            answered = true;
        });
        for (bool left = false; !answered; QThread::msleep(10)) {
            if (!left && watch.Status("VmRSS") - before > MemoryShare * Gibibyte) {
                left = true;
                leave();
            }
            ExpectValidClientServed();
        }
        asking.join();
        ExpectValidClientServed();
        return {answer, watch.Status("VmHWM") - before};
    }

    /// A second client's query.
    Footprint WhileServed(const QString& sql, const QList<Param>& params = {})
    {
        SDCOMConnection other;
        other.Timeout = std::chrono::milliseconds(AnswerPatience);
        return WhileServed(
            [&] {
                bool loggedIn = false;
                const QString answer = Raised([&] {
                    server.LogIn(other);
                    loggedIn = true;
                    other.AppServer().GetRecords("DtsPTemporal", sql, params);
                });
                // A refused query leaves its connection served.
                const QString after =
                    loggedIn ? Raised([&] { other.AppServer().GetRecords("DtsPTemporal", "SELECT 1", {}); })
                             : QString("(nothing raised)");
                other.Close();
                return after == "(nothing raised)" ? answer : answer + " (then: " + after + ")";
            },
            [&] { other.Abort(); });
    }

    ServerWatch watch{server};
};

/// A frame of 16 MiB: an array of empty values, which would take 32 times as much memory.
QByteArray HugeFrame()
{
    constexpr quint32 Size = 16 << 20;
    QByteArray frame(4 + Size, '\0');
    qToBigEndian(Size, frame.data());
    frame[4] = char(Variant::Kind::Array);
    qToBigEndian(Size - 5, frame.data() + 5);
    return frame;
}

/// A call of the same size that holds what it says: bytes, which the server ignores.
QByteArray HonestFrame()
{
    const qsizetype envelope = EncodeFrame(VariantArray{"Set_Appserver", QByteArray()}).size() - 4;
    return EncodeFrame(VariantArray{"Set_Appserver", QByteArray(HugeFrame().size() - 4 - envelope, 'x')});
}

/// Sends a frame through the kernel's socket as fast as it is read, after a login when asked, and gives the
/// error text of the reply, or empty for a success.
QString SendFrame(const TestServer& server, const QByteArray& frame, bool loggedIn = false)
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
    const Variant reply = ReadFrame(socket, AnswerPatience);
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
        EXPECT_EQ(SendFrame(server, HugeFrame()), "Se recibió un mensaje demasiado grande.");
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
    const qint64 honest = watch.PeakRise([&] { EXPECT_EQ(SendFrame(server, HonestFrame(), true), ""); });
    const qint64 overstated = watch.PeakRise(
        [&] { EXPECT_EQ(SendFrame(server, HugeFrame(), true), "Se recibió un mensaje demasiado grande."); });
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

VariantArray WrongLoginRequest()
{
    return {"ProgramLogin", VariantArray{"", TestServer::UserCode, "otra", "", 1, TestServer::Program}};
}

/// A logged-in client's frame of arrays, each of so many nulls.
class CrowdedFrame : public ServerAbuse, public testing::WithParamInterface<quint32> {};

TEST_P(CrowdedFrame, TakesAtMostSixteenTimesItsSizeInMemory)
{
    if (MemoryShadowed)
        GTEST_SKIP() << "The sanitizer's shadow takes the memory";
    constexpr quint32 Size = 16 << 20;
    QByteArray element(5 + GetParam(), char(Variant::Kind::Null));
    element[0] = char(Variant::Kind::Array);
    qToBigEndian(GetParam(), element.data() + 1);
    const quint32 count = (Size - 5) / element.size();
    QByteArray frame(9, char(Variant::Kind::Array));
    qToBigEndian(quint32(5 + count * element.size()), frame.data());
    qToBigEndian(count, frame.data() + 5);
    frame += element.repeated(count);

    const Footprint footprint = WhileServed([&] { return SendFrame(server, frame, true); }, [] {});
    EXPECT_EQ(footprint.Answer, "Se recibió un mensaje demasiado grande.");
    EXPECT_THAT(footprint.Peak, Lt(MemoryShare * 16.5 * Size / 1024));
}

// Arrays of one null take the most memory for their size that a request may: their own allocation beside
// their Variant. Arrays of three take more.
INSTANTIATE_TEST_SUITE_P(OfNulls, CrowdedFrame, testing::Values(1, 3));

/// A logged-in client's query, made when its test runs, and what the server answers.
struct CostlyQuery {
    const char* Name;
    QString (*Sql)();
    const char* Answer;
    QList<Param> (*Params)() = [] { return QList<Param>(); };
};

void PrintTo(const CostlyQuery& query, std::ostream* out)
{
    *out << query.Name;
}

class OneQuery : public ServerAbuse, public testing::WithParamInterface<CostlyQuery> {};

TEST_P(OneQuery, TakesLittleMemoryAndIsAnsweredWhileAnotherClientIsServed)
{
    if (MemoryShadowed)
        GTEST_SKIP() << "The sanitizer's shadow takes the memory";
    const Footprint footprint = WhileServed(GetParam().Sql(), GetParam().Params());
    EXPECT_THAT(footprint.Answer, HasText(GetParam().Answer));
    EXPECT_THAT(footprint.Peak, Lt(MemoryShare * Gibibyte));
}

/// Counts without end, with a text of a thousand characters beside each number, so that the query takes
/// SQLite's memory quickly.
QString Counting(const QString& query, const char* union_ = "UNION ALL")
{
    return QString("WITH RECURSIVE C (X, W) AS (SELECT 1, hex(randomblob(500)) %1 SELECT X + 1, W FROM C) %2")
        .arg(union_, query);
}

constexpr const char* OutOfMemory = "no tiene memoria para la sentencia";

INSTANTIATE_TEST_SUITE_P(
    Costly, OneQuery,
    testing::Values(
        CostlyQuery{
            "Endless",
            [] {
                return QString(
                    "WITH RECURSIVE C (X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM C) SELECT X FROM C");
            },
            "más datos de los que caben en una respuesta"},
        // SQLite itself would drop a text longer than a value may be, and give a null.
        CostlyQuery{"Wide", [] { return QString("SELECT printf('%900000000d', 1)"); }, "excede el tamaño"},
        CostlyQuery{"Long", [] { return "SELECT 1 WHERE 0 IN (" + QString("1,").repeated(8 << 20) + "1)"; },
                    "excede el tamaño"},
        // SQLite's own work, in its heap: each would take gibibytes before it answered.
        CostlyQuery{"Grouped", [] { return Counting("SELECT X, W, count(*) FROM C GROUP BY X LIMIT 1"); },
                    OutOfMemory},
        CostlyQuery{"Sorted", [] { return Counting("SELECT X, W FROM C ORDER BY X DESC"); }, OutOfMemory},
        CostlyQuery{"Windowed", [] { return Counting("SELECT X, W, count(*) OVER () FROM C"); }, OutOfMemory},
        CostlyQuery{"Distinct", [] { return Counting("SELECT count(DISTINCT W || X) FROM C"); }, OutOfMemory},
        CostlyQuery{"RecursiveUnion", [] { return Counting("SELECT count(*) FROM C", "UNION"); },
                    OutOfMemory},
        CostlyQuery{"JsonArray", [] { return Counting("SELECT json_group_array(W) FROM C"); }, OutOfMemory},
        CostlyQuery{"JsonObject", [] { return Counting("SELECT json_group_object(X, W) FROM C"); },
                    OutOfMemory},
        // One row of values that SQLite makes only when they are read.
        CostlyQuery{"WideRow", [] { return "SELECT " + QStringList(80, "zeroblob(16000000)").join(", "); },
                    OutOfMemory},
        // SQLite holds the value once, and each of the row's cells would take it again.
        CostlyQuery{"WideRowOfOneValue", [] { return "SELECT " + QStringList(80, ":P").join(", "); },
                    "más datos de los que caben en una respuesta",
                    [] {
                        return QList<Param>{{"P", DataType::Text, QString(8 << 20, 'x')}};
                    }}),
    [](const testing::TestParamInfo<CostlyQuery>& info) { return std::string(info.param.Name); });

TEST_F(ServerAbuse, FormatsAsSqliteDoesWhatFitsInAValue)
{
    EXPECT_EQ(
        Query("SELECT printf('%s %05d %.2f', 'a', 7, 1.5), format('%q', 'it''s'), printf(NULL), printf(),"
              " length(printf('%.*c', 16000000, 'x'))")
            .Rows,
        (QList<VariantArray>{{"a 00007 1.50", "it''s", Null, Null, 16'000'000}}));
    EXPECT_THAT(Raised([&] { Query("SELECT format('%*d', 17000000, 1)"); }), HasText("excede el tamaño"));
}

TEST_F(ServerAbuse, ALoggedInClientsRequestLargerThanAnyHonestOneIsRefusedUnread)
{
    Stranger loggedIn(server);
    ASSERT_EQ(loggedIn.Call(LoginRequest(server)), "");
    // The length alone: what it declares would take the server sixteen times as much once decoded.
    QByteArray length(4, '\0');
    qToBigEndian(quint32(ApplicationServer::LargestRequest + 1), length.data());
    loggedIn.Socket.write(length);
    EXPECT_EQ(loggedIn.Refusal(), "Se recibió un mensaje demasiado grande.");
    EXPECT_TRUE(loggedIn.IsClosedByServer());
    ExpectValidClientServed();
}

TEST_F(ServerAbuse, ALoginThatFailsAfterOneThatSucceededLeavesAStranger)
{
    Stranger once(server);
    ASSERT_EQ(once.Call(LoginRequest(server)), "");
    ASSERT_EQ(once.Call(WrongLoginRequest()), "");

    // It is one of the strangers again: with it, these fill their room.
    std::deque<Stranger> others;
    for (int count = 1; count < ApplicationServer::MostStrangers; ++count)
        others.emplace_back(server);
    EXPECT_THAT(Stranger(server).Refusal(), HasText("demasiadas conexiones sin sesión"));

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

TEST_F(ServerAbuse, WrongPasswordsOpenNoDatabase)
{
    ExpectValidClientServed();
    const QString files = QFileInfo(server.DatabaseFile()).canonicalFilePath();
    const qint64 open = watch.DescriptorsOf(files);
    ASSERT_GT(open, 0) << "the server keeps its own connection";

    // As many guessers as may be held at once, each on its own connection and thread, guessing in turn.
    constexpr int Guesses = 20;
    std::atomic<int> guessing = ApplicationServer::MostStrangers;
    std::atomic<int> otherReplies = 0;
    std::vector<std::jthread> guessers;
    for (int count = 0; count < ApplicationServer::MostStrangers; ++count)
        guessers.emplace_back([&] {
            Stranger guesser(server);
            for (int guess = 0; guess < Guesses; ++guess) {
                QString error;
                Raised([&] { error = guesser.LogIn(WrongLoginRequest()); });
                if (error != "La contraseña no es correcta.")
                    ++otherReplies;
            }
            --guessing;
        });
    qint64 most = open;
    for (; guessing > 0; QThread::msleep(1))
        most = std::max(most, watch.DescriptorsOf(files));
    guessers.clear();

    EXPECT_EQ(otherReplies, 0);
    EXPECT_EQ(most, open);
    ExpectValidClientServed();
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

TEST_F(ServerPatience, ALoginThatFailsAfterOneThatSucceededHasItsTimeAfresh)
{
    Stranger once(server);
    Stranger silent(server);
    ASSERT_EQ(once.Call(LoginRequest(server)), "");
    // The patience that it had since it came has run out by then.
    ASSERT_TRUE(silent.IsClosedByServer());

    ASSERT_EQ(once.Call(WrongLoginRequest()), "");
    EXPECT_EQ(once.Call({"Set_Appserver"}), "");
    EXPECT_TRUE(once.IsClosedByServer());
    ExpectValidClientServed();
}

/// A logged-in client's request for a reply of so many text cells of a mebibyte each, as the module sends
/// one.
QByteArray LargeReplyRequest(int mebibytes)
{
    const QString sql =
        QString("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)"
                " SELECT hex(zeroblob(524288)) FROM N")
            .arg(mebibytes);
    return EncodeFrame(VariantArray{"GetRecords", "DtsPTemporal", sql, ParamsToVariant({})});
}

/// Sends the bytes over and over, whole, as fast as the server takes them, until so many went or none went
/// for a while. Gives how many went.
qint64 Flood(int descriptor, const QByteArray& bytes, qint64 most)
{
    constexpr int Stall = 2000;
    qint64 sent = 0;
    for (QDeadlineTimer stalled(Stall); sent < most && !stalled.hasExpired();) {
        pollfd writable{descriptor, POLLOUT, 0};
        if (::poll(&writable, 1, 100) <= 0)
            continue;
        const qsizetype from = sent % bytes.size();
        const ssize_t part =
            ::send(descriptor, bytes.constData() + from, bytes.size() - from, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (part < 0 && errno == EAGAIN)
            continue;
        if (part <= 0)
            break;
        sent += part;
        stalled.setRemainingTime(Stall);
    }
    return sent;
}

/// In kilobytes, as /proc tells memory.
constexpr qint64 Mebibyte = 1024;

TEST_F(ServerAbuse, AClientThatReadsNoReplyIsReadNoFurther)
{
    ExpectValidClientServed();
    const qint64 before = watch.Status("VmRSS");
    const qint64 threads = watch.Threads();
    qint64 sent = 0;
    {
        Stranger unread(server);
        ASSERT_EQ(unread.Call(LoginRequest(server)), "");
        const int descriptor = int(unread.Socket.socketDescriptor());
        const QByteArray request = LargeReplyRequest(8);
        ASSERT_EQ(::send(descriptor, request.constData(), request.size(), MSG_NOSIGNAL), request.size());
        // Small requests behind it, which the server would hold as long as its reply waits.
        const QByteArray small = EncodeFrame(VariantArray{"BuscarFechaServidor"}).repeated(30'000);
        const qint64 peak = watch.PeakRise([&] { sent = Flood(descriptor, small, qint64(512) << 20); });
        // The kernel's buffers, and what the server reads ahead.
        EXPECT_THAT(sent, Lt(qint64(16) << 20)) << peak << " kB";
        // The reply: its values, its frame and the socket's copy.
        EXPECT_THAT(peak, Lt(MemoryShare * 96 * Mebibyte)) << sent << " bytes sent";
        ExpectValidClientServed();
    }
    EXPECT_TRUE(watch.Awaits([&] { return watch.Threads() == threads; }));
    if (!FreedMemoryHeld) {
        EXPECT_THAT(watch.Status("VmRSS") - before, Lt(48 * Mebibyte));
    }
    ExpectValidClientServed();
}

class ServerReplyPatience : public ServerAbuse {
protected:
    static constexpr int ReplyPatience = 3000;
    static void SetUpTestSuite() { qputenv("VORELA_REPLY_PATIENCE", QByteArray::number(ReplyPatience)); }
    static void TearDownTestSuite() { qunsetenv("VORELA_REPLY_PATIENCE"); }

    /// A logged-in client that has asked for a reply of so many mebibytes.
    int AskLargeReply(Stranger& client, int mebibytes)
    {
        EXPECT_EQ(client.Call(LoginRequest(server)), "");
        // Past the socket, which would read the reply meanwhile.
        const int descriptor = int(client.Socket.socketDescriptor());
        const QByteArray request = LargeReplyRequest(mebibytes);
        EXPECT_EQ(::send(descriptor, request.constData(), request.size(), MSG_NOSIGNAL), request.size());
        return descriptor;
    }
};

TEST_F(ServerReplyPatience, ClosesAConnectionThatTakesNoneOfItsReply)
{
    ExpectValidClientServed();
    const qint64 before = watch.Status("VmRSS");
    const qint64 threads = watch.Threads();

    std::deque<Stranger> unread;
    for (int count = 0; count < 3; ++count)
        AskLargeReply(unread.emplace_back(server), 40);
    // At least one of them is held meanwhile.
    EXPECT_TRUE(watch.Awaits([&] { return watch.Status("VmRSS") - before > 40 * Mebibyte; }));
    ExpectValidClientServed();

    // Each with its reply, though their clients are still there. SQLite may keep the descriptors of their
    // databases a while, so the threads tell.
    EXPECT_TRUE(watch.Awaits([&] { return watch.Threads() == threads; })) << watch.Threads() << " threads";
    if (!FreedMemoryHeld) {
        EXPECT_THAT(watch.Status("VmRSS") - before, Lt(48 * Mebibyte));
    }
    ExpectValidClientServed();
}

TEST_F(ServerReplyPatience, ASlowReaderGetsAllOfALargeReply)
{
    constexpr int Mebibytes = 40;
    Stranger slow(server);
    const int descriptor = AskLargeReply(slow, Mebibytes);
    // It takes far longer than the patience, but never waits long between parts.
    QByteArray received;
    QElapsedTimer taking;
    taking.start();
    constexpr qsizetype Part = qsizetype(2) << 20;
    for (qsizetype wanted = sizeof(quint32); received.size() < wanted;) {
        QThread::msleep(ReplyPatience / 6);
        for (const qsizetype part = std::min(wanted, received.size() + Part); received.size() < part;) {
            pollfd readable{descriptor, POLLIN, 0};
            ASSERT_EQ(::poll(&readable, 1, Patience), 1);
            char bytes[65536];
            const ssize_t size =
                ::recv(descriptor, bytes, std::min<qsizetype>(sizeof bytes, part - received.size()), 0);
            ASSERT_GT(size, 0) << received.size() << " bytes received";
            received.append(bytes, size);
        }
        if (wanted == sizeof(quint32))
            wanted += qFromBigEndian<quint32>(received.constData());
    }
    EXPECT_GT(taking.elapsed(), 2 * ReplyPatience);
    const Variant reply = DecodeFrame(received.sliced(sizeof(quint32)));
    ASSERT_TRUE(reply.At(0).AsBoolean()) << reply.At(1).AsString().toStdString();
    const Table table = TableFromVariant(reply.At(1));
    ASSERT_EQ(table.Rows.size(), Mebibytes);
    EXPECT_EQ(table.Rows.back().at(0).AsString(), QString(1 << 20, u'0'));
    EXPECT_EQ(slow.Call({"BuscarFechaServidor"}), "");
    ExpectValidClientServed();
}

/// Limits the server's descriptors. An accept takes one, and so does the second handle on its socket.
class DescriptorLimit {
public:
    explicit DescriptorLimit(const TestServer& server) : process_(pid_t(server.ProcessId()))
    {
        EXPECT_EQ(::prlimit(process_, RLIMIT_NOFILE, nullptr, &former_), 0);
    }
    ~DescriptorLimit() { ::prlimit(process_, RLIMIT_NOFILE, &former_, nullptr); }
    Q_DISABLE_COPY_MOVE(DescriptorLimit)

    /// The limit under which only this many more descriptors may open. A new one takes the lowest free
    /// number, and fails when that is not below the limit.
    rlim_t Leaving(int room) const
    {
        QSet<rlim_t> open;
        for (const QString& name : QDir(QString("/proc/%1/fd").arg(process_))
                                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            open.insert(name.toULong());
        rlim_t limit = 0;
        for (int free = 0;; ++limit) {
            if (open.contains(limit))
                continue;
            if (free == room)
                return limit;
            ++free;
        }
    }
    void Set(rlim_t current) const
    {
        rlimit limit = former_;
        limit.rlim_cur = current;
        EXPECT_EQ(::prlimit(process_, RLIMIT_NOFILE, &limit, nullptr), 0);
    }
    void Lift() const { Set(former_.rlim_cur); }

private:
    const pid_t process_;
    rlimit former_{};
};

TEST_F(ServerPatience, GoesOnListeningWhenOutOfDescriptors)
{
    ExpectValidClientServed();
    const qint64 descriptors = watch.Descriptors();
    const qint64 threads = watch.Threads();
    const auto settled = [&] {
        return watch.Awaits([&] { return watch.Descriptors() == descriptors && watch.Threads() == threads; });
    };
    // The sanitize build checks the type of an object the first time it meets it, which takes descriptors:
    // let it meet the server's exception and the end of a client's thread now.
    EXPECT_THAT(Raised([&] { client.Call("Borrar"); }), HasText("Borrar"));
    EXPECT_EQ(Stranger(server).Call({"Set_Appserver"}), "");
    ASSERT_TRUE(settled());
    const DescriptorLimit limit(server);

    // Room for a connection but not for the second handle on it: it is told why.
    limit.Set(limit.Leaving(1));
    Stranger told(server);
    EXPECT_THAT(told.Refusal(), HasText("no tiene recursos"));
    EXPECT_TRUE(told.IsClosedByServer());

    // No room: both wait in the queue. Then room for the first alone, after which the accept of the second
    // fails at once.
    const rlim_t none = limit.Leaving(0);
    limit.Set(none);
    Stranger first(server);
    Stranger waiting(server);
    first.Socket.write(EncodeFrame(VariantArray{"Set_Appserver"}));
    waiting.Socket.write(EncodeFrame(LoginRequest(server)));
    ASSERT_TRUE(first.Socket.waitForBytesWritten(Patience) && waiting.Socket.waitForBytesWritten(Patience));
    limit.Set(limit.Leaving(2));
    ASSERT_TRUE(ReadFrame(first.Socket, Patience).At(0).AsBoolean());
    // No room again, whatever the first gives back: its descriptors lie beyond that limit.
    const qint64 spent = watch.CpuTime();
    QElapsedTimer meanwhile;
    meanwhile.start();
    limit.Set(none);
    // Its patience runs out on the thread that accepts, so only once that accept has failed.
    EXPECT_TRUE(first.IsClosedByServer());

    EXPECT_TRUE(QFile::exists(server.Address()));
    EXPECT_EQ(QFile::permissions(server.Address()) &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    ExpectValidClientServed();
    EXPECT_TRUE(settled()) << watch.Descriptors() << " descriptors, " << watch.Threads() << " threads";
    // Meanwhile the one that waits stays in the queue, and the server tries again after a pause rather than
    // spin: a spinning one takes nearly all of that time.
    EXPECT_THAT(watch.CpuTime() - spent, Lt(meanwhile.elapsed() / 5)) << meanwhile.elapsed() << " ms waited";

    // Once there is room, the one that waited is taken and served.
    limit.Lift();
    const Variant login = ReadFrame(waiting.Socket, Patience);
    EXPECT_TRUE(login.At(0).AsBoolean());
    EXPECT_EQ(login.At(1).At(0).AsInteger(), 0) << testing::PrintToString(login);
    EXPECT_EQ(waiting.Call({"BuscarFechaServidor"}), "");
    SDCOMConnection again;
    EXPECT_EQ(Raised([&] { server.LogIn(again); }), "(nothing raised)");
    EXPECT_EQ(again.AppServer().GetRecords("DtsPTemporal", "SELECT 1", {}).Rows, QList<VariantArray>{{1}});
    ExpectValidClientServed();
}

} // namespace
