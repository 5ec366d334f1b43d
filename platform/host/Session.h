#pragma once

#include <QStringList>

#include <optional>

// The session that the host shares with its modules. Only the main thread uses it.

// Written by a module's load entry.
extern QString gStProtocolo;
extern QString gStAliasCnx;
/// Under any protocol but "DCOM", the server's address.
extern QString gStParSrv;
extern QString gStParUsu;
extern QString gStParPas;
extern QString gStParEmp;
/// The launch text; after the load, the extra condition that it held.
extern QString gStParHpv;
/// The launch parameters; missing until a load brings some.
extern std::optional<QStringList> gSlParams;
extern QString gStVersionCliente;
extern QString gStFechaCliente;
extern QString gStServerGUID;
extern QString gStServerName;
extern QString gStServerGUIDNet;
extern QString gStServerNameNet;
extern QString gStPublicKeyToken;

/// Written by a module's form.
extern QString gStNombProg;

// Written by the ancestor form, from the load arguments and from the login.
extern QString gStCodiUsua;
extern QString gStPassUsua;
extern QString gStCodiEmpr;
extern QString gStTipoUsuario;
extern QString gStDirIP;
extern int gInSessionID;

/// What the host sets, before a load, for every process form.
struct ProcessOptions {
    /// 1 offers the newer contributor types and the pension regime.
    int Flag = 1;
    qint16 MaxThreads = 20;
};
extern ProcessOptions gProcessOptions;
