/*
 * Checks that a label given a program's path acts as a link: it is underlined, and a click starts
 * the program with values of the current record as arguments.
 */
#include "platform/ui/BoundEdit.h"
#include "platform/ui/TVInfoAyuda.h"
#include "tests/platform/ui/BoundForm.h"

#include <QLabel>

using InfoLabel = BoundForm;

TEST_F(InfoLabel, IsALinkOnlyWhileItHasAPath)
{
    QLabel linked("Cargo"), plain("Sueldo");
    for (QLabel* label : {&linked, &plain})
        Window.layout()->addWidget(label);
    linked.setBuddy(&Add<BoundEdit>("CODE"));

    TVInfoAyuda info;
    // There is one path for two labels, so the second gets none. The blank and the semicolon have
    // to stay within one argument, not be split as a shell would.
    info.AsignarEventosMouseDown({&linked, &plain}, {"/opt/suite/ver; rm"});
    info.CrearLlavesInformacion("cod;nom", "code;name", &linked);
    Input::Click(linked);
    Input::Click(plain);
    EXPECT_EQ(User().Started, QList<QStringList>({{"/opt/suite/ver; rm", "cod=A", "nom=Ana"}}));
    EXPECT_TRUE(linked.font().underline());

    // A path of blanks counts as none: the label loses its underline and the click starts nothing
    // more.
    info.AsignarEventosMouseDown({&linked, &plain}, {" ", ""});
    Input::Click(linked);
    EXPECT_EQ(User().Started.size(), 1);
    EXPECT_FALSE(linked.font().underline());
}
