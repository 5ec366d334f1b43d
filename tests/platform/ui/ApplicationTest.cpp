#include "tests/support/Testing.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace {

// Qt's own dialogs speak to the user too.
TEST(Application, QtsOwnButtonsAreInSpanish)
{
    const QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Ok |
                                   QDialogButtonBox::Cancel);
    QStringList texts;
    for (const QAbstractButton* button : buttons.buttons())
        texts << button->text();
    texts.sort();
    EXPECT_EQ(texts.join(' ').toStdString(), "&No &Sí Aceptar Cancelar");
}

} // namespace
