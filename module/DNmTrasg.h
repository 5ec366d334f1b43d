#pragma once

#include "forms/NmTrasgDatasets.h"
#include "forms/NmTrasgQueries.h"
#include "module/DNmTrasg/Mensajes.h"
#include "module/IFrmNmTrasg.h"

#include <QPointer>

#include <optional>

struct TQryGnArbol;

/// A value to look for in the destination company, and the field that a message names for it.
struct TValorDeCampo {
    TValorDeCampo(const Field& campo) : TValorDeCampo(campo, campo.Value()) {}
    TValorDeCampo(const Field& campo, Variant valor) : Campo(campo), Valor(std::move(valor)) {}

    const Field& Campo;
    Variant Valor;
};

struct TOpcionesDestino {
    /// For the catalogue's parameters; without any, those that it was last opened with.
    VariantArray Valores;
    /// Raises the message as well, unless the templates are being loaded.
    bool Lanzar = false;
    /// The destination company is not put among the values.
    bool ConservarEmpresa = false;
    /// Where it goes; without a valid place, to the first parameter that is named after the company.
    qsizetype IndiceEmpresa = -1;
    /// Runs the query, and keeps its result.
    SClientDataSet* ConsultaDestino = nullptr;
};

/// The data of a substitution: its parameters, the templates of one contract, and the rules that keep both
/// valid for the destination company.
class TDtmNmTrasg : public TConsultasNmTrasg {
public:
    /// The seven datasets start open and empty.
    explicit TDtmNmTrasg(QObject* owner = nullptr);

    TCdsParams cdsParams{this, "cdsParams"};
    TCdsBiEmple CdsBiEmple{this, "CdsBiEmple"};
    TCdsNmContr CdsNmContr{this, "CdsNmContr"};
    TCdsNmDecon CdsNmDecon{this, "CdsNmDecon"};
    TCdsNmHocof CdsNmHocof{this, "CdsNmHocof"};
    TCdsNmCuent CdsNmCuent{this, "CdsNmCuent"};
    TCdsNmDisev CdsNmDisev{this, "CdsNmDisev"};

    /// The accounting module is installed.
    bool gBoDistri = false;

    /// The form sets itself before any record is edited, and null when it goes.
    void AsignarForma(IFrmNmTrasg* forma) { FForma = forma; }
    void AsignarRemoto(SDCOMConnection* DCOMConn);

    /// The current company belongs to a company group.
    bool GrupoEmpresasarial();
    /// Gives QryIdPlant and QryBiEmple their text for the current company.
    void CambSQLGruEmpr();

    bool PorContrato() const { return cdsParams.PRC_SUST.AsInteger() == 1; }
    /// 0 until a population has been opened.
    int EmpresaDestino() const { return cdsParams.COD_EMDE.AsInteger(); }
    /// Raises when the form is active and no population is open, or it is empty.
    void ExigirPoblacion() const;

    /// Any of the six templates holds a record.
    bool DatosEnCds();
    /// Re-creates the templates, and the parameters when asked: empty, or from the user's files. When a file
    /// can't be loaded they all end empty, and what is raised names that file.
    void InicCdsProc(bool Params, bool LoadXML);
    /// Posts the pending edits and, when asked, then replaces the user's files: all of them or none.
    void FinaCdsProc(bool Params, bool SaveXML);

    /// For the start of a run over an open population. Raises again what cut its loading short and, by
    /// contract, refuses templates that are empty or belong to no contract of the population.
    void ValidarCarga();
    /// Refuses a cost distribution of more than 100 percent.
    void ValNmDisev();
    /// The rule book, for the current record of one dataset or, with none, for every row of all the
    /// templates and for the parameters when asked. Raises its findings as one text, a line each.
    void ValidCdsProc(const DataSet* Dataset, bool Params);

    /// Runs an open catalogue again for the destination company. Returns the message when it has no row
    /// there; nothing when it has, or when the value is null or the catalogue itself is empty.
    QString ValidarValorEnDestino(const TValorDeCampo& Campo, const SClientDataSet& Consulta,
                                  const TOpcionesDestino& opciones = {});
    /// The same for a catalogue that lists a whole company: the key is looked for in the destination's
    /// list, unless that is empty.
    QString ValidarValorEnDestinoLocate(const TValorDeCampo& Campo, const SClientDataSet& Consulta,
                                        const QString& CamposClave, const Variant& ValoresClave,
                                        TOpcionesDestino opciones = {});
    /// The active contracts of other employees that hold a post.
    qint32 ContarPlazasOcupadas(int CodEmpr, double CodEmpl, const QString& CodCarg);

    static bool EsCorreoValido(const QString& correo);

private:
    // DataModule.cpp
    IFrmNmTrasg& Forma() const;
    static int EmpresaOrigen();
    /// The contract's first day in the destination company.
    DateTime DiaDeInicio() const { return cdsParams.FEC_PROC.AsDateTime() + 1; }
    QList<ClientDataSet*> Plantillas();
    /// The first value of a query's result.
    Variant ConsultarValor(const QString& sql, const QList<Param>& parametros = {});
    Variant LlamarFuncion(const QString& nombre, const VariantArray& entrada);
    /// Gives a new row its company and its audit values.
    void Sellar(DataSet& plantilla, int empresa);
    /// The same for a row that belongs to the contract template.
    void SellarDetalle(DataSet& plantilla, int empresa);
    /// Makes the rule book judge every post that the loading doesn't make.
    void RevisarAlGuardar(DataSet& datos);
    /// Opens QryBiEmple, on the current company's row where it has one. False when it has none.
    bool BuscarEmpleado(double identificacion, bool releer = false);

    // Archivos.cpp
    QList<ClientDataSet*> DatosDelProceso(bool conParametros);

    // Parametros.cpp
    void EnlazarParametros();
    void cdsParamsNewRecord();
    void cdsParamsCOD_MDEJValidate();
    /// False when the company has no such state.
    bool NombrarEstado(const Field& codigo, Field& nombre, int empresa);
    void cdsParamsCOD_ESC2Validate();

    // Poblacion.cpp
    void QryNmSuspgAfterOpen();
    /// True when it has loaded the templates.
    bool TomarPoblacion();
    void TomarDestinoYFecha();
    bool ConfirmarReemplazoParametros();
    /// True when the population has exactly one.
    bool ContarEmpresasDestino();
    void ExigirUnSoloDestino();
    bool PlantillasSonDeLaPoblacion() const;
    bool EsElContratoDeLaPlantilla(const DataSet& contratos, int fila) const;

    // Carga.cpp
    void CargarPlantillas();
    [[noreturn]] void FaltaInformacion(Plantilla plantilla) const;
    /// Reads the rows of the population's current contract anew.
    SClientDataSet& LeerOrigen(SClientDataSet& origen);
    void CargarDetalle(DataSet& plantilla, SClientDataSet& origen);
    void CargarCdsBiEmple();
    void CargarCdsNmContr();
    void CargarCdsNmDecon() { CargarDetalle(CdsNmDecon, QryNmDecon); }
    void CargarCdsNmHocof() { CargarDetalle(CdsNmHocof, QryNmHocof); }
    void CargarCdsNmDisev() { CargarDetalle(CdsNmDisev, QryNmDisev); }
    void CargarCdsNmCuent() { CargarDetalle(CdsNmCuent, QryNmCuent); }
    void CargarPlazoDelContrato();
    void CargarPensionDelContrato();
    DateTime UltimoVencimiento();
    bool NodoExisteEnDestino();
    void QuitarNodo();

    // LibroReglas.cpp
    void RevisarParametros(TMensajes& mensajes) const;
    void RevisarEmpleado(TMensajes& mensajes) const;
    /// Rows count from 0.
    void RevisarDistribucion(TMensajes& mensajes, int fila);
    void RevisarCuenta(TMensajes& mensajes, int fila);
    /// Looks a code up in the origin company, by the rest of its key, and then in the destination.
    QString RevisarCodigo(const TValorDeCampo& codigo, SClientDataSet& catalogo, VariantArray clave);

    // LibroReglasContrato.cpp
    void RevisarContrato(TMensajes& mensajes);
    const DataSet& CargoDelContrato();
    /// That column of the company's contract settings is switched on.
    bool EmpresaControla(const char* control);
    void RevisarCupo(TMensajes& mensajes);
    void RevisarCentroDeCosto(TMensajes& mensajes);
    void RevisarCodigosDelContrato(TMensajes& mensajes);
    void ExigirSueldoDelCargo();
    void ExigirPlanta();

    // Destino.cpp
    struct TCatalogo {
        /// How the name is written, and when a code whose row the catalogue has counts as unknown all the
        /// same: with RecortadoYObligatorio, while its name is blank; with RecortadoSiNoEsNulo, while it is
        /// null.
        enum TNombre { TalCual, Recortado, RecortadoYObligatorio, RecortadoSiNoEsNulo };

        Field& Codigo;
        Field& Nombre;
        SClientDataSet& Consulta;
        const char* ColumnaNombre;
        TNombre Tratamiento = TalCual;
    };
    /// Gives a code the name that the catalogue has under a key, and refuses it when the destination lacks
    /// it. A code that the catalogue doesn't know is left without a name.
    void ValidarCodigo(const TCatalogo& catalogo, const VariantArray& clave);
    QString NoHallado(const TValorDeCampo& valor, bool lanzar) const;

    // Empleado.cpp
    struct TLugar;
    void EnlazarEmpleado();
    bool EsExtranjero() const;
    /// Names a level of the place, from 0, and those below it.
    void NombrarLugar(const TLugar& lugar, int desdeNivel);
    void CdsBiEmplepai_extrValidate();
    void CdsBiEmplenac_ionaValidate();
    void CdsBiEmplesex_emplValidate() const;
    void CdsBiEmplefec_naciValidate();

    // Contrato.cpp
    std::vector<TCatalogo> CatalogosDelContrato();
    void EnlazarContrato();
    void CdsNmContrNewRecord();
    void CdsNmContrCOD_FREPValidate();
    /// Checks the employee that QryBiEmple is open on.
    QString ValidarJefeEnDestino(bool lanzar);
    void CdsNmContrCOD_CARGChange();

    // Sueldo.cpp
    void EnlazarSueldo();
    void RegistrarCambio(const Field& valor, Field& fecha, Field& anterior);
    void CdsNmContrfec_suelValidate();

    // Plazos.cpp
    void EnlazarPlazos();
    void CalcularVencimiento();
    void CdsNmContrfec_vencChange();
    void CalcularFechaPrueba();
    void CdsNmContrFEC_PPRUValidate();
    QChar ObtenerTipoCalendario(qint16 grupo);

    // TiposContrato.cpp
    void EnlazarTiposContrato();
    void CdsNmContrTIP_CONTValidate();
    void CdsNmContrTIP_CNFJValidate();
    bool EsTeletrabajo() const;
    void CdsNmContrEJE_CONTValidate() const;
    void CdsNmContrEJE_CONTChange();
    void CdsNmContrMOD_ALIDValidate() const;

    // Organigrama.cpp
    void EnlazarOrganigrama();
    /// Lists a company's trees in DtmGnArbol.
    TQryGnArbol& AbrirArboles(int empresa);
    QList<Field*> CodigosDeNivel() const;
    void CdsNmContrCOD_ARBOValidate();
    void CdsNmContrRMT_NIVEValidate();
    void DerivarNiveles(int empresa);
    int ContarNiveles(int empresa);
    void RecorrerAncestros(const QList<Field*>& codigos);

    // ArbolContable.cpp
    struct TReferencia;
    void EnlazarArbolContable();
    void ValidarReferenciaDelContrato(const TReferencia& referencia, const Field& Sender);
    void CdsNmDisevARB_SEVEValidate(const TReferencia& referencia, const Field& Sender);
    void EmparejarReferencia(const TReferencia& referencia, const Field& Sender);
    void NombrarReferencia(const TReferencia& referencia);

    // Cuentas.cpp
    void EnlazarCuentas();
    void CdsNmCuentNewRecord();
    void CdsNmCuenttip_entiValidate();
    void CdsNmCuentnro_cuenValidate();
    bool CuentaEsDeOtroEmpleado();

    // Distribucion.cpp
    void EnlazarDistribucion();

    // Conceptos.cpp
    void EnlazarConceptos();
    void CdsNmHocofNewRecord();
    void NombrarVariable();

    IFrmNmTrasg* FForma = nullptr;
    /// The templates are being saved to files: the rule book keeps its findings to itself.
    bool FCdsProcSaveXML = false;
    /// The templates are being filled from the origin company.
    bool FLlenarCDS = false;
    /// What stopped the last opening of the population before its rule book.
    std::optional<Exception> FErrorPoblacion;
    /// What cut the present templates short; it stands for as long as they are kept.
    std::optional<Exception> FErrorPlantillas;
};

extern QPointer<TDtmNmTrasg> DtmNmTrasg;
