#pragma once

#include "framework/uTxqParametros.h"
#include "general/DGnArbol.h"
#include "module/DNmTrasg.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

/// Stands in for the main form: it talks to the real server, and notes what it is asked to show.
class FormWithoutWindow : public IFrmNmTrasg {
public:
    SDCOMConnection Connection;
    SClientDataSet Scratch;
    bool Active = false;

    bool ByContract = false;
    QString ContractKinds;
    bool OriginBoxEnabled = true;
    bool DestinationBoxEnabled = false;
    bool ModalityShown = true;
    bool AccountClassEnabled = false;
    int Population = -1;
    bool DistributionShown = false;
    int TreeLoads = 0;

    SDCOMConnection& Conexion() override { return Connection; }
    SClientDataSet& ConsultaTemporal() override { return Scratch; }
    int EjecutarFuncionRemota(const QString& nombre, const Variant& entrada, Variant& salida,
                              QString& error) override;
    DateTime BuscarFechaServidor() override { return DateTime::FromDate(2026, 6, 15); }
    QString CodUsua() const override { return TestServer::UserCode; }
    bool EstaActiva() const override { return Active; }
    QString Titulo() const override { return "Sustitución patronal"; }
    /// Runs as a template is about to be loaded, when it is named.
    std::function<void(Plantilla)> BeforeStep;
    QString TituloPestana(Plantilla plantilla) const override
    {
        if (BeforeStep)
            BeforeStep(plantilla);
        return "Pestaña " + QString::number(int(plantilla));
    }
    void SetUIProc(bool MostrarTabs) override { ByContract = MostrarTabs; }
    void SetUITipCont(QChar TipCont, QChar TipCnfj) override { ContractKinds = QString(TipCont) + TipCnfj; }
    void HabilitarIndIceo(bool habilitar) override { OriginBoxEnabled = habilitar; }
    void HabilitarIndCced(bool habilitar) override { DestinationBoxEnabled = habilitar; }
    void MostrarModalidad(bool visible) override { ModalityShown = visible; }
    void HabilitarClaseCuenta(bool habilitar) override { AccountClassEnabled = habilitar; }
    void MostrarPoblacion(int registros) override { Population = registros; }
    void MostrarDistribucion() override { DistributionShown = true; }
    void MostrarArbol() override { ++TreeLoads; }
    void MostrarNodo() override {}
};

/// The data module in company 1 of the sample, with the accounting module, as a company switch leaves it.
class RulesFixture : public testing::Test {
protected:
    /// The sample's first pending contract, which passes every rule, and another one.
    static constexpr double Ana = 1010203040;
    static constexpr double Carlos = 1012345678;
    static inline const QString Nothing = "(nothing raised)";
    static constexpr const char* ReloadQuestion = "Ya existe una parametrización para este proceso.";

    RulesFixture();

    void SwitchTo(int company);
    /// Opens the company's population with a further condition, and returns what that raised.
    QString Open(const QString& condition = {});
    QString OpenOnly(double employee);
    /// The same on empty templates, after an SQL assignment on Ana's rows of a table of company 1.
    QString LoadWith(const QString& table, const QString& assignments);
    /// Assigns as a control does, and returns what that raised.
    static QString Type(Field& field, const Variant& value);
    QString RuleBook(bool params = false);
    /// Runs the open population on the server as the window does, in one package, with what the function
    /// puts in the bag. Returns the run's errors, or nothing when it succeeded.
    QString RunPopulation(int records, const std::function<void(TxqParametros&)>& fill);

    static DateTime Day(int year, int month, int day) { return DateTime::FromDate(year, month, day); }
    static QString Required(const QString& label);
    static QString NotInDestination(const QString& value, const QString& label);
    /// The current record's fields ("A;B") as they are shown, joined by "|".
    static QString Shown(const DataSet& dataSet, const QString& fields);

    TestServer server;
    FormWithoutWindow form;
    TDtmGnArbol trees;
    TDtmNmTrasg dm;

    TCdsParams& params = dm.cdsParams;
    TCdsBiEmple& employee = dm.CdsBiEmple;
    TCdsNmContr& contract = dm.CdsNmContr;
    TCdsNmCuent& accounts = dm.CdsNmCuent;
    TCdsNmDisev& distribution = dm.CdsNmDisev;

    /// The population's query, before any condition on the company or the contracts.
    const QString populationSql_ = dm.QryNmSuspg.SQL();
};

/// The same with Ana's contract loaded, as the user starts to review it.
class LoadedFixture : public RulesFixture {
protected:
    void SetUp() override { ASSERT_EQ(Open(), Nothing); }
};
