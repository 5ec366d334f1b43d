#pragma once

#include "framework/uTxqParametros.h"

#include <QObject>

class TDtmGnLibre;

/// What a worker needs of the session to log in on a connection of its own.
struct TregParamCNX {
    QString StAliasCnx;
    QString StPassUsua;
    QString StTipoUsuario;
    QString StDirIP;
    QString StParSrv;
    QString StProtocolo;

    void Inicializar() { *this = {}; }
};

/// Who runs a remote process, and the options that travel with each of its work packages.
class TxqProceso : public QObject {
public:
    explicit TxqProceso(QObject* AOwner);
    ~TxqProceso() override;

    /// Also the id of the run's rows in the run log and in the process register.
    int InSessionID = 0;
    QString StCodiUsua;
    QString StNombProg;
    /// The population's SQL.
    QString StConsulta;
    QString StDriver;
    /// The server runs each package in a transaction.
    bool ManejaTrx = false;
    /// The server caches its writes to the run log.
    bool ManejaLogCache = false;
    int ProgressBuffer = 1;
    int RegistrosAvance = 0;
    /// The records that the last run processed.
    int TotalRegistros = 0;
    TxqParametros xqParams;

    virtual int GetInCodiEmpr() const { return FInCodiEmpr; }
    void SetInCodiEmpr(int Value) { FInCodiEmpr = Value; }

    bool DebugMode() const { return FDebugMode; }
    void SetDebugMode(bool Value);

    /// Its own data module, not the one that the module shares.
    TDtmGnLibre& gDtmLibre() const { return *FDtmLibre; }

protected:
    virtual void AplicarModoDebug() = 0;

private:
    int FInCodiEmpr = 0;
    bool FDebugMode = false;
    const std::unique_ptr<TDtmGnLibre> FDtmLibre;
};
