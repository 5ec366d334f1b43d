#include "platform/runtime/Files.h"
#include "tests/e2e/Desk.h"
#include "tests/support/FileModes.h"
#include "tests/support/Pdf.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace {

/// The report of a run that refused a contract, written to files through the preview's dialogs.
class ReportFiles : public Desk {
protected:
    void SetUp() override
    {
        Open();
        Choose("DBRdgPrcSust", "0");
        OpenPopulation();
        LookUp("VPFldcod_esca", "ACT");
        Substitute(WithWarnings);
    }

    /// Through «Imprimir» and the printer that writes a file; confirms the replacement of one that exists.
    void Print(const QString& path)
    {
        InPreview(Qt::Key_P, [&] {
            ChooseItem("printers", "Imprimir a archivo (PDF)");
            // Set, not typed: typed, the edit offers the files of the folder as completions once it has read
            // it, which may be before the click or after, and an offer on show takes the click.
            Find<QLineEdit>("filename").setText(path);
            QAbstractButton& print = *Find<QDialogButtonBox>({}).button(QDialogButtonBox::Ok);
            if (!QFileInfo::exists(path)) {
                Click(print);
                return;
            }
            Input::InDialog(
                [&] { Click(print); },
                [this](QWidget& box) { Click(*dynamic_cast<QMessageBox&>(box).button(QMessageBox::Yes)); });
        });
    }

    /// Through «Exportar a PDF».
    void Export(const QString& path)
    {
        InPreview(Qt::Key_S, [&] {
            Write("fileNameEdit", path);
            Input::Press(Qt::Key_Return);
        });
    }

private:
    /// Presses Ctrl and the key in the report's preview, and does the work in the dialog that it opens.
    void InPreview(Qt::Key key, const Action& work)
    {
        InDialog([this] { Click("BitBtnErrores"); },
                 [&] {
                     InDialog([&] { Input::Press(key, Qt::ControlModifier); }, work);
                     Input::Press(Qt::Key_Escape);
                 });
    }
};

TEST_F(ReportFiles, APrintedReportIsItsOwnersAloneWhateverTheUmaskAndAFileThatExistsKeepsItsMode)
{
    for (const mode_t mask : {022, 0}) {
        const ScopedUmask umask(mask);
        const QString path = TestFolder() + QString("/informe-%1.pdf").arg(mask, 0, 8);
        Print(path);
        EXPECT_EQ(ModeOf(path), "600") << "umask " << std::oct << mask;
        EXPECT_THAT(PdfPages(path).join(""), HasText("1032456789"));
    }

    const QString shared = TestFolder() + "/compartido.pdf";
    WriteFile(shared, "antes");
    ASSERT_TRUE(QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const ScopedUmask umask(0);
    Print(shared);
    EXPECT_EQ(ModeOf(shared), "640");
    EXPECT_THAT(PdfPages(shared).join(""), HasText("1032456789"));
}

TEST_F(ReportFiles, QtsOwnSettingsAndTheirFolderAreTheirOwnersAloneWhateverTheUmask)
{
    const QString settings = QSettings(QSettings::UserScope, "QtProject").fileName();
    const ScopedUmask umask(0);
    Export(TestFolder() + "/informe.pdf");

    EXPECT_EQ(ModeOf(TestFolder() + "/informe.pdf"), "600");
    EXPECT_EQ(ModeOf(settings), "600") << settings.toStdString();
    EXPECT_EQ(ModeOf(QFileInfo(settings).path()), "700");
}

} // namespace
