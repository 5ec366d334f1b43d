#include "general/Uprogres.h"
#include "platform/ui/Application.h"
#include "tests/support/Input.h"
#include "tests/support/Testing.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace Input;

namespace {

class Progress : public testing::Test {
protected:
    QString Shown() const
    {
        QStringList texts;
        for (const char* name : {"lblMensaje", "lblSubMensaje", "LblRelacion"})
            texts << Find<QLabel>(Window, name).text();
        return texts.join('|') + QString::number(Find<QProgressBar>(Window, "ProgressBar1").value());
    }

    TFrmProgress Window;
};

TEST_F(Progress, CountsStepsUpToTheMaximumAndRestartsInPlace)
{
    Window.Inicializar("  Carga ", 2);
    EXPECT_TRUE(Window.isVisible());
    EXPECT_EQ(Window.windowTitle(), Application().Title);
    EXPECT_EQ(Shown(), "Carga||0/2 0");
    for (const char* step : {"Uno", "Dos", " Tres "})
        Window.Siguiente(step);
    EXPECT_EQ(Shown(), "Carga|Tres|2/2 2");
    Window.Estado("Filas", 30, 200);
    EXPECT_EQ(Shown(), "Carga|Filas|30/200 30");

    Window.Inicializar(-3);
    EXPECT_EQ(Shown(), "Procesando Información ...||0/0 0");
    Window.Finalizar();
    EXPECT_FALSE(Window.isVisible());
}

TEST_F(Progress, CancelsOnlyWhenConfirmed)
{
    Window.Inicializar(" Nómina ", "Carga", 2);
    EXPECT_EQ(Window.windowTitle(), "Nómina");
    for (const bool answer : {false, true}) {
        User().Expect("Esta seguro de cancelar el proceso?", answer);
        Click(*Window.BtnCancel);
        EXPECT_EQ(Window.gBoCancel, answer);
        EXPECT_EQ(Window.isHidden(), answer);
    }
    EXPECT_EQ(User().Shown.last().Buttons, Prompt::DefaultYesOrNo);
    Window.Inicializar(1);
    EXPECT_FALSE(Window.gBoCancel);
}

} // namespace
