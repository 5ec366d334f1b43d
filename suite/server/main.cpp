// vorela-server DATABASE SOCKET
//
// Reads its password from the first line of its input, writes one line once it listens, and ends when
// its input does, or on SIGTERM or SIGINT. VORELA_LOGIN_PATIENCE, in milliseconds, shortens the wait for a
// connection's login, VORELA_STATEMENT_BUDGET the time that a client's statement may run, and
// VORELA_REPLY_PATIENCE the wait for a client to take any of its reply.

#include "suite/server/ApplicationServer.h"
#include "suite/server/database/SqliteHeap.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace {

QString ReadPassword()
{
    std::string line;
    if (!std::getline(std::cin, line) || line.empty())
        throw Exception("El servidor espera su contraseña en la primera línea de la entrada estándar.");
    return QString::fromStdString(line);
}

/// For tests, which shouldn't wait out the clients' patience nor a statement's budget.
std::chrono::milliseconds Setting(const char* name, std::chrono::milliseconds standard)
{
    const QString setting = qEnvironmentVariable(name);
    if (setting.isEmpty())
        return standard;
    bool valid = false;
    const int milliseconds = setting.toInt(&valid);
    if (!valid || milliseconds <= 0)
        throw Exception(QString("%1 debe ser una cantidad positiva de milisegundos.").arg(name));
    return std::chrono::milliseconds(milliseconds);
}

int signalled[2] = {-1, -1};

void NoteSignal(int)
{
    const int saved = errno;
    const char note = 0;
    [[maybe_unused]] const ssize_t written = ::write(signalled[1], &note, 1);
    errno = saved;
}

/// SIGTERM and SIGINT become readable on the descriptor returned, so that the event loop ends as it does
/// at the end of the input: the clients are cut off, the databases closed and the address removed.
int NoteSignals()
{
    if (::pipe2(signalled, O_CLOEXEC | O_NONBLOCK) != 0)
        throw Exception("El servidor no puede atender las señales que le piden terminar.");
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT})
        ::sigaction(signal, &action, nullptr);
    return signalled[0];
}

int Serve(const QStringList& arguments)
{
    if (arguments.size() != 3)
        throw Exception("Uso: vorela-server BASE_DE_DATOS SOCKET");

    const QString password = ReadPassword();
    SqliteHeap::Install();
    // Before it listens: once it does, no signal may end it without removing the address.
    const QSocketNotifier ending(NoteSignals(), QSocketNotifier::Read);
    QObject::connect(&ending, &QSocketNotifier::activated, &QCoreApplication::quit);
    const ApplicationServer server(arguments[1], arguments[2], password,
                                   Setting("VORELA_LOGIN_PATIENCE", ApplicationServer::LoginPatience),
                                   Setting("VORELA_STATEMENT_BUDGET", ClientSql::Budget),
                                   Setting("VORELA_REPLY_PATIENCE", ApplicationServer::ReplyPatience));
    const QSocketNotifier endOfInput(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&endOfInput, &QSocketNotifier::activated, &QCoreApplication::quit);
    std::cout << "listo" << std::endl;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // All that the server writes is payroll data or guards it, the lock files and the journals that its
    // libraries make included; and it starts no program that would inherit this.
    ::umask(S_IRWXG | S_IRWXO);
    const QCoreApplication application(argc, argv);
    try {
        return Serve(QCoreApplication::arguments());
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
