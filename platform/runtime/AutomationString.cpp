#include "platform/runtime/AutomationString.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr qsizetype PrefixLength = sizeof(quint32) / sizeof(char16_t);

} // namespace

char16_t* NewAutomationString(QStringView text)
{
    auto* block = new char16_t[PrefixLength + text.size() + 1]();
    qToUnaligned(quint32(text.size() * sizeof(char16_t)), block);
    std::copy_n(text.utf16(), text.size(), block + PrefixLength);
    return block + PrefixLength;
}

void FreeAutomationString(char16_t* text)
{
    if (text)
        delete[](text - PrefixLength);
}

QString FromAutomationString(const char16_t* text)
{
    if (!text)
        return {};
    return QStringView(text, qsizetype(qFromUnaligned<quint32>(text - PrefixLength) / sizeof(char16_t)))
        .toString();
}
