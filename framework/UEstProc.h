#pragma once

#include "platform/remote/SClientDataSet.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/TGauge.h"

#include <QLabel>
#include <QPointer>

/// Where a run's progress is shown. Any of them may be missing, or be destroyed at any time.
struct TControlesProgreso {
    QPointer<TGauge> Barra;
    /// The last record processed.
    QPointer<QLabel> LblInformacion;
    QPointer<QLabel> LblTiempo;
    /// The records done, of the total.
    QPointer<QLabel> LblItemActual;
    /// What the run is doing.
    QPointer<QLabel> LblDesProc;
};

/// The state timer: reads the process register every ten seconds and shows it. In local mode the register
/// is a table in memory, and the timer doesn't run.
class TEstTimer {
public:
    static constexpr std::chrono::milliseconds Periodo{10'000};

    TEstTimer();
    Q_DISABLE_COPY_MOVE(TEstTimer)

    Timer FTimer;
    TControlesProgreso FControles;

    /// Prepares a run. A control that isn't given stays the one it was.
    void Inicializar(const TControlesProgreso& pControles, int pInCantReg, bool pBoLocal);
    /// Polls at once and, unless that raises, starts the timer. The key chooses the register's row.
    void ActualizarEstado(SDCOMConnection* pDcomClient, qint16 pSmCodEmpr, int pInSessionID,
                          DateTime pDtHorInic, const QString& pStResRgpr = {});
    /// One poll; nothing happens inside another.
    void ActEstado();
    void FinalizarEstado() { FTimer.Stop(); }
    /// In local mode, makes this the register's one row and shows it. A total of 0 keeps the expected one.
    void RegistrarProceso(const QString& pStCodUsua, const QString& pStCodProg, int pInIdProc,
                          qint16 pSmCodEmpr, double pDoCodEmpl, const QString& pStNomEmpl, int pSmNroRegi,
                          const QString& pStResRgpr, const QString& pStDesRgpr, DateTime pDtFecRgpr,
                          int pInNumRgpr);

    /// The gauge shows its maximum.
    bool BarraLlena() const;

private:
    struct TKdsGnRgpro : ClientDataSet {
        Field& RMT_IPRO = Add("RMT_IPRO", Integer);
        Field& COD_EMPR = Add("COD_EMPR", SmallInt);
        Field& COD_EMPL = Add("COD_EMPL", Float);
        Field& NOM_EMPL = Add("NOM_EMPL", Text(128));
        Field& NRO_REGI = Add("NRO_REGI", Integer);
        Field& COD_USUA = Add("COD_USUA", Text(8));
        Field& COD_PROG = Add("COD_PROG", Text(8));
        Field& RES_RGPR = Add("RES_RGPR", Text(1));
        Field& DES_RGPR = Add("DES_RGPR", Text(255));
        Field& FEC_RGPR = Add("FEC_RGPR", Timestamp);
        Field& NUM_RGPR = Add("NUM_RGPR", Float);
    };

    void LeerRegistroRemoto();
    void Mostrar(DataSet& pRegistro);
    void MostrarAvance(int pHechos);
    void AvanzarColor(int pHechos);

    QPointer<SDCOMConnection> FDComCnction;
    qint16 FCodEmpr = 0;
    int FCantRegis = 0;
    int FInSessionID = 0;
    SClientDataSet FCdsGnRgpro;
    TKdsGnRgpro FKdsGnRgpro;
    DateTime FDtHorInic;
    double FColorRojo = 0;
    double FColorVerde = 0;
    double FPasosDeColor = 0;
    bool FBoLocal = false;
    bool FBoConsultando = false;
    QString FStKeyPrg;
};

/// The module's one state timer; null until the first run.
TEstTimer* EstTimer();
/// Prepares it for a run, creating it when there is none.
void InicializarEstTimer(const TControlesProgreso& pControles, int pInCantReg, bool pBoLocal);
/// Stops it, when there is one.
void FinalizarEstTimer();
/// The module calls it when it is unloaded.
void LiberarEstTimer();
