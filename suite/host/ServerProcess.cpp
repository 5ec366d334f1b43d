/*
 * Runs the server as a child and talks to it through its standard streams. The password goes in as
 * the first line, the first output means that it is ready, and the end of its input asks it to
 * stop. Its error output serves as the message of a failed start.
 */
#include "suite/host/ServerProcess.h"

#include "platform/runtime/Exception.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <array>
#include <cstdio>

namespace {

constexpr int StartTimeout = 60'000;
constexpr int StopTimeout = 20'000;

QString RandomPassword()
{
    // Eight words of 32 bits make 64 hexadecimal digits, with no line break that could end the
    // password early.
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex());
}

} // namespace

// Members are initialised in the order of their declaration, so folder_ exists before address_
// takes a path inside it.
ServerProcess::ServerProcess(const QString& databaseFile, const QString& address)
    : address_(address.isEmpty() ? folder_.filePath("socket") : address), password_(RandomPassword())
{
    if (!folder_.isValid())
        throw Exception("No se pudo crear la carpeta temporal del servidor: " + folder_.errorString());

    const QString program = QCoreApplication::applicationDirPath() + "/vorela-server";
    process_.start(program, {databaseFile, Address()});
    if (!process_.waitForStarted(StartTimeout))
        throw Exception(QString("No se pudo iniciar el servidor '%1'.").arg(program));

    // The pipe stays open: its end tells the server that we are gone, however we went.
    process_.write(password_.toUtf8() + '\n');
    AwaitReady();
}

ServerProcess::~ServerProcess()
{
    Stop();
}

void ServerProcess::AwaitReady()
{
    // Returns false on a timeout and also when the server exits early, so a failed start needn't
    // wait the full minute.
    if (process_.waitForReadyRead(StartTimeout))
        return;

    process_.kill();
    process_.waitForFinished();
    const QString complaint = QString::fromUtf8(process_.readAllStandardError()).trimmed();
    throw Exception(complaint.isEmpty() ? "El servidor no llegó a iniciar." : complaint);
}

bool ServerProcess::Stop()
{
    // When Stop was called before the destructor, the second call skips the waiting and returns
    // the same result.
    if (process_.state() != QProcess::NotRunning) {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(StopTimeout)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    std::fputs(process_.readAllStandardError().constData(), stderr);
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}
