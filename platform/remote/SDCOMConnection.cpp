/*
 * Carries the application server's methods over a local socket, one request and one reply at a
 * time. The AppServerMethods wrappers pack their arguments, go through SDCOMConnection::Call and
 * unpack the answer. Call opens the connection on demand, and Open runs AfterConnect before the
 * first request goes out. The socket is used by the opening thread alone; Abort works from other
 * threads through a duplicate descriptor, which the mutex guards together with the aborted flag.
 */
#include "platform/remote/SDCOMConnection.h"

#include "platform/remote/Frame.h"
#include "platform/runtime/Exception.h"

#include <QLocalSocket>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

int AppServerMethods::Generic(const Variant& request, Variant& reply)
{
    const Variant answer = connection_.Call("Generic", VariantArray{request});
    reply = answer.At(1);
    return answer.At(0).AsInteger();
}

int AppServerMethods::ProgramLogin(const Variant& login, Variant& output, QString& error)
{
    return CallWithOutput("ProgramLogin", login, output, error);
}

void AppServerMethods::Set_Appserver(const QString& protocol, const QString& serverParameter)
{
    connection_.Call("Set_Appserver", {protocol, serverParameter});
}

int AppServerMethods::Procesar(const Variant& input, Variant& output, QString& error)
{
    return CallWithOutput("Procesar", input, output, error);
}

DateTime AppServerMethods::BuscarFechaServidor()
{
    return connection_.Call("BuscarFechaServidor").AsDateTime();
}

int AppServerMethods::EjecutarSQL(const Variant& statementAndValues, Variant& output, QString& error)
{
    return CallWithOutput("EjecutarSQL", statementAndValues, output, error);
}

int AppServerMethods::DiviPol(const Variant& codes, Variant& names, QString& error)
{
    return CallWithOutput("DiviPol", codes, names, error);
}

void AppServerMethods::BuscarPathProgramaArreglo(const Variant& names, const QString& session,
                                                 const QString& userType, const QString& userCode,
                                                 Variant& reply)
{
    reply = connection_.Call("BuscarPathProgramaArreglo", {names, session, userType, userCode});
}

Table AppServerMethods::GetRecords(const QString& provider, const QString& sql, const QList<Param>& params)
{
    return TableFromVariant(connection_.Call("GetRecords", {provider, sql, ParamsToVariant(params)}));
}

int AppServerMethods::CallWithOutput(const char* method, const Variant& input, Variant& output,
                                     QString& error)
{
    // The input is wrapped as a single argument, so an array of five elements still arrives as
    // one. The answer is [result, output, error].
    const Variant answer = connection_.Call(method, VariantArray{input});
    output = answer.At(1);
    error = answer.At(2).AsString();
    return answer.At(0).AsInteger();
}

SDCOMConnection::SDCOMConnection(QObject* owner) : QObject(owner) {}

SDCOMConnection::~SDCOMConnection()
{
    Close();
}

bool SDCOMConnection::Connected() const
{
    return socket_ && socket_->state() == QLocalSocket::ConnectedState;
}

void SDCOMConnection::Open()
{
    if (Connected())
        return;
    // Clears what a dropped connection left behind, including the duplicate descriptor, which
    // would leak if it were overwritten below.
    Close();
    if (Address.isEmpty())
        throw Exception(
            "No se ha indicado la dirección del servidor de aplicaciones; DCOM no está disponible en este sistema.");

    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(Address);
    if (!socket->waitForConnected())
        throw Exception("No fue posible conectarse con el servidor de aplicaciones.");
    {
        // Under one lock, an Abort either came earlier and is seen here, or comes later and finds
        // the descriptor to shut down.
        const std::scoped_lock lock(abortMutex_);
        if (aborted_)
            throw Exception("La conexión con el servidor de aplicaciones fue interrumpida.");
        abortDescriptor_ = ::fcntl(int(socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    }
    // Must precede AfterConnect: a login made through Call enters Open again, which returns at
    // once because the socket is already connected.
    socket_ = std::move(socket);

    try {
        if (AfterConnect)
            AfterConnect();
    } catch (...) {
        Close();
        throw;
    }
}

void SDCOMConnection::Close()
{
    if (socket_)
        socket_->abort();
    socket_.reset();
    // Keeps Abort from using the descriptor's number after it is closed, when the system may have
    // given it to another file. A second Close finds -1 and does nothing.
    const std::scoped_lock lock(abortMutex_);
    if (abortDescriptor_ >= 0)
        ::close(std::exchange(abortDescriptor_, -1));
}

void SDCOMConnection::Abort()
{
    const std::scoped_lock lock(abortMutex_);
    aborted_ = true;
    // Shutting down the duplicate ends the connection for both descriptors, which wakes a blocked
    // wait without touching the socket object of the other thread.
    if (abortDescriptor_ >= 0)
        ::shutdown(abortDescriptor_, SHUT_RDWR);
}

Variant SDCOMConnection::Call(const QString& method, const VariantArray& arguments)
{
    Open();
    // Any negative Timeout becomes -1, which waits for ever; the default of two minutes gives
    // 120000.
    const int timeout = std::max(-1, int(Timeout.count()));
    Variant reply;
    try {
        WriteFrame(*socket_, VariantArray{method} + arguments, timeout);
        reply = ReadFrame(*socket_, timeout);
    } catch (const Exception& failure) {
        // After a timeout the reply could still arrive and be taken for the answer to the next
        // call, so the connection is not kept.
        Close();
        throw Exception("Se perdió la comunicación con el servidor de aplicaciones. " + failure.Message());
    }
    // A refusal, [false, message], is a complete reply: it raises, but the connection stays open.
    if (!reply.At(0).AsBoolean())
        throw Exception(reply.At(1).AsString());
    return reply.At(1);
}
