#include "platform/report/Report.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/SDataSource.h"
#include "platform/report/Markup.h"
#include "platform/report/PreparedReport.h"
#include "platform/runtime/Files.h"
#include "tests/support/Input.h"
#include "tests/support/Pdf.h"
#include "tests/support/Testing.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

using namespace Input;
using testing::ElementsAre;

namespace {

/// Ten single lines to a page.
ReportLayout SmallLayout()
{
    using enum ReportObject::Option;
    return {.Page = {QPageSize({100, 81}, QPageSize::Millimeter),
                     QPageLayout::Portrait,
                     {10, 10, 10, 10},
                     QPageLayout::Millimeter},
            .FontFamily = "Arial",
            .PageHeader = {5, {{{0, 0, 80, 5}, "[Heading]", 10, Grows}}},
            .DataBands = {{"Lines", {5, {{{0, 0, 80, 5}, R"([Lines."TEXT"])", 10, Grows | Tags}}}, Qt::gray}},
            .PageFooter = {5, {{{0, 0, 80, 5}, "Page [PAGE#]"}}}};
}

struct ReportTest : testing::Test {
    ReportTest()
    {
        lines.Add("TEXT", DataSet::Memo);
        report.OnGetValue = [this](const QString&, Variant& value) { value = heading; };
    }

    void Load(const QStringList& texts)
    {
        Table table{{{"TEXT", DataSet::Memo}}, {}};
        for (const QString& text : texts)
            table.Rows.append({text});
        lines.Load(table);
    }

    static QStringList Numbered(const QString& pattern, int count)
    {
        QStringList texts;
        for (int number = 1; number <= count; ++number)
            texts << pattern.arg(number);
        return texts;
    }

    void InPreview(const std::function<void(QWidget&)>& work)
    {
        InDialog([this] { report.ShowReport(); },
                 [&](QWidget& preview) {
                     work(preview);
                     Press(Qt::Key_Escape);
                 });
    }

    static void Command(QWidget& preview, const char* name)
    {
        auto& action = Find<QAction>(preview, name);
        for (QObject* shown : action.associatedObjects())
            if (auto* button = qobject_cast<QToolButton*>(shown))
                Click(*button);
    }

    static void Export(QWidget& preview, const char* command, const QString& path)
    {
        InDialog([&] { Command(preview, command); },
                 [&](QWidget& dialog) {
                     Find<QLineEdit>(dialog, "fileNameEdit").setText(path);
                     Press(Qt::Key_Return);
                 });
    }

    QString heading = "Heading";
    ClientDataSet lines;
    Report report{nullptr, "Report", SmallLayout()};
    SDataSource source{&report, "Lines", &lines};
};

TEST(Markup, OnlyBoldItalicUnderlineAndBreaksTakeEffect)
{
    const QString foreign = R"( a < b &amp; <img src="/etc/passwd"> <b x>)";
    const QList<Paragraph> paragraphs =
        TaggedParagraphs("<B>12:</B>" + foreign + "\r\n<i><u>one<br>two</u></i>");

    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_EQ(paragraphs[0].Text, "12:" + foreign);
    EXPECT_EQ(paragraphs[0].Formats[0].length, 3);
    EXPECT_EQ(paragraphs[0].Formats[0].format.fontWeight(), QFont::Bold);
    EXPECT_EQ(paragraphs[0].Formats.last().format.fontWeight(), QFont::Normal);
    EXPECT_EQ(paragraphs[2].Text, "two");
    EXPECT_TRUE(paragraphs[2].Formats[0].format.fontItalic() &&
                paragraphs[2].Formats[0].format.fontUnderline());
}

TEST_F(ReportTest, ALongLineWrapsAndGoesOnOverThePages)
{
    const QStringList words = Numbered("word%1", 200);
    Load({"[PAGE#]", words.join(u' '), QString(150, u'x')});
    const QString path = TestFolder() + "/long.pdf";

    InPreview([&](QWidget& preview) { Export(preview, "exportPdf", path); });

    const QStringList pages = PdfPages(path);
    ASSERT_GT(pages.size(), 2);
    QString body;
    for (int page = 0; page < pages.size(); ++page) {
        const QString footer = QString(" Page %1").arg(page + 1);
        const QString text = pages[page].simplified();
        EXPECT_TRUE(text.startsWith("Heading ") && text.endsWith(footer)) << qPrintable(text);
        body += text.sliced(QString("Heading ").size()).chopped(footer.size());
    }
    EXPECT_EQ(body.remove(u' '), "[PAGE#]" + words.join("") + QString(150, u'x'));
}

TEST_F(ReportTest, AGrownHeaderPushesTheRowsDownAndRaisesWhenNoRoomIsLeft)
{
    Load(Numbered("Line %1", 10));
    EXPECT_EQ(report.Prepare(report.Layout.Page).Pages.size(), 1);

    heading = Numbered("Heading%1", 12).join(u' ');
    EXPECT_EQ(report.Prepare(report.Layout.Page).Pages.size(), 2);

    heading = heading.repeated(10);
    EXPECT_EQ(Raised([&] { report.ShowReport(); }), "La página es demasiado pequeña para el reporte");
}

TEST_F(ReportTest, ThePreviewTurnsPagesZoomsAndFinds)
{
    Load(Numbered("Line %1.", 95));

    InPreview([](QWidget& preview) {
        const auto* view = preview.findChild<QPrintPreviewWidget*>();
        const auto* pageNumber = preview.findChild<QSpinBox*>("pageNumber");
        const auto* result = preview.findChild<QLabel*>("searchResult");
        for (const auto& [command, page] : {std::pair{"nextPage", 2},
                                            {"lastPage", 10},
                                            {"nextPage", 10},
                                            {"priorPage", 9},
                                            {"firstPage", 1}}) {
            Command(preview, command);
            EXPECT_EQ(view->currentPage(), page) << command;
            EXPECT_EQ(pageNumber->text(), QString("Página %1 de 10").arg(page));
        }

        const double zoom = view->zoomFactor();
        Command(preview, "zoomOut");
        EXPECT_LT(view->zoomFactor(), zoom);
        Command(preview, "fitPage");

        Press(Qt::Key_F, Qt::ControlModifier);
        Keys("LINE 7");
        Press(Qt::Key_Return);
        EXPECT_EQ(result->text(), "1 de 11");
        Press(Qt::Key_F3);
        EXPECT_EQ(result->text(), "2 de 11");
        EXPECT_EQ(view->currentPage(), 7);
        Keys("x");
        Press(Qt::Key_Return);
        EXPECT_EQ(result->text(), "No se encontró el texto");
    });
}

TEST_F(ReportTest, AnExportAsksBeforeReplacingAFile)
{
    Load({"<b>7:</b>  Señal"});
    const QString path = TestFolder() + "/report.txt";
    WriteFile(path, "former");

    InPreview([&](QWidget& preview) {
        User().Expect("¿Desea reemplazarlo?", false);
        Export(preview, "exportText", path);
        EXPECT_EQ(ReadTextFile(path), "former");

        User().Expect("¿Desea reemplazarlo?", true);
        Export(preview, "exportText", TestFolder() + "/report");
        EXPECT_EQ(ReadTextFile(path), "Heading\r\n7:  Señal\r\nPage 1\r\n");
    });
}

TEST_F(ReportTest, PrintsTheChosenPagesOfTheChosenPaper)
{
    Load(Numbered("Line %1", 100));
    const QString path = TestFolder() + "/printed.pdf";

    InPreview([&](QWidget& preview) {
        InDialog([&] { Command(preview, "pageSetup"); },
                 [](QWidget& dialog) {
                     Find<QComboBox>(dialog, "pageSizeCombo").setCurrentText("A4");
                     Press(Qt::Key_Return);
                 });
        EXPECT_EQ(Find<QSpinBox>(preview, "pageNumber").maximum(), 2);

        InDialog([&] { Command(preview, "print"); },
                 [&](QWidget& dialog) {
                     // The last of the printers is the one that writes a file.
                     auto* printers = dialog.findChild<QComboBox*>("printers");
                     printers->setCurrentIndex(printers->count() - 1);
                     Find<QLineEdit>(dialog, "filename").setText(path);
                     Find<QRadioButton>(dialog, "printRange").setChecked(true);
                     Find<QSpinBox>(dialog, "to").setValue(2);
                     Find<QSpinBox>(dialog, "from").setValue(2);
                     Press(Qt::Key_Return);
                 });
    });

    EXPECT_THAT(PdfPages(path), ElementsAre(testing::AllOf(HasText("Line 100"), HasText("Page 2"))));
    EXPECT_THAT(PdfProperties(path), HasText("(A4)"));
}

} // namespace
