/*
 * Covers the data module apart from loading: the agreed layouts of its data sets, the parameters
 * of its queries, the checks of a code against the destination company, and the rules of the
 * parameter record. The fixture gives dm, form, server and the records by name. Type enters a
 * value as a user would and returns the text raised, or Nothing. Many checks need Open first,
 * because the population decides which company is the destination.
 */
#include "tests/module/RulesFixture.h"

#include <QFile>
#include <QMap>

namespace {

using DataModule = RulesFixture;
using Parameters = RulesFixture;

// Writes one field as a line of the agreed layout: name, type with its size, label, then the flags
// that apply. A Text field of size 5 gives "string 5", and a size of 0 is left out.
QString Describe(const Field& field)
{
    const QMap<DataType, QString> names{{DataType::SmallInt, "16-bit integer"},
                                        {DataType::Integer, "32-bit integer"},
                                        {DataType::Float, "float"},
                                        {DataType::Text, "string"},
                                        {DataType::FixedText, "fixed string"},
                                        {DataType::Memo, "memo"},
                                        {DataType::Boolean, "boolean"},
                                        {DataType::DateTime, "date-time"}};
    // A kind missing from the map would give an empty type name, because looking up an absent key
    // in a constant QMap returns a default value.
    const QString size = field.Type.Size > 0 ? " " + QString::number(field.Type.Size) : "";
    return QStringList{field.Name, names[field.Type.Kind] + size, field.DisplayLabel}.join(" | ") +
           (field.ShownAsMoney ? " | currency" : "") + (field.Required ? " | required" : "") +
           (field.Visible ? "" : " | hidden");
}

// Users' files and the server depend on the layouts in DatasetLayouts.txt.
TEST(DatasetLayouts, AreTheAgreedFormat)
{
    // Built without a server: the data sets must be open and empty from construction on.
    TDtmNmTrasg dm;
    QStringList layouts;
    for (const DataSet* dataSet :
         QList<DataSet*>{&dm.cdsParams, &dm.CdsBiEmple, &dm.CdsNmContr, &dm.CdsNmDecon, &dm.CdsNmHocof,
                         &dm.CdsNmCuent, &dm.CdsNmDisev}) {
        EXPECT_TRUE(dataSet->Active() && dataSet->IsEmpty());
        layouts << "[" + dataSet->Name() + "]";
        for (const Field* field : dataSet->Fields())
            layouts << Describe(*field);
    }
    QFile agreed(":/DatasetLayouts.txt");
    ASSERT_TRUE(agreed.open(QIODevice::ReadOnly));
    // Compares order as well as content, so moving a field breaks the agreement too. The trimming
    // lets the agreed file end in a line break.
    EXPECT_EQ(layouts.join('\n').toStdString(), agreed.readAll().trimmed().toStdString());
}

TEST_F(DataModule, EveryQueryRunsOnTheServerWithTypedParameters)
{
    const auto queries = dm.findChildren<SClientDataSet*>();
    // The exact count makes a query that was added or lost show up here.
    EXPECT_EQ(queries.size(), 37);
    // Without this, opening the population on made-up parameter values would set off its handler.
    dm.QryNmSuspg.AfterOpen = nullptr;
    for (SClientDataSet* query : queries) {
        SCOPED_TRACE(query->Name().toStdString());
        query->Close();
        for (Param& param : query->Params) {
            EXPECT_NE(param.Type, DataType::Unknown);
            // Text parameters get "1" and the others 1, so each value fits the type that the query
            // declares.
            param.Value = param.Type == DataType::Text ? Variant("1") : Variant(1);
        }
        EXPECT_EQ(Raised([&] { query->Open(); }), Nothing);
    }
    EXPECT_EQ(dm.QryOtrConc.RecordCount(), 2);
    EXPECT_EQ(Shown(dm.QryOtrConc, "COD_CONC;NOM_CONC;NUM_CONF"), "104|Auxilio de rodamiento|4");
    EXPECT_EQ(Shown(dm.QryGnPapai, "NAC_IONA"), "Colombiana");
}

TEST_F(DataModule, AGroupMemberFindsEmployeesByCompanyAndPlantPostsAnywhere)
{
    // The mark is set in lower case to show that it counts all the same.
    server.Execute("UPDATE GN_EMPRE SET GRU_EMPR = 's' WHERE COD_EMPR = 6");
    for (const auto& [company, inGroup] : {std::pair{6, true}, {1, false}, {99, false}, {7, true}}) {
        SwitchTo(company);
        EXPECT_EQ(dm.GrupoEmpresasarial(), inGroup) << company;
        // In a group, the employee query gains the company as a second parameter while the plant
        // query loses one.
        EXPECT_EQ(dm.QryBiEmple.Params.size(), inGroup ? 2 : 1) << company;
        EXPECT_EQ(dm.QryIdPlant.Params.size(), inGroup ? 1 : 2) << company;
    }
}

TEST_F(DataModule, DestinationCheckPutsTheCompanyWhereItIsTold)
{
    // Runs before Open, when there is no destination company yet.
    EXPECT_EQ(Raised([&] { dm.ValidarValorEnDestino(contract.COD_CARG, dm.QryBiCargo); }),
              "No se ha establecido la empresa de destino.");
    ASSERT_EQ(Open(), Nothing);

    // The company's parameter is called OTRA here, so the check can find it by index alone and not
    // by name.
    SClientDataSet posts(nullptr, "posts",
                         "SELECT * FROM BI_CARGO WHERE COD_CARG = :CARGO AND COD_EMPR = :OTRA");
    posts.RemoteServer = &form.Connection;
    // The trailing blank must not reach the message, which names the plain DIS01.
    const TValorDeCampo designer(contract.COD_CARG, "DIS01 ");
    EXPECT_EQ(dm.ValidarValorEnDestino(designer, posts, {.IndiceEmpresa = 1}), "") << "closed";
    posts.Params[0].Value = "DIS01";
    // Company 1 has the post and the destination does not, so the answer tells which company was
    // asked.
    posts.Params[1].Value = 1;
    posts.Open();

    const QString missing = NotInDestination("DIS01", "Cargo");
    EXPECT_EQ(dm.ValidarValorEnDestino(designer, posts), "") << "no parameter is named after the company";
    // The index points at OTRA, which then takes the destination company in place of 1.
    EXPECT_EQ(dm.ValidarValorEnDestino(designer, posts, {.IndiceEmpresa = 1}), missing);
    // Here the caller's company stays in force, so the post is found in company 1.
    EXPECT_EQ(dm.ValidarValorEnDestino(designer, posts, {.ConservarEmpresa = true, .IndiceEmpresa = 1}), "");
    // Index 2 lies past the two values given, and the post is still looked for in the destination,
    // since company 1 would have found it.
    EXPECT_EQ(
        dm.ValidarValorEnDestino(designer, dm.QryBiCargo, {.Valores = {1, "DIS01"}, .IndiceEmpresa = 2}),
        missing);
    // The check puts the company back after each call, so the caller's query is as it was.
    EXPECT_EQ(posts.Params[1].Value, 1);

    // Locate searches for "ana01" without regard to letter case, among the rows that the given
    // values select.
    EXPECT_EQ(dm.ValidarValorEnDestinoLocate(designer, dm.QryBiCargo, "COD_CARG", "ana01",
                                             {.Valores = {1, "ANA01"}}),
              "");
    EXPECT_EQ(dm.ValidarValorEnDestinoLocate(designer, dm.QryBiCargo, "COD_CARG", "DIS01",
                                             {.Valores = {1, "ANA01"}}),
              missing);
}

TEST_F(DataModule, CountsOccupiedPostsBeyondSixteenBits)
{
    // Creates 33,002 contracts. Number 1 is inactive and number 2 is the employee asked about,
    // which leaves 33,000, more than the 32,767 that a signed 16-bit count can hold.
    server.Execute("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 33002)"
                   " INSERT INTO NM_CONTR (COD_EMPR, COD_EMPL, NRO_CONT, COD_CARG, IND_ACTI)"
                   " SELECT 1, I, '1', 'MASIVO', iif(I = 1, 'I', 'A') FROM N");
    EXPECT_EQ(dm.ContarPlazasOcupadas(1, 2, "MASIVO"), 33000)
        << "neither the inactive one nor the employee's own";
    // The shared query must be handed back closed and without text, ready for its next user.
    EXPECT_FALSE(form.Scratch.Active());
    EXPECT_EQ(form.Scratch.SQL(), "");
}

TEST_F(Parameters, StartByContractAndRefuseCodesWithoutAPopulation)
{
    EXPECT_EQ(Shown(params, "PRC_SUST;IND_ICEO;IND_CCED;PER_SCNA;VAL_INTC"), "1|No|Sí|No|Sí");
    EXPECT_TRUE(form.ByContract && form.DestinationBoxEnabled && !form.OriginBoxEnabled);
    EXPECT_FALSE(dm.DatosEnCds());

    const QString noPopulation = "No ha seleccionado la población para este proceso.";
    for (Field* code : {&params.COD_MDEJ, &params.COD_ESCA, &params.COD_ESC2})
        EXPECT_EQ(Type(*code, "ACT"), noPopulation);
    EXPECT_EQ(Type(params.IND_CCED, false), noPopulation);
    // The refused change is undone, and the switch keeps its earlier value.
    EXPECT_TRUE(params.IND_CCED.AsBoolean());
}

TEST_F(Parameters, EachCodeIsNamedByItsOwnCompany)
{
    ASSERT_EQ(Open(), Nothing);
    const struct {
        // The fields are held by reference, so each name is read after its code was typed.
        Field& code;
        const char* value;
        QString raised;
        Field& name;
        QString shown;
    } cases[] = {
        {params.COD_MDEJ, "SUS", Nothing, params.NOM_MDEJ, "Sustitución patronal"},
        {params.COD_MDEJ, "PEN", NotInDestination("PEN", "Motivo de dejación"), params.NOM_MDEJ,
         "Sustitución patronal"},
        {params.COD_MDEJ, "XXX", Nothing, params.NOM_MDEJ, ""},
        {params.COD_ESCA, "TRA", Nothing, params.NOM_ESCA, "Trasladado"},
        {params.COD_ESCA, "ENC", Nothing, params.NOM_ESCA, ""},
        {params.COD_ESC2, "TRA", "El Estado de Cargo TRA no existe en la empresa origen, por favor valide.",
         params.NOM_ESC2, ""},
        {params.COD_ESC2, "ENC", Nothing, params.NOM_ESC2, "En encargo"},
        {params.COD_ESC2, "", Nothing, params.NOM_ESC2, ""},
    };
    // The order of the cases matters, since a refused code leaves the previous name: after "PEN"
    // the name is still that of "SUS". An unknown code such as "XXX" is accepted with an empty
    // name. COD_ESCA is looked up in the destination and COD_ESC2 in the origin, so "TRA" and
    // "ENC" give opposite results.
    for (const auto& one : cases) {
        EXPECT_EQ(Type(one.code, one.value), one.raised) << one.value;
        EXPECT_EQ(one.name.AsString(), one.shown) << one.value;
    }

    // A leaving reason named by blanks counts as unknown, unlike a cost centre, and is not looked for in the
    // destination.
    server.Execute("UPDATE NM_MDEJA SET NOM_MDEJ = '   ' WHERE COD_EMPR = 1 AND COD_MDEJ = 'PEN'");
    EXPECT_EQ(Type(params.COD_MDEJ, "PEN"), Nothing);
    EXPECT_EQ(params.NOM_MDEJ.AsString(), "");
}

TEST_F(Parameters, ASwitchTurnedOffClearsOnlyItsOwnCode)
{
    ASSERT_EQ(Open(), Nothing);
    params.IND_ICEO.Set(true);
    params.COD_MDEJ.Set("SUS");
    params.COD_ESCA.Set("ACT");
    params.COD_ESC2.Set("VAC");
    EXPECT_TRUE(form.OriginBoxEnabled);

    params.IND_ICEO.Set(false);
    EXPECT_EQ(Shown(params, "COD_MDEJ;NOM_MDEJ;COD_ESCA;COD_ESC2"), "||ACT|VAC");
    params.IND_CCED.Set(false);
    // COD_ESC2 belongs to neither switch and survives both.
    EXPECT_EQ(Shown(params, "COD_ESCA;NOM_ESCA;COD_ESC2"), "||VAC");
    EXPECT_FALSE(form.OriginBoxEnabled || form.DestinationBoxEnabled);
}

} // namespace
