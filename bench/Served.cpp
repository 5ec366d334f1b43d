/*
 * Starts a server over the file and opens a client on it. AfterConnect holds the login, so it must
 * be set before Open; a refused login raises its error.
 */
#include "bench/Served.h"

#include "platform/runtime/Exception.h"

Served::Served(const QString& file) : File(file), Server(file)
{
    const VariantArray login{"", "NOMINA", Server.Password(), "", 1, "VNmTrasg", "127.0.0.1", "LOCAL", "N"};
    Client.Address = Server.Address();
    Client.Timeout = std::chrono::milliseconds(-1);
    Client.AfterConnect = [this, login] {
        QString error;
        Variant output;
        if (Client.AppServer().ProgramLogin(login, output, error) != 0)
            throw Exception(error);
        Session = output.At(0).AsInteger();
    };
    Client.Open();
}
