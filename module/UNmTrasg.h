#pragma once

#include "module/IFrmNmTrasg.h"
#include "module/UNmTrasg/ConceptoFijo.h"
#include "platform/host/TFrmFormaProcesos.h"
#include "platform/ui/TVInfoAyuda.h"

#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TDtmNmTrasg;
class TxqProcesoClient;

/// The module's window: the parameters of a substitution, its population, the templates of one contract, and
/// the two runs.
class TFrmNmTrasg : public TFrmFormaProcesos, public IFrmNmTrasg {
public:
    /// Needs DtmNmTrasg, which must outlive it. Nothing reaches the server before Create.
    TFrmNmTrasg();
    ~TFrmNmTrasg() override;

    /// Whether a keyword is among the launch parameters, in any letter case.
    static bool TieneParametro(const QString& nombre);

    // What the data module asks of it

    SDCOMConnection& Conexion() override { return DCOMCnction; }
    SClientDataSet& ConsultaTemporal() override { return CdsTemporal; }
    int EjecutarFuncionRemota(const QString& nombre, const Variant& entrada, Variant& salida,
                              QString& error) override;
    /// The local clock's time when the server doesn't answer.
    DateTime BuscarFechaServidor() override;
    QString CodUsua() const override;

    bool EstaActiva() const override { return FFrmActive; }
    QString Titulo() const override { return Title(); }
    QString TituloPestana(Plantilla plantilla) const override;

    void SetUIProc(bool MostrarTabs) override;
    void SetUITipCont(QChar TipCont, QChar TipCnfj) override;
    void HabilitarIndIceo(bool habilitar) override;
    void HabilitarIndCced(bool habilitar) override;
    void MostrarModalidad(bool visible) override;
    void HabilitarClaseCuenta(bool habilitar) override;
    void MostrarPoblacion(int registros) override;
    void MostrarDistribucion() override;
    void MostrarArbol() override;
    void MostrarNodo() override;

protected:
    void FormCreate() override;
    void GnProceFormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    void cmbEmpresaChange() override;

private:
    struct Controles;
    struct Detalle;

    // Creation.cpp
    void CrearControles();
    void DetectarContabilidad();

    // Session.cpp
    /// Re-opens a query whose one parameter is the current company.
    static void ConsultarEmpresa(SClientDataSet& consulta);
    void LimpiarLogSesion();

    // Parameters.cpp
    void ConfigurarParametros();
    void DBChkIndIceoClick();
    bool PlantaConEstados();
    void HabilitarEstadoCargo(bool habilitar);

    // Population.cpp
    void ConfigurarPoblacion();
    void MostrarSinPoblacion();
    /// Leaves the population open with no rows, as a run does.
    void VaciarPoblacion();
    void HabilitarInicio(bool habilitar);
    void MostrarSiguientePaso();
    /// Empty when the run can be started.
    QString SiguientePaso() const;
    /// Raises while a run or a load is letting events through.
    static void ExigirReposo();

    // Navigation.cpp
    void ConfigurarPaginas();
    QWidget* PaginaDe(Plantilla plantilla) const;
    void GrabarPendientes();
    void MostrarRegistroRechazado();
    void pgcMainChange();
    /// Null when no page lacks its record.
    QWidget* PrimeraPaginaIncompleta() const;
    void pgcNmContrChange();

    // RuleEffects.cpp
    void UbicarNodoContrato();

    // DetailViews.cpp
    std::array<Detalle, 3> Detalles() const;
    void ConfigurarDetalles();
    void MostrarTablas();

    // Company.cpp
    void PrepararEmpresa();
    void CargarEmpresasDestino();
    void AdaptarAlPais();
    void MostrarNacionalidad();

    // ProgramLinks.cpp
    void EnlazarProgramas();

    // Concepts.cpp
    void CrearConceptosFijos();
    void ConfigurarConceptosFijos();
    void LlenarConceptosHocof();

    // Permissions.cpp
    void AplicarPermisosUsuario();

    // LocalFiles.cpp
    void ConfigurarConfLocal();
    void MostrarConfLocal(bool porContrato);
    void MniConfLocalOpenClick();
    void MniConfLocalSaveClick();
    void OfrecerGuardarPlantillas();

    // Runs.cpp
    void ConfigurarProcesos();
    /// Raises once the form has been closed.
    TxqProcesoClient& Proceso() const;
    void BitBtnAceptaClick();
    void ValidarSustitucion();
    void btnProcInfvtClick();
    TxqProcesoClient& PrepararProceso(const DataSet& poblacion, const QString& unidad);
    void gProcTrasgBeforeProceso();
    void gProcTrasgTerminate(bool pBoError);
    void gProcInfvtTerminate(bool pBoError);
    void MostrarEnProceso(bool enProceso);
    void TerminarProceso(bool conErrores);
    void MostrarInforme();

    // Lookups.cpp
    void ConfigurarBusquedas();

    // TreeChoice.cpp
    void ConfigurarArbol();
    void DtsNmContrDataChange(const Field* campo);
    void DtsNmContrStateChange();
    void VirtualStringTree1DblClick();
    void VNivel1Click();

    // TemplateControls.cpp
    void ConfigurarControles();
    void LlenarOpciones();
    void ProtegerSueldo(bool visible, bool editable);
    void DBRGnac_ionaClick();
    void DBRdgComFlexClick();
    void DBRdgTipContClick();
    void DBRdgTipCnfjClick();
    void DBRGtip_entiClick();

    TDtmNmTrasg& FDatos;
    const std::unique_ptr<Controles> ui;

    SDataSource dtsParams{this, "dtsParams"};
    SDataSource DtsBiEmple{this, "DtsBiEmple"};
    SDataSource DtsNmContr{this, "DtsNmContr"};
    SDataSource DtsNmDecon{this, "DtsNmDecon"};
    SDataSource DtsNmHocof{this, "DtsNmHocof"};
    SDataSource DtsNmDisev{this, "DtsNmDisev"};
    SDataSource DtsNmCuent{this, "DtsNmCuent"};

    TVInfoAyuda VInfoAyudaSusPatr{this};
    std::unique_ptr<TxqProcesoClient> gProcTrasg;

    std::vector<TConceptoFijo> FConceptosFijos;
    /// False until the first activation and during a company switch; the rules then ask for no population.
    bool FFrmActive = false;
    /// The population that the user's last query opened has no rows.
    bool FConsultaVacia = false;
    /// False after a company switch that failed part-way.
    bool FEmpresaPreparada = false;
    /// The company of the last run, when that run left something to report.
    std::optional<int> FEmpresaInforme;
};

extern QPointer<TFrmNmTrasg> FrmNmTrasg;
