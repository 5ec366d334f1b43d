#include "module/LaunchText.h"
#include "platform/host/Session.h"
#include "platform/runtime/Text.h"
#include "tests/fuzz/Fuzz.h"

/// Every text is accepted, nothing is made up, and no condition stays in the list.
void Fuzz(const QByteArray& input)
{
    const QString text = QString::fromUtf8(input);
    QString condition = text;
    WithoutRaising([&] { SepararParametros(condition); });

    Require(condition.isEmpty() || (text.contains(condition) && UpperCase(condition).startsWith("AND")));
    for (const QString& entry : gSlParams.value())
        Require(text.contains(entry) && entry == Trim(entry) && !UpperCase(entry).startsWith("AND"));
}
