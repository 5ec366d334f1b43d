/*
 * Holds the one copy of the session that the host and its modules share; the texts start out
 * empty, and gInSessionID at 0, which Login takes as not yet given.
 */
#include "platform/host/Session.h"

QString gStProtocolo;
QString gStAliasCnx;
QString gStParSrv;
QString gStParUsu;
QString gStParPas;
QString gStParEmp;
QString gStParHpv;
std::optional<QStringList> gSlParams;
QString gStVersionCliente;
QString gStFechaCliente;
QString gStServerGUID;
QString gStServerName;
QString gStServerGUIDNet;
QString gStServerNameNet;
QString gStPublicKeyToken;

QString gStNombProg;

QString gStCodiUsua;
QString gStPassUsua;
QString gStCodiEmpr;
QString gStTipoUsuario;
QString gStDirIP;
int gInSessionID = 0;

ProcessOptions gProcessOptions;
