#include "general/DLLUFORM.h"
#include "platform/runtime/Format.h"
#include "platform/ui/TVsCmbCodigo.h"
#include "tests/support/Input.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace Input;

namespace {

class Lookup : public testing::Test {
protected:
    struct Account : DataSet {
        Field& COD = Add("COD", Integer);
        Field& NOM = Add("NOM", Text(20));
    };

    Lookup()
    {
        Server.Execute(
            "CREATE TABLE BANCOS (COD smallint, NOM char(20) COLLATE RTRIM);"
            "INSERT INTO BANCOS VALUES (NULL, 'Ninguno'), (1, 'Andino'), (12, 'Caribe'), (30, 'Cafetero')");
        Server.LogIn(Connection);
        Captura = &Form;
        Target.Open();
        Target.Append();

        Button.setObjectName("VPFld");
        Button.Servidor = &Connection;
        Button.DataSet = &Target;
        Button.SQL = {"select cod, nom", "from bancos"};
        Button.Titulo = "Lista";
        Button.Titulos = {"Código", "Nombre"};
        Button.Variables = {"cod", " nom "};
        Button.Destino = {"COD", "nom"};
    }

    void Open(const std::function<void()>& work)
    {
        InDialog([this] { EjecutarCaptura(Button); }, [&](QWidget&) { work(); });
    }
    void TakeCaribe()
    {
        Open([this] { DoubleClick(Grid(), Grid().model()->index(2, 1)); });
    }
    QTableView& Grid() const { return Find<QTableView>(Form, "DBGrid1"); }
    QString Text(const QString& edit) const { return Find<QLineEdit>(Form, edit).text(); }
    QString CurrentName() const { return Form.CdsTmp["NOM"].Trimmed(); }

    TestServer Server;
    SDCOMConnection Connection;
    Account Target;
    TVPField Button;
    TCaptura Form;
};

TEST_F(Lookup, CopiesTheChosenRowWithEachTargetMarked)
{
    const ManualClock clock(DateTime::FromDate(2025, 6, 1));
    Formats().ShortDateFormat = " ";
    Button.LookUpField = "nom";
    QList<int> tags;
    Target.COD.OnValidate = Target.NOM.OnValidate = [&] { tags << Target.COD.Tag << Target.NOM.Tag; };

    Open([this] {
        EXPECT_EQ(Find<QLabel>(Form, "LblVersion").text(), "Versión 25.0 2025");
        EXPECT_EQ(Grid().model()->headerData(0, Qt::Horizontal).toString(), "Código");
        Keys("12");
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(Target.COD.AsInteger(), 12);
    EXPECT_EQ(Target.NOM.AsString(), "Caribe");
    EXPECT_EQ(tags, QList({1000, 0, 0, 1000}));
    EXPECT_EQ(Button.LookUpValue, "Caribe");
    EXPECT_EQ(Formats().ShortDateFormat, "dd/MM/yyyy");
    EXPECT_FALSE(Form.CdsTmp.Active());

    Open([] { Press(Qt::Key_Escape); });
    EXPECT_EQ(Button.Valores, QStringList({"12", "Caribe"}));
}

TEST_F(Lookup, SearchesByTheColumnsDeclaredType)
{
    Open([this] {
        Keys("1x2");
        EXPECT_EQ(Text("edtBusqueda"), "12");
        EXPECT_EQ(CurrentName(), "Caribe");

        Find(Form, "CmbCampos").setFocus();
        Press(Qt::Key_Down);
        EXPECT_EQ(Text("edtBusqueda"), "");
        Write(Find(Form, "edtValor"), "CAF");
        Click(Find(Form, "SpeedButton1"));
        EXPECT_EQ(CurrentName(), "Cafetero");
        Click(Find(Form, "BitBtn2"));
    });
    EXPECT_TRUE(Target.COD.IsNull());
}

TEST_F(Lookup, ARecordThatIsNotInEditReceivesNothing)
{
    Target.Post();
    TakeCaribe();
    EXPECT_EQ(Button.Valores, QStringList({"12", "Caribe"}));
    EXPECT_TRUE(Target.COD.IsNull());
}

TEST_F(Lookup, ARefusedValueLeavesTheRecordAsItWas)
{
    Target.COD.Set(1);
    Target.NOM.OnValidate = [] { throw Exception("No está en el destino"); };
    User().Expect("No está en el destino");
    TakeCaribe();
    EXPECT_EQ(Target.COD.AsInteger(), 1);
    EXPECT_EQ(Target.NOM.Tag, 0);
    EXPECT_EQ(Button.Valores, QStringList());
}

TEST_F(Lookup, NothingCanBeTakenFromAnEmptyList)
{
    Button.SQL << "where cod > 99";
    Open([this] {
        EXPECT_FALSE(Find(Form, "BitBtnAceptar").isEnabled());
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton);
        Press(Qt::Key_Return);
        EXPECT_TRUE(Form.isVisible());
        Press(Qt::Key_Escape);
    });
}

TEST_F(Lookup, ATaggedButtonAsksForCriteriaFirst)
{
    Button.Tag = 1;
    QTimer user;
    user.callOnTimeout([this] {
        QWidget* const dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        Present(*dialog);
        if (dialog != &Form)
            Keys("30");
        else
            EXPECT_EQ(Form.CdsTmp.RecordCount(), 1);
        Press(Qt::Key_Return);
    });
    user.start(0);
    EjecutarCaptura(Button);
    EXPECT_EQ(Target.NOM.AsString(), "Cafetero");
}

TEST_F(Lookup, AColumnWithoutATitleIsOfferedByItsName)
{
    Button.Titulos = {"Código"};
    User().Expect("[Error en TITULOS][Falta definicion de titulos]");
    User().Expect("[Error en TITULOS][Falta definicion de titulos]");
    Open([this] {
        auto& columns = Find<TVsCmbCodigo>(Form, "CmbCampos");
        ASSERT_EQ(columns.count(), 2);
        EXPECT_EQ(columns.itemText(0), "Código");
        EXPECT_EQ(columns.itemText(1), "NOM");
        EXPECT_EQ(Grid().model()->headerData(1, Qt::Horizontal).toString(), "NOM");

        columns.setFocus();
        Press(Qt::Key_Down);
        Write(Find(Form, "edtBusqueda"), "caf");
        EXPECT_EQ(CurrentName(), "Cafetero");
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(Target.NOM.AsString(), "Cafetero");
}

TEST_F(Lookup, ReportsAButtonThatIsBadlySetUp)
{
    const struct {
        QStringList Variables;
        QStringList Destino;
        QString Message;
    } cases[] = {
        {{"cod", " "}, {"COD", "NOM"}, "[Error en VARIABLES][Linea (2) vacia ]"},
        {{"cod", "otra"}, {"COD", "NOM"}, "[Error en VARIABLES][no existe variable <OTRA> en Query ]"},
        {{"cod", "nom"}, {"COD"}, "[Error en DESTINO][Linea (2) vacia ]"},
    };
    for (const auto& each : cases) {
        Target.COD.Clear();
        Button.Variables = each.Variables;
        Button.Destino = each.Destino;
        User().Expect(each.Message);
        TakeCaribe();
        EXPECT_EQ(Target.COD.AsInteger(), 12);
        EXPECT_TRUE(Target.NOM.IsNull());
    }

    Button.Variables = Button.Destino = {"nom"};
    Button.Titulos = {"Código"};
    Button.LookUpField = "nada";
    User().Expect("[Error en TITULOS][Falta definicion de titulos]");
    User().Expect("[Error en TITULOS][Falta definicion de titulos]");
    User().Expect("componente [VPFld] campo LookUpField [nada] no encontrado");
    TakeCaribe();
    EXPECT_EQ(Target.NOM.AsString(), "Caribe");
}

} // namespace
