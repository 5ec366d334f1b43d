/*
 * Runs the level picker's dialog against a test server and checks when its accept button is
 * enabled and what the picker holds after the dialog closes.
 */
#include "platform/ui/TVNivel.h"
#include "tests/support/Input.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

#include <QComboBox>

using namespace Input;

TEST(LevelPicker, AcceptsANodeOnlyFromTheCaptureLevelDown)
{
    const TestServer server;
    // Declared after the server and before the picker that points to it, so that it is destroyed
    // between the two.
    SDCOMConnection connection;
    server.LogIn(connection);
    TVNivel picker;
    picker.Servidor = &connection;
    picker.NivelCaptura = 3;
    const auto open = [&] { picker.EjecutarFrmNiveles(2, 1, "BI"); };

    InDialog(open, [](QWidget& dialog) {
        EXPECT_TRUE(Find(dialog, "CmbNivel1").hasFocus());
        // Picks the next node in one level's list and tells whether the dialog could be accepted
        // then.
        const auto next = [&](const char* level) {
            Find(dialog, level).setFocus();
            Press(Qt::Key_Down);
            return Find(dialog, "BtnAceptar").isEnabled();
        };
        EXPECT_FALSE(next("CmbNivel1"));
        EXPECT_FALSE(next("CmbNivel2"));
        EXPECT_TRUE(next("CmbNivel3"));
        // Another choice at level 2 drops the one made at level 3, so the capture level is empty
        // again and has to be picked anew.
        EXPECT_FALSE(next("CmbNivel2"));
        EXPECT_TRUE(next("CmbNivel3"));
        EXPECT_EQ(Find<QComboBox>(dialog, "CmbNivel3").currentText(), "201 - Corte y confección");
        Press(Qt::Key_Return);
    });
    EXPECT_TRUE(picker.Aceptado);
    EXPECT_EQ(picker.RmtNivel, 6);

    // The same picker still says accepted from the first time, so cancelling has to reset that.
    InDialog(open, [](QWidget&) { Press(Qt::Key_Escape); });
    EXPECT_FALSE(picker.Aceptado);
}
