/*
 * Packs a function name and its input into one array, sends it through the server's Generic method
 * and unpacks the reply. The request is the name followed by the input's elements; the reply is an
 * error text followed by the output's. The short forms, ExecRemoteFunction by name and
 * getValueFrom, work on the object's own fields, so each call replaces the output and error text
 * of the last.
 */
#include "framework/uTxqDCOM.h"

#include "platform/runtime/Text.h"

void TxqDCOM::Inicializar()
{
    vDataIn = VariantArray();
    vDataOut = VariantArray();
    StError.clear();
    JSONParams.clear();
    xqParams.Clear();
}

Variant TxqDCOM::getData(const Variant& pData, int pIndex, const Variant& pDefault)
{
    return pData.Elements().value(pIndex, pDefault);
}

TxqDCOMClient::TxqDCOMClient(SDCOMConnection& pDCOM) : FDCOM(&pDCOM)
{
    xqLog.Entorno = teCliente;
}

TxqDCOMClient& TxqDCOMClient::Init()
{
    Inicializar();
    return *this;
}

// The input arrives by value, so even this object's own vDataOut can be passed, although
// Inicializar clears it. Parameters have to be added to xqParams afterwards, since they are
// cleared too.
TxqDCOMClient& TxqDCOMClient::setDataIn(Variant pData)
{
    Inicializar();
    vDataIn = std::move(pData);
    return *this;
}

SDCOMConnection& TxqDCOMClient::Conexion() const
{
    if (!FDCOM)
        throw Exception("No hay conexión con el servidor de aplicaciones.");
    return *FDCOM;
}

int TxqDCOMClient::LlamarGeneric(const Variant& pRequest, Variant& pReply)
{
    try {
        return Conexion().AppServer().Generic(pRequest, pReply);
    } catch (const Exception& falla) {
        throw Exception("[AppServer.Generic]." + falla.Message());
    }
}

int TxqDCOMClient::ExecRemoteFunction(const QString& pFunctionName, const Variant& pDataIn, Variant& pDataOut,
                                      QString& pStError)
{
    // Built before the output is cleared, so that input and output may be the same variable.
    const VariantArray solicitud = VariantArray{pFunctionName} << pDataIn.Elements();
    pDataOut = VariantArray();
    try {
        Variant respuesta;
        const int resultado = LlamarGeneric(solicitud, respuesta);
        pStError = getData(respuesta, 0, {}).AsString();
        // Element 0 was the error text, so the reply {"", 5, 7} leaves {5, 7} and index 0 of the
        // output is 5.
        pDataOut = respuesta.Elements().mid(1);
        xqLog.AttachLog(ExtraerParametro("<%TEXTOLOG%>", pDataOut));
        xqLog.AppendErrors(ExtraerParametro("<%XMLERRORS%>", pDataOut));
        return resultado;
    } catch (const std::exception& falla) {
        // A destroyed connection ends up here too, as Conexion raises inside the call.
        pStError =
            "Error al llamar la función remota " + QuotedStr(pFunctionName) + "\r\nError: " + falla.what();
        return 1;
    }
}

int TxqDCOMClient::ExecRemoteFunction(const QString& pFunctionName)
{
    xqLog.Add("Ejecutando función Remota: " + pFunctionName);
    if (xqParams.Count() > 0)
        xqParams.AssignToVarArray(vDataIn);
    return ExecRemoteFunction(pFunctionName, vDataIn, vDataOut, StError);
}

Variant TxqDCOMClient::getValueFrom(const QString& pFunctionName, const Variant& pDefault, int pIndex)
{
    return ExecRemoteFunction(pFunctionName) == 0 ? getDataOut(pIndex, pDefault) : pDefault;
}
