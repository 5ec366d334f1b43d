#pragma once

#include "framework/uTxqDevLog.h"
#include "framework/uTxqParametros.h"
#include "platform/remote/SDCOMConnection.h"

#include <QPointer>

/// What goes into and comes out of one call of a named function of the server.
class TxqDCOM {
public:
    virtual ~TxqDCOM() = default;

    Variant vDataIn;
    Variant vDataOut;
    /// When it holds anything, it is sent in place of vDataIn.
    TxqParametros xqParams;
    /// Also receives the log and the error list that the server sends back.
    TxqDevLog xqLog;
    QString StError;
    QString JSONParams;

    /// Forgets the last call; the log stays.
    virtual void Inicializar();

    Variant getDataIn(int pIndex, const Variant& pDefault) const
    {
        return getData(vDataIn, pIndex, pDefault);
    }
    Variant getDataOut(int pIndex, const Variant& pDefault) const
    {
        return getData(vDataOut, pIndex, pDefault);
    }
    static Variant getData(const Variant& pData, int pIndex, const Variant& pDefault);

    static constexpr auto ContieneParams = &TxqParametros::EsFormaArreglo;
    static constexpr auto IncluirParametro = &TxqParametros::IncludeSpecialParam;
    static constexpr auto GetIndexParametro = &TxqParametros::GetIndexParametro;
    static constexpr auto ExtraerParametro = &TxqParametros::ExtractSpecialParam;
};

/// Makes those calls over a connection, in the connection's thread. A call never raises: it returns 0, or
/// else leaves an error text.
class TxqDCOMClient : public TxqDCOM {
public:
    explicit TxqDCOMClient(SDCOMConnection& pDCOM);

    /// Raises once the connection has been destroyed.
    SDCOMConnection& Conexion() const;

    TxqDCOMClient& Init();
    /// Init, and then the input.
    TxqDCOMClient& setDataIn(Variant pData);

    int ExecRemoteFunction(const QString& pFunctionName, const Variant& pDataIn, Variant& pDataOut,
                           QString& pStError);
    /// With this object's own input, output and error text.
    int ExecRemoteFunction(const QString& pFunctionName);
    /// Calls, and returns that element of the output; the default when the call fails or there is none.
    Variant getValueFrom(const QString& pFunctionName, const Variant& pDefault, int pIndex = 0);

private:
    int LlamarGeneric(const Variant& pRequest, Variant& pReply);

    QPointer<SDCOMConnection> FDCOM;
};
