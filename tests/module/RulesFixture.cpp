/*
 * Connects the real data module to a test server through a form without a window, and gives the
 * tests short calls to load, edit and validate. The constructor joins the form, connection and
 * module and opens the session before SwitchTo prepares company 1. Most calls that may fail go
 * through Raised, so a test compares text instead of catching exceptions.
 */
#include "tests/module/RulesFixture.h"

#include "framework/uTxqProcesoClient.h"
#include "platform/ui/Application.h"
#include "platform/ui/TGauge.h"

int FormWithoutWindow::EjecutarFuncionRemota(const QString& nombre, const Variant& entrada, Variant& salida,
                                             QString& error)
{
    Variant reply;
    // The function's name travels as the first element, before its arguments. In the reply, the
    // first element is the error text and the rest is the output.
    const int result = Connection.AppServer().Generic(VariantArray{nombre} + entrada.Elements(), reply);
    error = reply.Elements().value(0).AsString();
    salida = reply.Elements().mid(1);
    return result;
}

RulesFixture::RulesFixture()
{
    DtmGnArbol = &trees;
    form.Scratch.RemoteServer = &form.Connection;
    dm.AsignarForma(&form);
    dm.AsignarRemoto(&form.Connection);
    dm.gBoDistri = true;
    server.OpenSession(form.Connection);
    SwitchTo(1);
}

void RulesFixture::SwitchTo(int company)
{
    // The form reports itself inactive until the new parameters row is in place.
    form.Active = false;
    Application().Tag = company;
    dm.QryNmSuspg.Close();
    dm.CambSQLGruEmpr();
    dm.InicCdsProc(true, false);
    params.Append();
    form.Active = true;
}

QString RulesFixture::Open(const QString& condition)
{
    // Starts again from the original query, so conditions from earlier calls don't pile up. The
    // condition must begin with its own " AND".
    dm.QryNmSuspg.SetSQL(populationSql_ + " AND S.COD_EMPR = " + SqlLiteral(Application().Tag) + condition);
    return Raised([this] { dm.QryNmSuspg.Open(); });
}

QString RulesFixture::OpenOnly(double employee)
{
    return Open(" AND S.COD_EMPL = " + SqlLiteral(employee));
}

QString RulesFixture::LoadWith(const QString& table, const QString& assignments)
{
    server.Execute("UPDATE " + table + " SET " + assignments +
                   " WHERE COD_EMPR = 1 AND COD_EMPL = " + SqlLiteral(Ana));
    dm.InicCdsProc(false, false);
    return OpenOnly(Ana);
}

QString RulesFixture::Type(Field& field, const Variant& value)
{
    // Edit is outside Raised, so its own failure would reach the test as an exception. The record
    // is left unposted.
    field.Owner().Edit();
    return Raised([&] { field.Set(value); });
}

QString RulesFixture::RuleBook(bool params)
{
    return Raised([&] { dm.ValidCdsProc(nullptr, params); });
}

QString RulesFixture::RunPopulation(int records, const std::function<void(TxqParametros&)>& fill)
{
    const ManualClock clock;
    TxqProcesoClient process(nullptr, form.Connection);
    TGauge gauge;
    process.Init()
        .setManejaTrnx(true)
        .setConsulta(dm.QryNmSuspg)
        .setBarraProgreso(&gauge, records, nullptr, nullptr, nullptr, nullptr);
    fill(process.xqParams);
    process.Procesar("Procesar");
    // Zero is success; otherwise the collected error text is returned.
    return process.InResultado == 0 ? QString() : process.StError;
}

QString RulesFixture::Required(const QString& label)
{
    return "Debe establecer un valor válido para el campo '" + label + "'";
}

QString RulesFixture::NotInDestination(const QString& value, const QString& label)
{
    return "El valor (" + value + ") de '" + label + "' no fue hallado en la empresa de destino.";
}

QString RulesFixture::Shown(const DataSet& dataSet, const QString& fields)
{
    QStringList texts;
    // Takes the display text, not the stored value: "NOM_ENTI;NOM_SUCU" gives "Cooperativa del
    // Tejedor|Chía".
    for (const QString& name : fields.split(u';'))
        texts << dataSet[name].DisplayText();
    return texts.join(u'|');
}
