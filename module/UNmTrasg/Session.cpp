// What the form knows of the host's session, and asks of its server.

#include "platform/host/Session.h"

#include "general/UGnLibre.h"
#include "module/UNmTrasg.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Application.h"

// False for a blank name and also when there is no list. Case and the outer blanks of the name
// don't count: " abc " finds "ABC".
bool TFrmNmTrasg::TieneParametro(const QString& nombre)
{
    return gSlParams && !IsBlank(nombre) && gSlParams->contains(Trim(nombre), Qt::CaseInsensitive);
}

QString TFrmNmTrasg::CodUsua() const
{
    return gStCodiUsua;
}

// Falls back to this computer's clock when the server call raises, and the caller can't tell which
// of the two it got.
DateTime TFrmNmTrasg::BuscarFechaServidor()
{
    try {
        return DCOMCnction.AppServer().BuscarFechaServidor();
    } catch (const Exception&) {
        return Now();
    }
}

int TFrmNmTrasg::EjecutarFuncionRemota(const QString& nombre, const Variant& entrada, Variant& salida,
                                       QString& error)
{
    return ExecRemoteFunction(nombre, entrada, salida, error);
}

// The company is the one current at the call, so a change of company needs a new query.
void TFrmNmTrasg::ConsultarEmpresa(SClientDataSet& consulta)
{
    TDtmGnLibre::ReConsultar(consulta, {Application().Tag});
}

void TFrmNmTrasg::LimpiarLogSesion()
{
    TDtmGnLibre::LimpiarLogErrores(DCOMCnction, qint16(Application().Tag), gInSessionID, gStCodiUsua,
                                   gStNombProg);
}
