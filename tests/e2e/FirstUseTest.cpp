/*
 * Drives the window as a clerk who follows the README would, and checks both what the window says
 * and what the database holds. Each test opens the window on company 1 and queries through the
 * criteria dialog. The post for the walk by contract is read from README.md at run time, so
 * rewording that text can fail the test. The two walks share one database and their order matters:
 * the second finds what the first left pending. A message has to be expected before the step that
 * raises it.
 */
#include "platform/runtime/Files.h"
#include "platform/ui/BoundRadioGroup.h"
#include "tests/e2e/Desk.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

using testing::ElementsAre;

namespace {

/// The post that the README's walk by contract chooses for the contract.
QString PostOfTheReadme()
{
    const QString readme = ReadTextFile(QDir(VORELA_SOURCE_DIR).filePath("README.md"));
    // The headings and the sentence are found by their literal wording. Cutting the text between
    // the two headings keeps a post named only in the walk in group from being taken by mistake.
    const qsizetype walk = readme.indexOf("**By contract**");
    const QString steps = readme.mid(walk, readme.indexOf("**In group**") - walk);
    const QRegularExpressionMatch post = QRegularExpression("choose the post `(\\w+)`").match(steps);
    if (walk < 0 || !post.hasMatch())
        throw Exception("The README's walk by contract names no post");
    return post.captured(1);
}

/// A clerk who knows the module from its README alone.
class FirstUse : public Desk {
protected:
    // Asks the database and not the window, so a wrong count on show can't hide a run that moved
    // too few.
    int Pending() const
    {
        return Server.Value("select count(*) from NM_SUSPG where COD_EMPR = 1 and EST_ACTU = 'N'")
            .AsInteger();
    }

    /// Presses «Consultar población», does the work in its dialog, and accepts.
    void Query(const Action& work = [] {})
    {
        // With no work given, the dialog is accepted with the criteria it already shows.
        InDialog([this] { Click("VSDBQbe1"); },
                 [&] {
                     work();
                     Click("BtnConsultar");
                 });
    }
};

// Both walks of the README, in the order written, step by step as worded.
TEST_F(FirstUse, TheReadmesTwoWalksInTheirOrderMoveTheWholeSample)
{
    Open();
    EXPECT_EQ(Pending(), 20);
    EXPECT_TRUE(Find<BoundRadioGroup>("DBRdgPrcSust").Button("1")->isChecked()) << "it opens by contract";

    // By contract
    User().Expect("El valor (DIS01) de 'Cargo' no fue hallado en la empresa de destino.");
    Query([this] { Write("COD_EMPL", "1032456789"); });
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 1");
    EXPECT_EQ(Text("DBEdtCodEmpl"), "1032456789");

    LookUp("VPFldcod_esca", "ACT");
    EXPECT_EQ(Text("DBEdtNomEsca"), "Activo");
    TurnTo("tbsNmContr");
    const QString post = PostOfTheReadme();
    LookUp("VPFldcod_carg", post);
    EXPECT_EQ(Text("DBEcod_carg"), post) << "the post takes the contract's salary";

    Substitute(Satisfactory);
    EXPECT_EQ(Pending(), 19);
    EXPECT_EQ(
        Server.Value("select COD_CARG from NM_CONTR where COD_EMPR = 2 and COD_EMPL = 1032456789").AsString(),
        post);

    // In group
    Choose("DBRdgPrcSust", "0");
    // The kept number is that of the contract just moved, which is no longer pending. Once the
    // criteria are cleared, 20 - 1 = 19 remain.
    Query([this] {
        EXPECT_EQ(Text("COD_EMPL"), "1032456789") << "the dialog keeps the last query's criteria";
        Click("BtnLimpiar");
    });
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 19");

    LookUp("VPFldcod_esca", "ACT");
    Click("DBChkIndIceo");
    LookUp("VPFldCOD_MDEJ", "SUS");
    Substitute(Satisfactory);
    EXPECT_EQ(Pending(), 0);
    // 1032456789 moved in the first walk, where DBChkIndIceo was left alone, so its old contract
    // is still active here.
    EXPECT_THAT(Server.Rows("select COD_EMPL from NM_CONTR where COD_EMPR = 1 and IND_ACTI = 'A' order by 1"),
                ElementsAre(VariantArray{79456123}, VariantArray{1032456789}))
        << "only the second walk ends the old contracts";
    EXPECT_FALSE(IsEnabled("BitBtnErrores")) << "nothing was refused";
}

TEST_F(FirstUse, AQueryThatFindsNothingSaysSoAndHowToRemoveItsCriteria)
{
    Open();
    Choose("DBRdgPrcSust", "0");
    // One digit off the sample's 1032456789, so that nothing matches.
    Query([this] { Write("COD_EMPL", "1032456780"); });
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 0");
    EXPECT_THAT(Text("lblSiguientePaso"), HasText("Ninguna sustitución pendiente cumple los criterios"));
    EXPECT_THAT(Text("lblSiguientePaso"), HasText("«Limpiar»"));

    Query([this] { Click("BtnLimpiar"); });
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 20");
    Type("DBEdtCodEsca", "ACT");
    EXPECT_FALSE(IsShown("lblSiguientePaso"));

    // What a run leaves is no query that found nothing.
    Substitute(WithWarnings);
    EXPECT_THAT(Text("lblSiguientePaso"), HasText("para elegir los contratos"));

    SwitchCompany(2);
    Query();
    EXPECT_EQ(Text("lblSiguientePaso"), "Esta empresa no tiene sustituciones pendientes.");
}

TEST_F(FirstUse, AWindowClosedInMidLoadSaysWhyItStaysOpen)
{
    Open();
    QTimer watch;
    bool refused = false;
    // With an interval of 0 the timer fires whenever events are processed, and so also while the
    // load shows its window, which is known by its title label.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            const auto* const title = window->findChild<QLabel*>("lblMensaje");
            if (window->isVisible() && title && title->text() == "Carga de datos de empleado") {
                // Stopped before closing: if the attempt processes events, another tick would try
                // to close the window again.
                watch.stop();
                // The notice is left unanswered until Answer below, so the load has to finish
                // behind it.
                User().Hold("Hay una operación en curso: la ventana se podrá cerrar cuando termine.");
                refused = !Close();
            }
        }
    });
    watch.start(0);
    Query([this] { Write("COD_EMPL", "1010203040"); });

    EXPECT_TRUE(refused);
    EXPECT_EQ(Text("DBEdtCodEmpl"), "1010203040") << "the load went on";
    EXPECT_TRUE(User().Holding()) << "behind the notice, which is still up";
    User().Answer();
    EXPECT_TRUE(Close());
}

} // namespace
