#pragma once

#include "platform/data/Statement.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

class QLocalSocket;
class SDCOMConnection;

/// The methods of the application server. Each blocks, and raises when the server is lost or refuses it.
class AppServerMethods {
public:
    explicit AppServerMethods(SDCOMConnection& connection) : connection_(connection) {}

    int Generic(const Variant& request, Variant& reply);
    /// The output of a login is [session number, user type].
    int ProgramLogin(const Variant& login, Variant& output, QString& error);
    void Set_Appserver(const QString& protocol, const QString& serverParameter);
    int Procesar(const Variant& input, Variant& output, QString& error);
    DateTime BuscarFechaServidor();
    int EjecutarSQL(const Variant& statementAndValues, Variant& output, QString& error);
    int DiviPol(const Variant& codes, Variant& names, QString& error);
    void BuscarPathProgramaArreglo(const Variant& names, const QString& session, const QString& userType,
                                   const QString& userCode, Variant& reply);
    Table GetRecords(const QString& provider, const QString& sql, const QList<Param>& params);

private:
    int CallWithOutput(const char* method, const Variant& input, Variant& output, QString& error);

    SDCOMConnection& connection_;
};

/// A connection to the application server. It belongs to the thread that opens it, except for Abort.
class SDCOMConnection : public QObject {
    Q_OBJECT

public:
    explicit SDCOMConnection(QObject* owner = nullptr);
    ~SDCOMConnection() override;

    /// How DCOM would find the server; that transport exists only on Windows.
    QString ComputerName;
    QString ServerGUID;
    QString ServerName;
    /// The server's local socket.
    QString Address;
    /// How long the server may stay silent in a call; negative for as long as it takes.
    std::chrono::milliseconds Timeout = std::chrono::minutes(2);
    /// Logs in. When it throws, the connection is closed again.
    std::function<void()> AfterConnect;

    bool Connected() const;
    void Open();
    void Close();
    /// From any thread: ends a blocked call at once, and makes every later one fail.
    void Abort();

    AppServerMethods AppServer() { return AppServerMethods(*this); }
    /// Opens the connection first when it is closed. A call that loses it closes it, and is never repeated.
    Variant Call(const QString& method, const VariantArray& arguments = {});

private:
    std::unique_ptr<QLocalSocket> socket_;
    std::mutex abortMutex_;
    /// Abort's own handle on the socket: Qt may close its descriptor at any time.
    int abortDescriptor_ = -1;
    bool aborted_ = false;
};
