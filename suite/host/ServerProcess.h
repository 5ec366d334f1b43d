#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// The application server as a child process, which ends when this object or this process does.
class ServerProcess {
public:
    /// Starts the vorela-server that lies beside this program, and waits until it listens. Raises, with
    /// the server's own line, when it can't serve that database file or listen at the address.
    explicit ServerProcess(const QString& databaseFile, const QString& address = {});
    ~ServerProcess();
    Q_DISABLE_COPY_MOVE(ServerProcess)

    /// The local socket: the address given, or one in a folder that only this user can enter.
    const QString& Address() const { return address_; }
    /// Random, and good for any user of the database. The server got it through a pipe.
    const QString& Password() const { return password_; }
    qint64 ProcessId() const { return process_.processId(); }

    /// Asks it to end, and waits for that. False when it crashed, failed or had to be killed.
    bool Stop();

private:
    void AwaitReady();

    QTemporaryDir folder_;
    const QString address_;
    QString password_;
    QProcess process_;
};
