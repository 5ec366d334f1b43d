#pragma once

#include "framework/UEstProc.h"
#include "framework/uTxqDCOM.h"
#include "framework/uTxqProceso.h"

class TCampos;
class TFrmFormaProcesos;
class TfrmTxqProgreso;
class TxqThread;
struct TSesionHilo;

using TxqOnTerminate = std::function<void(QObject* Sender, bool pBoError, bool pBoCancelado)>;
/// Gets one package's output: in the bag when it is a parameter array, else in pDataOut.
using TxqOnConsolidate =
    std::function<void(QObject* Sender, int ThreadId, Variant& pDataOut, TxqParametros& pxqParams)>;

/// The client side of a remote batch process: hands a population to worker threads in packages, shows their
/// progress, and merges their results. Only the main thread uses it.
class TxqProcesoClient : public TxqProceso {
public:
    /// Takes the user, program and session from the host's session. Raises when its company is no number.
    TxqProcesoClient(QObject* AOwner, SDCOMConnection& pDcomCnctionBASE);
    /// Deletes the session's run log, if the server can still be reached.
    ~TxqProcesoClient() override;

    std::function<void(QObject* Sender)> OnBeforeProceso;
    /// Follows every OnBeforeProceso exactly once, when no worker is left and the state timer has stopped.
    TxqOnTerminate OnTerminate;
    TxqOnConsolidate OnConsolidate;

    /// The server's function for each package; when empty, its method Procesar is called.
    QString GenericProcesar = "Procesar";
    QString GenericProgreso = "Progreso";
    /// Each package carries its records.
    bool EnviaXMLData = false;
    /// The workers are ended by force after so many checks in a row, ten seconds apart, find the gauge full.
    int IntervaloControlHilos = 0;
    bool ShowWarningMessage = false;
    QString WarningMessage;
    QString StTituloRpt = "Reporte de Errores";
    QString StDefinicRpt;
    QString XMLDataAvance;

    /// The run's input, when xqParams is empty.
    Variant DataIn;
    Variant DataOut;
    QString StError;
    /// 0 for success, 1 for failure.
    int InResultado = 0;

    TxqDCOMClient xqDCOM;
    TregParamCNX ParamCNX;
    /// The owner, when that is a process form.
    TFrmFormaProcesos* const FormaBase;

    /// The host's current company; -1 when that is no number.
    int GetInCodiEmpr() const override;
    int NumeroHilos() const { return FNumeroHilos; }
    bool EsMultiHilo() const { return FNumeroHilos > 1; }
    DateTime DtHorInic() const { return FDtHorInic; }
    const QString& TimeEllapsed() const { return FTimeEllapsed; }
    /// The watchdog ended the last run.
    bool ForzoFinHilo() const { return FBoForzarFinHilos; }
    Variant getDataIn(int pIndex, const Variant& pDefault) const;
    Variant getDataOut(int pIndex, const Variant& pDefault) const;

    // Setting up a run

    /// Clears the bag and the last results, and resets the watchdog's limit and the least package size.
    void Inicializar();
    TxqProcesoClient& Init();
    TxqProcesoClient& SetVarDataIn(Variant pDataIn);
    /// Copies the population. No package splits records that agree in the key fields ("A;B").
    TxqProcesoClient& setConsulta(const DataSet& pQuery, const QString& pLlaveHilos = {});
    TxqProcesoClient& setBarraProgreso(TGauge* pBarra, int pInCantReg, QLabel* pLblInformacion,
                                       QLabel* pLblTiempo, QLabel* pLblItemActual, QLabel* plblSubProceso);
    TxqProcesoClient& setCanRegistros(int pInCantReg);
    /// At least 1; at most 20 and the form's maximum.
    TxqProcesoClient& setNumHilos(int pNumHilos);
    /// At least 10.
    TxqProcesoClient& setMinRegistrosHilo(int pInMinReg);
    TxqProcesoClient& setEnviaData(bool pEnviar);
    TxqProcesoClient& setManejaTrnx(bool Value);
    TxqProcesoClient& setManejaLogCache(bool Value);
    TxqProcesoClient& SetProgressBuffer(int Value);

    // Running

    /// One whole run, during which events go on being handled. It raises inside another run, and when the
    /// run can't be prepared; failures from OnBeforeProceso on end in OnTerminate and in the error report.
    void Procesar();
    void Procesar(const QString& pGeneric);
    /// Procesar has not returned yet.
    bool EnEjecucion() const { return FFase != Fase::Inactivo; }
    bool HayHilosEnEjecucion() const;
    /// Cuts every worker's connection, and waits for its end.
    void EndThreadInProcess();
    /// The run goes on until the server ends its packages.
    void SolicitarCancelacion();
    /// Refreshes the progress display.
    void ActualizarEstado();
    /// Shows or closes the form that a run without a gauge uses: inside the parent, or else modally.
    void ShowBarraDeProgreso(QWidget* pParent, bool pShow);

    // The error report

    void GenerarReporteErrores(SClientDataSet& pQryGnEmpre);
    TxqProcesoClient& LimpiarLogErrores();
    TxqProcesoClient& GrabarError(const Variant& pCodigo, const QString& pError);
    TxqProcesoClient& GrabarError(const QString& pError);

    // For developers

    TxqDevLog& xqLog() { return xqDCOM.xqLog; }
    TxqProcesoClient& xqParamsToLog();
    TxqProcesoClient& CheckDebugRequest(bool pDefineRuta);
    void ConfigurarMenuDebug(QMenuBar& pMainMenu, bool pMenuHilos);
    TxqProcesoClient& Ping();

protected:
    void AplicarModoDebug() override;

private:
    enum class Fase { Inactivo, Trabajando, Terminando };

    qint16 Empresa() const { return qint16(GetInCodiEmpr()); }
    void LimpiarResultado();
    void UsarBarraInterna();
    void PrepararInforme();

    // The steps of a run
    void ExigirInactivo() const;
    void Preparar();
    void Arrancar();
    void EsperarHilos();
    void Concluir();
    void MedirTiempo();
    void Limpiar();
    /// A failure of the step counts as an error of the run.
    void Intentar(const std::function<void()>& pPaso);
    /// A failure of the step reaches only the developer log.
    void Tolerar(const std::function<void()>& pPaso);

    // Work packages
    void AjustarHilos();
    void LanzarHilos();
    void LanzarHilo(const TCampos& pPaquete);
    Variant ArmarPaquete(const TCampos& pPaquete) const;
    TSesionHilo SesionDeHilo() const;

    // Their results
    void UnirResultados();
    void ArmarSalida();
    void Consolidar(TxqThread& pHilo);
    void InformarFinForzado();

    ClientDataSet FQuery;
    QString FLlaveHilos;
    /// The fields by which FQuery's rows are ordered ("A;B"), after the order in which the query gave them.
    QString FOrdenConsulta;
    QPointer<TfrmTxqProgreso> FxqfrmProgreso;
    bool FEsBarraProgresoInterna = false;
    std::vector<std::unique_ptr<TxqThread>> FlstThreads;
    QString FTimeEllapsed;
    DateTime FDtHorInic;
    bool FProcesoCancelado = false;
    int FNumeroHilos = 1;
    int MinRegistrosHilo = 0;
    TControlesProgreso FControles;
    int FInCantReg = 0;
    bool FBoForzarFinHilos = false;
    Fase FFase = Fase::Inactivo;
    std::unique_ptr<QMenu> FMenuDebug;
};
