/*
 * Corrects contracts through the form's pages and compares three things: what the controls show,
 * what the server stores after a run, and what the user's template files hold. ReviewPages adds
 * steps for navigators, lookup lists and the level tree to those of Desk, and two ways to load a
 * contract: one that needs correction and one that does not. SavedTemplates and Saved read the XML
 * files back from disk. The tests that save templates from the menu open the form with the launch
 * word CONFLOCAL.
 */
#include "platform/ui/BoundRadioGroup.h"
#include "platform/ui/TVNavegador.h"
#include "tests/e2e/Desk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

/// The texts of every cell of a view.
QStringList Cells(const QAbstractItemView& view)
{
    // Reads the model and not the painted view, so cells that are scrolled out of sight count too.
    // Rows are asked for without a parent, so of a tree this gives the top nodes and leaves out
    // their children.
    const QAbstractItemModel& model = *view.model();
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString().trimmed();
    }
    return cells;
}

/// The templates as the user's files hold them, by file name.
QMap<QString, QByteArray> SavedTemplates()
{
    // Keyed by bare file name, so two files of the same name in different folders would count as
    // one, the later replacing the earlier.
    QMap<QString, QByteArray> files;
    for (QDirIterator entry(qEnvironmentVariable("LOCALAPPDATA"), {"*.xml"}, QDir::Files,
                            QDirIterator::Subdirectories);
         entry.hasNext();) {
        QFile file(entry.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        files[entry.fileName()] = file.readAll();
    }
    return files;
}

/// A field of the first record of a template as the user's file holds it.
QString Saved(const QString& dataset, const QString& field)
{
    // A missing file gives an empty packet, and a missing field gives no match. Both end as an
    // empty text, so a test that expects a value fails instead of crashing.
    const QByteArray packet = SavedTemplates().value(dataset + ".xml");
    // The leading space keeps a name from matching the tail of a longer one. From a packet with
    // TIP_CONT="S" this takes S. The first match wins, hence the first record that has the field,
    // and XML escapes are returned as they stand.
    const QRegularExpression value(" " + field + "=\"([^\"]*)\"");
    return value.match(QString::fromUtf8(packet)).captured(1).trimmed();
}

class ReviewPages : public Desk {
protected:
    void Press(const QString& navigator, TVNavegador::Buttons button)
    {
        Click(*Find<TVNavegador>(navigator).Button(button));
    }

    /// Clicks a lookup button and takes the row with that cell. Gives every cell that the list showed.
    QStringList LookUpFrom(const QString& button, const QString& cell)
    {
        // Filled inside the dialog's step and read after it. The cells have to be copied before
        // the double click, because that choice closes the dialog and its table.
        QStringList listed;
        InDialog([&] { Click(button); },
                 [&] {
                     auto& table = *QApplication::activeModalWidget()->findChild<QTableView*>();
                     listed = Cells(table);
                     DoubleClick(table, cell);
                 });
        return listed;
    }

    /// Each node down the path is opened with a double click, which also chooses it.
    void ChooseNode(const QStringList& path)
    {
        // The nodes must be given from the top down, since a child can be clicked once its parent
        // is open.
        Reach("VirtualStringTree1");
        for (const QString& node : path)
            DoubleClick(Find<QAbstractItemView>("VirtualStringTree1"), node);
    }

    /// Loads the contract whose post the destination lacks, and corrects it on the pages.
    void CorrectContract()
    {
        // Announced first, because the message comes up during the steps below: the contract
        // arrives with the post DIS01, which the destination company does not have.
        User().Expect("El valor (DIS01) de 'Cargo' no fue hallado en la empresa de destino.");
        OpenPopulation({{"COD_EMPL", "1032456789"}});
        Type("DBEdtCodEsca", "ACT");

        Reach("VPFldcod_carg");
        LookUpFrom("VPFldcod_carg", "VEN01");
        // A node reads as its code, a dash and its number. Choosing [202-7] under [20-3] therefore
        // puts 7 in DBEdtRmtNive, 20 in DBEdtCodNiv2 and 202 in DBEdtCodNiv3.
        ChooseNode(
            {"[1-1] Gerencia general", "[20-3] Dirección de operaciones", "[202-7] Control de calidad"});
        Reach("DBEdtSueBasi");
        Type("DBEdtSueBasi", "4100000");

        TurnTo("tbsNmCuent");
        Press("VNavegador1", TVNavegador::Insert);
        // The order is fixed by the lookups: that of the entity needs the type, and that of the
        // branch needs the entity. Asking for either too early brings a message instead of a list.
        Choose("DBRGtip_enti", "CCF");
        LookUpFrom("VPFldcod_enti", "Caja de Compensación La Sabana");
        LookUpFrom("VPFldcod_sucu", "Oficina principal");
        Type("DBEdtNroCuenCuent", "CCF-1032");
        Press("VNavegador1", TVNavegador::Post);
    }

    // Loads a contract that brings no message on the way, so a test can go straight to its own
    // steps. Without a launch text the form opens with no local templates to save.
    void LoadFitContract(const QString& launchText = {})
    {
        Open(1, TestServer::UserCode, launchText);
        OpenPopulation({{"COD_EMPL", "1010203040"}});
        Type("DBEdtCodEsca", "ACT");
    }
};

} // namespace

TEST_F(ReviewPages, AContractCorrectedThroughThePagesMovesAsShown)
{
    Open();
    CorrectContract();
    // Read before the run, so that the stored record is compared with what the clerk saw when
    // starting it.
    const QStringList shown{Text("DBEcod_carg"), Text("DBEdtRmtNive"), Text("DBEdtCodNiv2"),
                            Text("DBEdtCodNiv3"), Text("DBEdtSueBasi")};
    EXPECT_THAT(shown, ElementsAre("VEN01", "7", "20", "202", "$ 4.100.000,00"));
    const QStringList accounts = Column("DBGrid3", "Tipo de entidad");
    Substitute(Satisfactory);

    QStringList stored;
    // value(0) gives an empty row when the query finds none, so a contract that did not move shows
    // up as a failed comparison and not as a crash.
    for (const Variant& value :
         Server
             .Rows("select COD_CARG, RMT_NIVE, COD_NIV2, COD_NIV3, SUE_BASI from NM_CONTR"
                   " where COD_EMPR = 2 and COD_EMPL = 1032456789")
             .value(0))
        stored << value.AsString();
    // The first four texts are the same on screen and in the table. The salary is not: the screen
    // has "$ 4.100.000,00" and the table 4100000, so the plain figure takes its place.
    EXPECT_EQ(stored, shown.first(4) << "4100000");
    stored.clear();
    // Sorted by type so that the rows can be compared, in order, with the column read from the
    // grid before the run.
    for (const VariantArray& row :
         Server.Rows("select TIP_ENTI from NM_CUENT where COD_EMPR = 2 and COD_EMPL = 1032456789 order by 1"))
        stored << row[0].AsString();
    EXPECT_EQ(stored, accounts);
    // Joins the account number, the entity and the branch in one text, so that one comparison
    // covers the three values entered for the new CCF account.
    EXPECT_EQ(Server
                  .Value("select NRO_CUEN || '/' || COD_ENTI || '/' || COD_SUCU from NM_CUENT"
                         " where COD_EMPR = 2 and COD_EMPL = 1032456789 and TIP_ENTI = 'CCF'")
                  .AsString(),
              "CCF-1032/1/1");
}

TEST_F(ReviewPages, EachLookupListsItsCompanysRowsAndFillsItsFields)
{
    // One lookup: the button, what to do before it, cells that the list must and must not have,
    // the cell to choose, and the texts that the controls must then show.
    struct Case {
        const char* button;
        Action prepare;
        QStringList listed;
        QStringList unlisted;
        QString chosen;
        QMap<QString, QString> shown;
    };
    // The cases share one form and run in order. One that prepares nothing relies on what came
    // before: VPFldcod_sucu lists the branches of the entity that the VPFldcod_enti case has just
    // chosen, and VPFldARB_CPRO works on the row that VPFldARB_CSUC opened.
    const auto nothing = [] {};
    const auto record = [this](const char* page, const char* grid, const char* cell) {
        // Captures by copy, because the returned action runs long after the parameters page, grid
        // and cell have gone.
        return [=, this] {
            TurnTo(page);
            DoubleClick(Find<QAbstractItemView>(grid), cell);
        };
    };
    // A branch of the destination company and one of the origin. Finding the first and missing the
    // second shows whose rows a list holds.
    const QStringList destinationOnly{"Sucursal Medellín"}, originOnly{"Sucursal Chía"};
    // clang-format off
    const Case cases[] = {
        {"VPFldCOD_MDEJ", [this] { Click("DBChkIndIceo"); }, {"PEN"}, {}, "REN",
         {{"DBECodDeja", "REN"}, {"DBEdtNomMdej", "Renuncia voluntaria"}}},
        {"VPFldcod_esc2", nothing, {"ENC"}, {"TRA", "HIS"}, "VAC", {{"DBEdtCodEsc2", "VAC"}, {"DBEdtNomEsc2", "Vacante"}}},
        {"VPFldcod_esca", nothing, {"ENC"}, {"TRA", "HIS"}, "VAC", {{"DBEdtCodEsca", "VAC"}, {"DBEdtNomEsca", "Vacante"}}},
        {"VPFldPaiExtr", [this] { Reach("DBRGnac_iona"); Choose("DBRGnac_iona", "E"); }, {"Perú"}, {}, "Irlanda",
         {{"DBEpai_extr", "3"}, {"DBEdtNomPaex", "Irlanda"}}},
        {"VsDipBiEmpleExpe", nothing, {"Lima Metropolitana"}, {}, "Chapinero",
         {{"DBEdtPaiExpe", "1"}, {"DBEdtDtoExpe", "11"}, {"DBEdtMpiExpe", "1"}, {"DBEdtLocExpe", "2"},
          {"DBEdtNomLoce", "Chapinero"}}},
        {"VsDipBiEmpleNaci", nothing, {}, {}, "Envigado",
         {{"DBEdtDtoNaci", "5"}, {"DBEdtMpiNaci", "266"}, {"DBEdtLocNaci", "0"}, {"DBEdtNomMpin", "Envigado"}}},
        {"VsDipBiEmpleResi", nothing, {}, {}, "Lima Metropolitana",
         {{"DBEdtPaiResi", "2"}, {"DBEdtDtoResi", "15"}, {"DBEdtNomPair", "Perú"}, {"DBEdtNomMpir", "Lima Metropolitana"}}},
        {"VPFldcod_frep", nothing, {"1032456789"}, {}, "1012345678",
         {{"DBEcod_frep", "1012345678"}, {"DBEdtApeFrep", "Gómez Ruiz"}}},
        {"VPFldcod_mdejContr", nothing, {"PEN"}, {}, "SUS",
         {{"DBEdtCodMdejContr", "SUS"}, {"DBEdtMotDeja", "Sustitución patronal"}}},
        {"VPFldcod_carg", nothing, {"DIS01"}, {}, "VEN01", {{"DBEcod_carg", "VEN01"}, {"DBEdtNomCarg", "Asesor comercial"}}},
        {"VPFldcod_ccos", nothing, {"Tintorería"}, {"Bodega antigua"}, "Ventas",
         {{"DBEcod_ccos", "30"}, {"DBEdtNomCcos", "Ventas"}}},
        {"VPFldcod_cenp", nothing, {"Taller Chía"}, {}, "Planta Zipaquirá", {{"DBEcod_cenp", "2"}}},
        {"VPFldcod_tnom", nothing, {"Semanal"}, {}, "Quincenal", {{"DBEcod_tnom", "2"}, {"DBEdtNomTnom", "Quincenal"}}},
        {"VPFldcod_gpro", nothing, {"Destajo"}, {}, "Operativos", {{"DBEcod_gpro", "2"}}},
        {"VPFldcod_area", nothing, {"Calderas, riesgo V"}, {}, "Planta, riesgo III", {{"DBEcod_area", "2"}}},
        {"VPFRmtPlan", nothing, {"Supervisor de planta"}, {}, "Supervisor de planta", {{"DBEdtRmtPlan", "2"}}},
        {"VPFArbSucu", nothing, destinationOnly + QStringList{"Sin sucursal"}, originOnly, "Sucursal Zipaquirá",
         {{"DBEdtArbSucu", "2"}, {"DBEdtArbCsuc", "02"}, {"DBEdtNomSucu", "Sucursal Zipaquirá"}}},
        {"VPFArbProy", nothing, {"Operación ordinaria"}, {"Sucursal Bogotá"}, "Colección de temporada",
         {{"DBEdtArbProy", "42"}, {"DBEdtArbCpro", "200"}}},
        {"VPFArbArea", nothing, {"Área administrativa"}, {"Sucursal Bogotá"}, "Área de operaciones",
         {{"DBEdtArbArea", "22"}, {"DBEdtArbCare", "20"}}},
        {"VPFldARB_CSUC", record("tbsNmDisev", "DBGrid2", "Operación ordinaria"), destinationOnly,
         originOnly + QStringList{"Sin sucursal"}, "Sucursal Zipaquirá",
         {{"DBEdtARB_SUCU", "2"}, {"DBEdtArbCsucDisev", "02"}, {"DBEdtNomSucuDisev", "Sucursal Zipaquirá"}}},
        {"VPFldARB_CPRO", nothing, {"Operación ordinaria"}, {}, "Colección de temporada",
         {{"DBEdtArbProyDisev", "42"}, {"DBEdtArbCproDisev", "200"}, {"DBEdtNomProyDisev", "Colección de temporada"}}},
        {"VPFldARB_CARE", nothing, {"Área administrativa"}, {}, "Área de operaciones",
         {{"DBEdtArbAreaDisev", "22"}, {"DBEdtArbCareDisev", "20"}, {"DBEdtNomArseDisev", "Área de operaciones"}}},
        {"VPFdCodCcost", nothing, {"Bodega antigua"}, {"Tintorería"}, "Producción",
         {{"DBEdtCodCcosDisev", "20"}, {"DBEdtNomCcosDisev", "Producción"}}},
        {"VPFldcod_enti", record("tbsNmCuent", "DBGrid3", "BAN"), {"Cooperativa del Tejedor"}, {"Pensiones Cordillera"},
         "Banco Tres Ríos", {{"DBEcod_enti", "2"}, {"DBEdtNomEntiCuent", "Banco Tres Ríos"}}},
        {"VPFldcod_sucu", nothing, {"Centro Internacional"}, {"Chapinero"}, "Centro Internacional",
         {{"DBEcod_sucu", "1"}, {"DBEdtNomSucuCuent", "Centro Internacional"}}},
    };
    // clang-format on

    Server.Execute("update NM_PARIC set EXC_SUSE = 'S' where COD_EMPR = 2");
    LoadFitContract();
    for (const Case& lookup : cases) {
        SCOPED_TRACE(lookup.button);
        // Comes before Reach, since the button may be disabled, or its record not open, until the
        // preparation is done.
        lookup.prepare();
        Reach(lookup.button);
        const QStringList listed = LookUpFrom(lookup.button, lookup.chosen);
        for (const QString& cell : lookup.listed)
            EXPECT_THAT(listed, Contains(cell));
        for (const QString& cell : lookup.unlisted)
            EXPECT_THAT(listed, Not(Contains(cell)));
        for (const auto [control, text] : lookup.shown.asKeyValueRange())
            EXPECT_EQ(Text(control), text) << control.toStdString();
    }
}

TEST_F(ReviewPages, ARefusedCodeGivesBackTheFormerOneWithItsDescription)
{
    // For each edit: the code to type, the control with its description, and the code and
    // description that must come back. In the first case 90 is refused, so 10 and Administración
    // have to return.
    const struct {
        const char* edit;
        const char* typed;
        const char* description;
        const char* former;
        const char* named;
    } cases[] = {
        {"DBEcod_ccos", "90", "DBEdtNomCcos", "10", "Administración"},
        {"DBEcod_carg", "DIS01", "DBEdtNomCarg", "ANA01", "Analista de costos"},
        {"DBEdtArbCsuc", "09", "DBEdtNomSucu", "01", "Sucursal Bogotá"},
    };
    LoadFitContract();
    for (const auto& code : cases) {
        SCOPED_TRACE(code.edit);
        Reach(code.edit);
        // Checked before the refusal as well. Without it, a description that was wrong from the
        // start could not be told from one that was restored badly.
        EXPECT_EQ(Text(code.description), QString(code.named)) << "as loaded";
        User().Expect("no fue hallado en la empresa de destino.");
        Type(code.edit, code.typed);
        EXPECT_EQ(Text(code.edit), QString(code.former));
        EXPECT_EQ(Text(code.description), QString(code.named));
    }
}

TEST_F(ReviewPages, TheTemplatesSavedOnClosingOpenInTheNextSession)
{
    Open(1, TestServer::UserCode, "CONFLOCAL");
    CorrectContract();
    // Closing asks this because the session was opened with CONFLOCAL. The answer is what writes
    // the templates that the second session reads.
    User().Expect("¿Desea guardar los parámetros por contrato?");
    EXPECT_TRUE(Close());

    Open(1, TestServer::UserCode, "CONFLOCAL");
    // The new session starts empty, so the values checked after loading must come from the files
    // and not from a form that kept them.
    EXPECT_EQ(Text("DBEcod_carg"), "");
    User().Expect("¡Parametrización cargada!");
    ChooseMenuItem("MniConfLocalOpen");
    EXPECT_EQ(Text("DBEdtNomEmpl"), "Valentina");
    EXPECT_EQ(Text("DBEcod_carg"), "VEN01");
    EXPECT_EQ(Text("DBEdtRmtNive"), "7");
    EXPECT_EQ(Text("DBEdtSueBasi"), "$ 4.100.000,00");
    // CCF is the account that CorrectContract added, so the detail records were saved along with
    // the contract.
    EXPECT_THAT(Column("DBGrid3", "Tipo de entidad"), ElementsAre("AFP", "BAN", "CCF", "EPS"));
}

TEST_F(ReviewPages, VisitingEveryPageAndScrollingEveryGridChangesNothing)
{
    LoadFitContract("CONFLOCAL");
    // The first save gives the baseline. Both versions come from the same command, so a difference
    // at the end can be put down to the steps between them.
    ChooseMenuItem("MniConfLocalSave");
    const QMap<QString, QByteArray> before = SavedTemplates();
    // Stops the test if the templates were not written; otherwise two empty maps would compare as
    // equal and prove nothing.
    ASSERT_EQ(before.size(), 6) << before.keys().join(" ").toStdString();

    // The names are gathered before the first page turn, so moving about cannot alter the list
    // while it is being walked. Hidden tabs are left out, since a user cannot turn to them.
    QStringList pages;
    for (const QTabWidget* tabs : Window().findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->isTabVisible(page))
                pages << tabs->widget(page)->objectName();
        }
    }
    for (const QString& page : pages) {
        Reach(page);
        TurnTo(page);
    }
    for (const char* grid : {"DBGrdDecon", "DBGrdHocof", "DBGrid2", "DBGrid3"}) {
        Reach(grid);
        auto& view = Find<QAbstractItemView>(grid);
        // Clicking the first cell gives the grid the focus, so that the keys pressed next go to
        // it.
        Input::Click(view, view.model()->index(0, 0));
        for (const Qt::Key key :
             {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Home, Qt::Key_Right})
            Input::Press(key);
    }
    for (const char* navigator : {"DBNvgNmDecon", "DBNvgNmHocof", "DBNvgNmDisev", "VNavegador1"}) {
        Reach(navigator);
        // Last and then First move the cursor whatever row it was on, provided there are two or
        // more, and Next leaves the first row again.
        for (const TVNavegador::Buttons button : {TVNavegador::Last, TVNavegador::First, TVNavegador::Next})
            Press(navigator, button);
    }
    for (const char* view : {"BtnTblFrmHocof", "BtnTblFrmDisev", "BtnTblFrmCuent"}) {
        Reach(view);
        // Two clicks go to the other view and back, so the next round finds the form as it was.
        Click(view);
        Click(view);
    }

    ChooseMenuItem("MniConfLocalSave");
    // Compares names and contents byte by byte, so even a field that was merely reformatted by a
    // visit would fail.
    EXPECT_EQ(SavedTemplates(), before);
}

TEST_F(ReviewPages, TheTwoKindsOfContractFollowEachOther)
{
    struct Step {
        const char* group;
        const char* chosen;
        const char* tipCont;
        const char* tipCnfj;
    };
    // From a fixed term contract: each step is one click, and the rest is what the two groups then show.
    const Step steps[] = {
        {"DBRdgTipCont", "S", "S", "N"}, {"DBRdgTipCnfj", "U", "S", "U"}, {"DBRdgTipCnfj", "G", "I", "G"},
        {"DBRdgTipCont", "I", "I", "G"}, {"DBRdgTipCnfj", "F", "F", "F"}, {"DBRdgTipCont", "P", "P", "N"},
        {"DBRdgTipCont", "I", "I", "N"}, {"DBRdgTipCnfj", "X", "I", "X"},
    };
    const auto shown = [this](const char* group) {
        // A group with no button chosen has an empty code, which the table of steps writes as N.
        const QString code = Find<BoundRadioGroup>(group).Code();
        return code.isEmpty() ? QString("N") : code;
    };

    LoadFitContract("CONFLOCAL");
    Reach("DBRdgTipCont");
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.group) + " " + step.chosen);
        Choose(step.group, step.chosen);
        // F is stored in TIP_CONT but the first group shows no choice for it. After the step that
        // chooses F in the second group, this group must read N while the file, checked below,
        // holds F.
        EXPECT_EQ(shown("DBRdgTipCont"), QString(step.tipCont) == "F" ? QString("N") : QString(step.tipCont));
        EXPECT_EQ(shown("DBRdgTipCnfj"), QString(step.tipCnfj));
        // Saved after each click, because the checks below read the file and would otherwise see
        // the codes of the step before.
        ChooseMenuItem("MniConfLocalSave");
        EXPECT_EQ(Saved("CdsNmContr", "TIP_CONT"), QString(step.tipCont));
        EXPECT_EQ(Saved("CdsNmContr", "TIP_CNFJ"), QString(step.tipCnfj));
    }
}

TEST_F(ReviewPages, ControlsFollowTheChoicesTheyDependOn)
{
    LoadFitContract("CONFLOCAL");
    const QStringList foreign{"DBEpai_extr", "VPFldPaiExtr", "dbchkExnNocp"};
    Reach("DBRGnac_iona");
    // The values alternate between enabling and disabling, so at every step after the first the
    // controls have to change state and cannot pass by staying as they were.
    for (const auto& [nationality, enabled] :
         {std::pair{"E", true}, {"C", false}, {"D", true}, {"N", false}}) {
        Choose("DBRGnac_iona", nationality);
        for (const QString& control : foreign)
            EXPECT_EQ(IsEnabled(control), enabled) << nationality << " " << control.toStdString();
    }

    Reach("DBRdgComFlex");
    Choose("DBRdgComFlex", "S");
    EXPECT_TRUE(IsEnabled("DBEval_comp"));
    Choose("DBRdgComFlex", "N");
    EXPECT_FALSE(IsEnabled("DBEval_comp"));

    Reach("DBCmbEjeCont");
    // Hidden at first; it can be chosen from once T has been picked in DBCmbEjeCont.
    EXPECT_FALSE(IsShown("DBCmbModAlid"));
    Choose("DBCmbEjeCont", "T");
    Choose("DBCmbModAlid", "H");
    EXPECT_EQ(Text("DBCmbIndActi"), "Activo");

    Reach("VNivel1");
    InDialog([this] { Click("VNivel1"); },
             [this] {
                 // Picked from the top level down. The values are node numbers and not codes: 5 at
                 // the third level goes to DBEdtRmtNive, while the code of that node, 102, goes to
                 // DBEdtCodNiv3.
                 Choose("CmbNivel1", "1");
                 Choose("CmbNivel2", "2");
                 Choose("CmbNivel3", "5");
                 Click("BtnAceptar");
             });
    EXPECT_EQ(Text("DBEdtRmtNive"), "5");
    EXPECT_EQ(Text("DBEdtCodNiv3"), "102");
    ChooseMenuItem("MniConfLocalSave");
    EXPECT_EQ(Saved("CdsNmContr", "EJE_CONT"), QString("T"));
    EXPECT_EQ(Saved("CdsNmContr", "MOD_ALID"), QString("H"));
    EXPECT_EQ(Saved("CdsNmContr", "RMT_NIVE"), QString("5"));

    TurnTo("tbsNmCuent");
    Press("VNavegador1", TVNavegador::Insert);
    // The new account has no type yet, so the entity lookup must refuse with a message. Once the
    // type is chosen, the branch lookup refuses in the same way for want of an entity.
    User().Expect("Debe establecer un valor válido para el campo 'Tipo de entidad'");
    Click("VPFldcod_enti");
    Choose("DBRGtip_enti", "BAN");
    // Choosing the type moves the focus to the entity's code, the next thing to fill in.
    EXPECT_EQ(QApplication::focusWidget(), &Find("DBEcod_enti"));
    User().Expect("Debe establecer un valor válido para el campo 'Codigo entidad'");
    Click("VPFldcod_sucu");
}

TEST_F(ReviewPages, AnotherTreeShowsTheDestinationsNodesOfIt)
{
    // Gives each company a second tree, with one node in the destination, company 2, and a
    // different one in the origin, company 1. The names tell them apart if the wrong company's
    // nodes are shown.
    Server.Execute(
        "insert into GN_ARBOL select COD_EMPR, 2, 'BI', 'Estructura por proyectos', 1, 'N' from GN_EMPRE;"
        "insert into GN_NIVEL values (2, 2, 'BI', 1, 9, 0, 'Proyectos especiales'),"
        "                            (1, 2, 'BI', 1, 8, 0, 'Solo en el origen');"
        "insert into GN_ANIVE values (2, 2, 'BI', 80, 0, 1, 9, 0), (1, 2, 'BI', 81, 0, 1, 8, 0);");
    LoadFitContract("CONFLOCAL");
    Reach("DBCmbCodArbo");
    const auto& tree = Find<QAbstractItemView>("VirtualStringTree1");
    EXPECT_THAT(Cells(tree), Contains("[1-1] Gerencia general"));

    Choose("DBCmbCodArbo", "2");
    // An exact list: the node of the origin, number 81, must be absent, and so must those of the
    // first tree.
    EXPECT_THAT(Cells(tree), ElementsAre("[9-80] Proyectos especiales"));
    ChooseNode({"[9-80] Proyectos especiales"});
    // The node [9-80] has the code 9 and the number 80, and the number is what the contract keeps.
    // The file must then hold it together with the new tree, 2.
    EXPECT_EQ(Text("DBEdtRmtNive"), "80");
    ChooseMenuItem("MniConfLocalSave");
    EXPECT_EQ(Saved("CdsNmContr", "COD_ARBO"), QString("2"));
    EXPECT_EQ(Saved("CdsNmContr", "RMT_NIVE"), QString("80"));
}
