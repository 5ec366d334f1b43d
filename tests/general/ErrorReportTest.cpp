#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"
#include "platform/runtime/Text.h"
#include "tests/general/GnLibreFixture.h"
#include "tests/support/Input.h"
#include "tests/support/Pdf.h"

#include <QRegularExpression>

using testing::AllOf;
using testing::ElementsAre;

namespace {

struct ErrorReportTest : GnLibreFixture {
    ErrorReportTest()
    {
        empresa.RemoteServer = &connection;
        InicLogCache();
    }

    /// Returns the text of the preview.
    QString Mostrar()
    {
        libre.AplicarLogCache();
        QString texto;
        Input::InDialog([this] { libre.GenerarRptError(session, empresa, false); },
                        [&](QWidget& preview) {
                            texto = dynamic_cast<ReportPreview&>(preview).Text();
                            Input::Press(Qt::Key_Escape);
                        });
        return texto;
    }

    PreparedReport Preparado() const { return libre.RptErrores.Prepare(libre.RptErrores.Layout.Page); }

    const ManualClock clock{DateTime(QDate(2024, 3, 5), QTime(8, 7, 9))};
    SClientDataSet empresa{nullptr, "QryEmpresa", "SELECT * FROM GN_EMPRE WHERE COD_EMPR = 1"};
};

TEST_F(ErrorReportTest, ThePdfHasTheCompanyEveryLineOnceInOrderAndItsPageNumbers)
{
    QStringList esperadas;
    for (int numero = 1; numero <= 120; ++numero) {
        const QString mensaje = numero <= 30 ? "del cliente, a < b" : "del servidor, sin señal";
        numero <= 30 ? libre.GrabarLogCli(numero, mensaje) : libre.GrabarLog(numero, mensaje);
        esperadas << QString("%1: %2").arg(numero).arg(mensaje);
    }
    server.Execute("INSERT INTO GN_DLOGE (COD_EMPR, RMT_LOGP, TXT_ERRO) VALUES (1, -1, '0: de otra sesión')");
    libre.gStTituloRpt = "Reporte de Errores";
    libre.gStRptDefinicion = "Proceso de marzo";
    const QString archivo = TestFolder() + "/errores.pdf";

    Mostrar();
    ExportToPdf(Preparado(), libre.RptErrores, archivo);

    const QStringList paginas = PdfPages(archivo);
    ASSERT_EQ(paginas.size(), 3);
    QStringList impresas;
    for (int i = 0; i < paginas.size(); ++i) {
        EXPECT_THAT(paginas[i], AllOf(HasText("Textiles del Altiplano S.A."), HasText("NIT: 900123456-8"),
                                      HasText("Reporte de Errores"), HasText("Proceso de marzo"),
                                      HasText(QString("Página: %1\n").arg(i + 1)),
                                      HasText("Fecha: 05/03/2024"), HasText("Hora: 08:07:09"),
                                      HasText("Vorela: VNmTrasg"), HasText("Usuario: NOMINA")));
        for (const QString& linea : SplitLines(paginas[i]).filter(QRegularExpression(R"(^\s*\d+:)")))
            impresas << linea.simplified();
    }
    EXPECT_EQ(impresas, esperadas);
    EXPECT_THAT(PdfProperties(archivo).simplified(),
                AllOf(HasText("Subject: Sustitución patronal - Informe de proceso"),
                      HasText("Author: Vorela"), HasText("(letter)")));
}

TEST_F(ErrorReportTest, ShadesEverySecondLineOfEachListUnderTheLogo)
{
    for (const char* numero : {"1", "2", "3"}) {
        libre.GrabarLogQ2Cli(QString("cliente ") + numero);
        libre.GrabarLogQ2(QString("servidor ") + numero);
    }
    Mostrar();

    const ReportPage pagina = Preparado().Pages.first();
    QStringList sombreadas;
    for (const PlacedFill& fondo : pagina.Fills)
        for (const PlacedLine& linea : pagina.Lines)
            if (fondo.Box.intersects(linea.Box()) && fondo.Colour == QColor(233, 233, 233))
                sombreadas << linea.Paragraph->text();
    EXPECT_THAT(sombreadas, ElementsAre("cliente 2", "servidor 2"));
    EXPECT_EQ(pagina.Pictures.size(), 1);
}

TEST_F(ErrorReportTest, WithoutLinesOrAReadableLogoItStillHasItsHeaderAndFooter)
{
    server.Execute("UPDATE GN_EMPRE SET BMP_REPO = x'0102'");
    libre.CdsRptErrores.Close();
    libre.gStTituloRpt = " ";
    EXPECT_THAT(SplitLines(Mostrar()),
                ElementsAre("Textiles del Altiplano S.A.", "NIT: 900123456-8", "Reporte Errores", "Página: 1",
                            "Fecha: 05/03/2024", "Hora: 08:07:09", HasText("Usuario: NOMINA")));

    libre.gStTituloRpt.clear();
    EXPECT_THAT(Mostrar(), testing::Not(HasText("Reporte")));
}

TEST_F(ErrorReportTest, ALostServerShowsNoReport)
{
    empresa.Open();
    server.Kill();
    EXPECT_THROW(libre.GenerarRptError(session, empresa, false), Exception);
}

} // namespace
