/*
 * Lets a host load, resize and unload the module through plain C functions. Both load entries end
 * in Cargar, each with the reader that suits its kind of text; it fills the session's global
 * variables first and then creates the data modules and the form. Resizing is passed on to the
 * form, and unloading closes and deletes what the load created. The constants that identify the
 * server go into the session variables, and the getters also hand them out, either as new strings
 * or as pointers to the constants.
 */
#include "module/library/CNmTrasg.h"

#include "framework/UEstProc.h"
#include "framework/uTxqDevLog.h"
#include "general/DGnArbol.h"
#include "general/DLLUFORM.h"
#include "general/UGnLibre.h"
#include "module/DNmTrasg.h"
#include "module/LaunchText.h"
#include "module/UNmTrasg.h"
#include "platform/host/Session.h"
#include "platform/runtime/AutomationString.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Application.h"

#include <array>

namespace {

constexpr auto ServerGUID = "{B7AC69A6-8257-4E03-8A32-FDF5CBEA0550}";
constexpr auto ServerName = "VNmTrasg.VNmTrasgDmr";
constexpr auto ServerGUIDNet = u"{A71D1EEA-4233-412E-BDF2-BC176AA83151}";
constexpr auto ServerNameNet = u"VNmTrasgBD.VNmTrasg";
constexpr auto PublicKeyToken = u"" VORELA_PUBLIC_KEY_TOKEN;

QString TextoPlano(const char16_t* texto)
{
    return QString::fromUtf16(texto);
}

void CrearFormas()
{
    DtmGnLibre = new TDtmGnLibre(&Application());
    DtmGnArbol = new TDtmGnArbol(&Application());
    DtmNmTrasg = new TDtmNmTrasg(&Application());
    FrmNmTrasg = new TFrmNmTrasg;
    // The global pointer is set before Create runs, so code that Create reaches can already use
    // it.
    FrmNmTrasg->Create();
    Captura = new TCaptura;
}

// The form goes first, because it works on the data modules. Deleting a null pointer does nothing,
// so a load that stopped halfway can be undone as well.
void LiberarFormas()
{
    if (FrmNmTrasg)
        FrmNmTrasg->close();
    delete FrmNmTrasg;
    delete Captura;
    delete DtmNmTrasg;
    delete DtmGnLibre;
    delete DtmGnArbol;
    LiberarEstTimer();
    FinalizarDevLog();
}

quint32 Cargar(QString (*leer)(const char16_t*), const std::array<const char16_t*, 8>& argumentos)
{
    // DtmGnLibre is the first object that CrearFormas makes, so it marks even an unfinished load.
    // The test comes before the session variables are touched.
    if (DtmGnLibre)
        throw Exception("El módulo ya está cargado.");

    // The names bind by position, so this order must match the lists in both load entries.
    const auto [protocolo, alias, servidor, usuario, clave, empresa, parametros, version] = argumentos;
    gStParSrv = leer(servidor);
    gStParUsu = leer(usuario);
    gStParPas = leer(clave);
    gStParEmp = leer(empresa);
    gStParHpv = leer(parametros);
    gStAliasCnx = leer(alias);
    if (!IsBlank(gStParHpv))
        SepararParametros(gStParHpv);
    gStProtocolo = leer(protocolo);

    gStServerGUID = ServerGUID;
    gStServerName = ServerName;
    gStServerGUIDNet = TextoPlano(ServerGUIDNet);
    gStServerNameNet = TextoPlano(ServerNameNet);
    gStPublicKeyToken = TextoPlano(PublicKeyToken);
    // The text before the first semicolon is the version and all the rest is the date: "A;B;C"
    // gives "A" and "B;C". Without a semicolon the date is empty.
    gStVersionCliente = leer(version).section(u';', 0, 0);
    gStFechaCliente = leer(version).section(u';', 1);

    CrearFormas();
    return quint32(FrmNmTrasg->winId());
}

} // namespace

quint32 VOpLoadDll(qint32, const char16_t* protocolo, const char16_t* alias, const char16_t* servidor,
                   const char16_t* usuario, const char16_t* clave, const char16_t* empresa,
                   const char16_t* parametros, const char16_t* version)
{
    return Cargar(FromAutomationString,
                  {protocolo, alias, servidor, usuario, clave, empresa, parametros, version});
}

quint32 VOpLoadDllW(qint32, const char16_t* protocolo, const char16_t* alias, const char16_t* servidor,
                    const char16_t* usuario, const char16_t* clave, const char16_t* empresa,
                    const char16_t* parametros, const char16_t* version)
{
    return Cargar(TextoPlano, {protocolo, alias, servidor, usuario, clave, empresa, parametros, version});
}

void VOpUnLoadDll()
{
    // Inside a nested loop, methods of the form may still be on the call stack, and would return
    // into a deleted object.
    if (FrmNmTrasg && InNestedLoop())
        WhenIdle(FrmNmTrasg, LiberarFormas);
    else
        LiberarFormas();
}

void CambiarTamano(qint32 ancho, qint32 alto)
{
    if (FrmNmTrasg)
        FrmNmTrasg->CambiarTamano(ancho, alto);
}

void CambiarTamanoW(const char16_t* ancho, const char16_t* alto)
{
    // C++ leaves the order in which arguments are evaluated open. Reading the width on its own
    // makes it the one that raises when both texts are bad.
    const qint32 primero = StrToInt(TextoPlano(ancho));
    CambiarTamano(primero, StrToInt(TextoPlano(alto)));
}

void CambiarAltura(qint32 alto)
{
    if (FrmNmTrasg)
        FrmNmTrasg->CambiarAltura(alto);
}

char16_t* getServerGuidNet()
{
    return NewAutomationString(ServerGUIDNet);
}

char16_t* getServerNameNet()
{
    return NewAutomationString(ServerNameNet);
}

char16_t* getServerPublicT()
{
    return NewAutomationString(PublicKeyToken);
}

void getServerGuidNetW(const char16_t** texto)
{
    *texto = ServerGUIDNet;
}

void getServerNameNetW(const char16_t** texto)
{
    *texto = ServerNameNet;
}

void getServerPublicTW(const char16_t** texto)
{
    *texto = PublicKeyToken;
}
